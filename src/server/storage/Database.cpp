#include "server/storage/Database.h"

#include "server/storage/Schema.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

// Two games started from one data folder share the file.
constexpr int kBusyTimeoutMs = 5000;

// In WAL mode a commit has reached the operating system when it returns, so it outlives a killed process
// without the cost of a disk flush for every request.
constexpr char kSettings[] = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;";

[[noreturn]] void fail(sqlite3* connection) {
    throw std::runtime_error(sqlite3_errmsg(connection));
}

void check(sqlite3_stmt* statement, int status) {
    if (status != SQLITE_OK) fail(sqlite3_db_handle(statement));
}

} // namespace

Rows::Rows(sqlite3* connection, const char* sql) : statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr) != SQLITE_OK) fail(connection);
    statement.reset(prepared);
}

void Rows::bind(int index, std::int64_t value) {
    check(statement.get(), sqlite3_bind_int64(statement.get(), index, value));
}

void Rows::bind(int index, std::string_view value) {
    check(statement.get(),
          sqlite3_bind_text(statement.get(), index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

bool Rows::next() {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) fail(sqlite3_db_handle(statement.get()));
    return status == SQLITE_ROW;
}

std::int64_t Rows::number(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::string Rows::text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement.get(), column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    try {
        if (status != SQLITE_OK) fail(opened);
        sqlite3_busy_timeout(opened, kBusyTimeoutMs);
        execute(kSettings);
        execute(kSchema);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void Database::execute(const char* sql) {
    if (sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(connection.get());
}

void Database::rollBack() {
    // Unchecked: after some failures SQLite has rolled back already.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

int Database::changedRows() const {
    return sqlite3_changes(connection.get());
}

} // namespace server
