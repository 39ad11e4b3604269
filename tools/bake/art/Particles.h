#pragma once

#include "bake/art/Declaration.h"

namespace bake {

/// The job of a `<particles>` element: an emitter's property list and its picture.
Job planParticles(const Declaration& particles);

} // namespace bake
