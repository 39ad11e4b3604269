/*
 * Brings the baked files in line with their sources while running as few jobs as it can. A stamp
 * over the sizes and times of the inputs ends an idle bake early; otherwise a catalog is planned
 * and the hash of each wanted job is compared with the ledger. Jobs run in parallel and only read
 * the ledger; their outcomes are merged into it afterwards on the calling thread. Then stale files
 * are deleted and the ledger is saved.
 */
#include "bake/core/Baker.h"

#include "bake/core/Catalog.h"
#include "bake/core/Ledger.h"
#include "bake/core/Parallel.h"

#include <fmt/format.h>

#include <set>

namespace bake {
namespace {

/// Changes when any input is touched; it spares an idle bake the reading of the sources.
size_t stampOf(const Project& project, std::span<const SourceKind> kinds) {
    std::string listing;
    for (const auto& kind : kinds) listing += kind.codeHash;
    for (const auto& folder : {project.content, project.code}) {
        for (const auto& file : filesBelow(folder)) {
            listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                                   fs::last_write_time(file).time_since_epoch().count());
        }
    }
    return std::hash<std::string>()(listing);
}

struct Outcome {
    Ledger::Record made; ///< without files if the job was not run
    std::string fault;
};

// Runs the job unless the ledger holds the same hash and the recorded files still exist.
// Exceptions become a fault text, since work given to `inParallel` must not throw.
Outcome update(const Catalog::Entry& entry, const Catalog& catalog, const Ledger& ledger, const fs::path& resources) {
    const std::string& name = entry.job.outputs.front();
    try {
        Ledger::Record record{.hash = catalog.hashOf(entry)};
        const auto known = ledger.records.find(name);
        if (known != ledger.records.end() && known->second.hash == record.hash && ledger.isIntact(known->second)) {
            return {};
        }
        for (const auto& [file, bytes] : entry.job.make(catalog)) {
            writeFile(resources / file, bytes);
            // Lists what was made, not what was claimed, so that files the job could not name
            // beforehand are tracked too.
            record.files.push_back(file);
        }
        return {.made = record};
    } catch (const std::exception& error) {
        return {.fault = fmt::format("{}: {}: {}", entry.source, name, error.what())};
    }
}

void forgetVanishedJobs(Ledger& ledger, const Catalog& catalog) {
    std::set<std::string> names;
    for (const auto& entry : catalog.entries()) names.insert(entry.job.outputs.front());
    std::erase_if(ledger.records, [&](const auto& record) { return !names.contains(record.first); });
}

} // namespace

BakeReport bakeResources(const Project& project, std::span<const SourceKind> kinds, std::string_view only) {
    Ledger ledger(project.resources);
    const size_t stamp = stampOf(project, kinds);
    const auto isIntact = [&](const auto& record) { return ledger.isIntact(record.second); };
    // The stamp alone is not enough: a deleted resource must be baked again though no source has
    // changed.
    if (stamp == ledger.sourceStamp && std::ranges::all_of(ledger.records, isIntact)) return {};

    const Catalog catalog(project, kinds);
    const auto& entries = catalog.entries();
    const auto isWanted = [&](const std::string& output) { return output.find(only) != std::string::npos; };
    std::vector<Outcome> outcomes(entries.size());
    inParallel(entries.size(), [&](size_t i) {
        if (std::ranges::any_of(entries[i].job.outputs, isWanted)) {
            // Each job writes to its own slot, so no lock is needed.
            outcomes[i] = update(entries[i], catalog, ledger, project.resources);
        }
    });

    BakeReport report{.faults = catalog.faults()};
    for (size_t i = 0; i < entries.size(); ++i) {
        // A faulty job keeps its old record, and with it its old files.
        if (!outcomes[i].fault.empty()) report.faults.push_back(outcomes[i].fault);
        if (outcomes[i].made.files.empty()) continue;
        ledger.records[entries[i].job.outputs.front()] = outcomes[i].made;
        ++report.baked;
    }
    // A source that cannot be read has not vanished: its files stay until it is mended.
    if (catalog.faults().empty()) forgetVanishedJobs(ledger, catalog);
    ledger.removeStaleFiles();
    // Zero after a partial or faulty bake keeps the next one from stopping early on a matching
    // stamp.
    ledger.sourceStamp = report.faults.empty() && only.empty() ? stamp : 0;
    ledger.save();
    return report;
}

} // namespace bake
