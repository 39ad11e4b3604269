#pragma once

#include "bake/core/Job.h"

#include <span>

namespace bake {

struct BakeReport {
    int baked = 0;                   ///< jobs run
    std::vector<std::string> faults; ///< each names the source and the reason
};

/// Brings the resource folder up to date, or `only` the resources whose path contains that text.
/// A faulty source does not keep the others from being baked.
BakeReport bakeResources(const Project& project, std::span<const SourceKind> kinds, std::string_view only = {});

} // namespace bake
