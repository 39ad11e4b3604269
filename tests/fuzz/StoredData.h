#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace fuzz {

/// A look into a server's database, behind its back.
class StoredData {
public:
    explicit StoredData(const std::filesystem::path& dataDir) {
        sqlite3* opened = nullptr;
        sqlite3_open((dataDir / "server.db").c_str(), &opened);
        connection.reset(opened);
    }

    /// Every value that the statement gives, each followed by a space.
    std::string query(const std::string& sql) const {
        const auto append = [](void* text, int count, char** values, char**) {
            for (int i = 0; i < count; ++i) static_cast<std::string*>(text)->append(values[i] ? values[i] : "") += ' ';
            return 0;
        };
        std::string text;
        if (sqlite3_exec(connection.get(), sql.c_str(), append, &text, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(connection.get()));
        return text;
    }

    /// Another one whenever the server has written something.
    std::string version() const { return query("PRAGMA data_version"); }
    bool isSound() const { return query("PRAGMA integrity_check; PRAGMA foreign_key_check") == "ok "; }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, sqlite3_close};
};

} // namespace fuzz
