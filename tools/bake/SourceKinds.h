#pragma once

#include "bake/core/Job.h"

#include <span>

namespace bake {

/// The folders of content/ and their compilers.
std::span<const SourceKind> sourceKinds();

} // namespace bake
