#pragma once

#include "bake/art/Declaration.h"

namespace bake {

/// The job of a `<layout>`: its widgets, parents first, and its animations, as JSON.
Job planLayout(const Declaration& layout);

} // namespace bake
