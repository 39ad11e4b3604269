#pragma once

#include "bake/levels/Course.h"

namespace bake::levels {

/// Throws a LevelError at the first thing that would make the course unfair, or break the run that plays it.
void checkRules(const Course& course);

} // namespace bake::levels
