#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// A running statement and the row it stands on.
class Rows {
public:
    /// Moves to the next row; false when there is none.
    bool next();
    std::int64_t number(int column) const;
    std::string text(int column) const;

private:
    friend class Database;

    Rows(sqlite3* connection, const char* sql);
    void bind(int index, std::int64_t value);
    void bind(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

/// The SQLite file. Values reach a statement only as bound parameters; a failure throws `std::runtime_error`.
class Database {
public:
    /// Opens the file, and makes it and its tables when they are missing.
    explicit Database(const std::filesystem::path& file);

    template <typename... Values>
    Rows query(const char* sql, const Values&... values) {
        Rows rows(connection.get(), sql);
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, values), ...);
        return rows;
    }

    /// The first column of the first row, or 0 when there is no row.
    template <typename... Values>
    std::int64_t number(const char* sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? rows.number(0) : 0;
    }

    /// Runs a statement that writes, and tells whether it changed any row.
    template <typename... Values>
    bool change(const char* sql, const Values&... values) {
        query(sql, values...).next();
        return changedRows() > 0;
    }

    /// Keeps all that `work` writes, or nothing of it when it throws.
    template <typename Work>
    auto transaction(Work work) {
        execute("BEGIN IMMEDIATE");
        try {
            auto result = work();
            execute("COMMIT");
            return result;
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    void execute(const char* sql);
    void rollBack();
    int changedRows() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace server
