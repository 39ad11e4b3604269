#pragma once

#include "bake/core/Xml.h"
#include "engine/animation/Motion.h"

namespace bake {

/// The parts or widgets that animations can name.
struct Cast {
    struct Member {
        std::string name;
        engine::ChannelValues rest;
        std::vector<std::string> looks;
    };

    std::vector<Member> members;
    Pair unit{1, 1}; ///< what one step right and one step along the source's y are in the game

    /// Gives a member the rest values that an element's attributes name.
    void readRest(Member& member, pugi::xml_node element) const;
};

/// Compiles the `<animation>` children of a rig or layout. Easings and loops become plain keys.
std::vector<engine::Motion> compileMotions(pugi::xml_node parent, const Cast& cast);

std::string toJson(const engine::Motion& motion);
/// Only the channels that differ from their defaults.
std::string toJson(const engine::ChannelValues& rest);

} // namespace bake
