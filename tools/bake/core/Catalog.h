#pragma once

#include "bake/core/Job.h"

#include <span>

namespace bake {

/// Every job that the sources ask for, found by the resources it claims.
class Catalog {
public:
    struct Entry {
        Job job;
        std::string source; ///< counted from the content folder
        size_t ownHash = 0;
    };

    /// Plans every source. A faulty one adds to `faults()` and is left out.
    Catalog(const Project& project, std::span<const SourceKind> kinds);

    const std::vector<Entry>& entries() const { return planned; }
    const std::vector<std::string>& faults() const { return faultLines; }
    /// Fails if no source makes the resource.
    const Entry& at(const std::string& resource) const;
    /// Changes whenever the job must be run again. Fails if it uses something unknown, or itself.
    size_t hashOf(const Entry& entry, int depth = 0) const;

private:
    void add(Entry entry);

    std::vector<Entry> planned;
    std::map<std::string, size_t> indexByOutput;
    std::vector<std::string> faultLines;
};

} // namespace bake
