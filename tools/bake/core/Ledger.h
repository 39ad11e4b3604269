#pragma once

#include "bake/core/Files.h"

#include <map>

namespace bake {

/// What earlier bakes made, and from what. It is kept in the resource folder.
class Ledger {
public:
    struct Record {
        size_t hash = 0;
        std::vector<std::string> files;
    };

    explicit Ledger(fs::path resourceFolder);
    void save() const;

    bool isIntact(const Record& record) const;
    /// Deletes the files that were listed when the ledger was read and no longer are.
    void removeStaleFiles() const;

    size_t sourceStamp = 0; ///< of the sources at the last complete and faultless bake
    std::map<std::string, Record> records;

private:
    fs::path folder;
    std::vector<std::string> filesAtStart;
};

} // namespace bake
