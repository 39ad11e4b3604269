#pragma once

#include "bake/levels/Course.h"

namespace bake::levels {

/// One of the heroine's ways through the air: jump, double, fly, bounce, stomp or fall.
struct Move {
    std::string name;
    double speed = kStartSpeed;
    double landing = 0;   ///< pixels above the take-off
    int flightFrames = 0; ///< how long Up is held in a flight
};

/// Where her feet are in each frame of the move, counted from the take-off, by the game's own arithmetic.
std::vector<Point> tracePath(const Move& move);

/// Points at equal distances along a path, about `spacing` pixels apart and half that from its ends.
std::vector<Point> spreadAlong(const std::vector<Point>& path, double spacing);

} // namespace bake::levels
