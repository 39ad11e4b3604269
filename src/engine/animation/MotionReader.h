#pragma once

#include "engine/animation/Motion.h"
#include "engine/formats/Json.h"

// What rig files and layout files have in common.

namespace engine {

/// `targetCount` is the number of bones or widgets that the tracks may move.
std::vector<Motion> readMotions(Json list, size_t targetCount);
ChannelValues readChannelValues(Json object);

} // namespace engine
