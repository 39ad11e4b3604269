/*
 * Plans the sources in parallel, then gathers their jobs one by one into a list with an index from
 * output to job. Each entry gets a hash of its compiler's code, its outputs and its recipe.
 * `hashOf` later mixes in the hashes of the resources it uses, which can be looked up only once
 * the catalog is complete.
 */
#include "bake/core/Catalog.h"

#include "bake/core/Error.h"
#include "bake/core/Parallel.h"

namespace bake {
namespace {

// The longest chain of uses that `hashOf` follows; a deeper one is taken for a cycle, which would
// otherwise recurse without end.
constexpr int kDeepestUse = 16;

struct Source {
    const SourceKind* kind;
    fs::path file;
    std::vector<Job> jobs;
    std::string fault;
};

size_t hashOfText(const std::string& text) {
    return std::hash<std::string>()(text);
}

} // namespace

Catalog::Catalog(const Project& project, std::span<const SourceKind> kinds) {
    std::vector<Source> sources;
    for (const auto& kind : kinds) {
        for (const auto& file : filesBelow(project.content / kind.folder)) sources.push_back({&kind, file});
    }
    inParallel(sources.size(), [&](size_t i) {
        try {
            sources[i].jobs = sources[i].kind->plan(project, sources[i].file);
        } catch (const std::exception& error) {
            sources[i].fault = error.what();
        }
    });
    // This runs in source order after the threads have ended, so which of two rivals is kept does
    // not depend on timing.
    for (auto& source : sources) {
        const std::string name = source.file.lexically_relative(project.content);
        if (!source.fault.empty()) faultLines.push_back(name + ": " + source.fault);
        for (auto& job : source.jobs) {
            const size_t hash = hashOfText(
                fmt::format("{} {} {}", source.kind->codeHash, fmt::join(job.outputs, " "), hashOfText(job.recipe)));
            // From here on the hash stands for the recipe, so its text need not be kept.
            job.recipe = {};
            add({std::move(job), name, hash});
        }
    }
}

void Catalog::add(Entry entry) {
    // The outputs are all checked before one is claimed, so a refused job leaves nothing in the
    // index.
    for (const auto& output : entry.job.outputs) {
        if (const auto rival = indexByOutput.find(output); rival != indexByOutput.end()) {
            faultLines.push_back(
                fmt::format("{}: {} is also made by {}", entry.source, output, planned[rival->second].source));
            return;
        }
    }
    for (const auto& output : entry.job.outputs) indexByOutput[output] = planned.size();
    planned.push_back(std::move(entry));
}

const Catalog::Entry& Catalog::at(const std::string& resource) const {
    const auto found = indexByOutput.find(resource);
    if (found == indexByOutput.end()) fail("no source makes {}", resource);
    return planned[found->second];
}

size_t Catalog::hashOf(const Entry& entry, int depth) const {
    if (depth > kDeepestUse) fail("{} is placed inside itself", entry.job.outputs.front());
    size_t hash = entry.ownHash;
    for (const auto& used : entry.job.uses) hash = hashOfText(fmt::format("{} {}", hash, hashOf(at(used), depth + 1)));
    return hash;
}

} // namespace bake
