/*
 * Keeps the record of baked files as text: the stamp first, then one line per file with its job's
 * hash and name. Reading gathers the lines of a job back into one record. The files read at the
 * start are also listed apart, so that leftovers can be found after `records` has changed.
 */
#include "bake/core/Ledger.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

namespace bake {

constexpr auto kLedgerFile = ".ledger";

Ledger::Ledger(fs::path resourceFolder) : folder(std::move(resourceFolder)) {
    std::ifstream stream(folder / kLedgerFile);
    stream >> sourceStamp;
    std::string job, file;
    // If there is no ledger yet, the loop ends at once and the records stay empty.
    for (size_t hash = 0; stream >> hash >> std::quoted(job) >> std::quoted(file);) {
        records[job].hash = hash;
        records[job].files.push_back(file);
        filesAtStart.push_back(file);
    }
}

void Ledger::save() const {
    std::ostringstream stream;
    stream << sourceStamp << '\n';
    for (const auto& [job, record] : records) {
        for (const auto& file : record.files) {
            stream << record.hash << ' ' << std::quoted(job) << ' ' << std::quoted(file) << '\n';
        }
    }
    writeFile(folder / kLedgerFile, stream.str());
}

bool Ledger::isIntact(const Record& record) const {
    // Existence is all that is checked; a file with changed contents still counts as intact.
    return std::ranges::all_of(record.files, [&](const auto& file) { return fs::exists(folder / file); });
}

void Ledger::removeStaleFiles() const {
    // Gathered over all jobs, so a file that moved from one job to another is kept.
    std::set<std::string> listed;
    for (const auto& [job, record] : records) listed.insert(record.files.begin(), record.files.end());
    for (const auto& file : filesAtStart) {
        if (!listed.contains(file)) fs::remove(folder / file);
    }
}

} // namespace bake
