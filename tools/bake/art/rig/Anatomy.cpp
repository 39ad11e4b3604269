/*
 * Reads a rig element into a flat list of parts and the art that each skin has for them. The root
 * is part 0; readGroup() and readPart() walk the elements, putting art into the common skin or a
 * named one, and nested parts become children. Once everything is read, sortParentsFirst()
 * reorders the list and fills in parent indices and pivots, so indices are not meaningful before
 * that. svgOf() later picks a part's art from a skin, falling back to the common one.
 */
#include "bake/art/rig/Anatomy.h"

#include "bake/art/Declaration.h"
#include "bake/core/Error.h"
#include "engine/animation/Motion.h"

#include <algorithm>

namespace bake {
namespace {

constexpr auto kRoot = "root";
constexpr auto kOnlyLook = "default";

bool isPart(pugi::xml_node element) {
    return isNamed(element, "part") || isNamed(element, "bone");
}

} // namespace

Anatomy::Anatomy(pugi::xml_node rig) : parts{{.name = kRoot, .pivot = pairOf(rig, "origin", {})}} {
    readGroup(rig, common);
    if (skins.empty()) skins.push_back({.name = "default"});
    sortParentsFirst();
}

void Anatomy::readGroup(pugi::xml_node group, Skin& skin) {
    for (const auto child : group) {
        if (isPart(child)) {
            readPart(child, kRoot, skin);
        } else if (isDefinition(child)) {
            // Definitions outside parts are gathered per skin, and svgOf() puts them before the
            // art.
            skin.definitions += toXml(child);
        } else if (isNamed(child, "skin") && &skin == &common) {
            // Skins are accepted at the top level only; one inside another ends in the failure
            // below.
            readSkin(child);
        } else if (!isNamed(child, "animation")) {
            fail("{:.60} is outside any part", toXml(child));
        }
    }
}

void Anatomy::readSkin(pugi::xml_node element) {
    const std::string name = textOf(element, "name");
    const auto known = std::ranges::find(skins, name, &Skin::name);
    // Skins of the same name are merged. The reference stays valid during the call, because
    // reading a named skin cannot add another to the list.
    readGroup(element, known != skins.end() ? *known : skins.emplace_back(Skin{.name = name}));
}

void Anatomy::readPart(pugi::xml_node element, const std::string& parent, Skin& skin) {
    allowAttributes(element, "name parent pivot z blend like opacity tint rotate scale scalex scaley move look");
    const std::string name = textOf(element, "name");
    // The first element with a name settles the part's parent and attributes; later ones, such as
    // those in other skins, add just their art. An explicit parent attribute wins over nesting.
    if (!engine::findNamed(parts, name))
        parts.push_back({name, textOf(element, "parent", parent), element, parts.size()});

    // Everything but parts and looks is shared and goes in front of each look, so it is collected
    // in full before any look is added. Definitions alone do not make a part that draws.
    std::string sharedSvg;
    bool drawsDirectly = false;
    for (const auto child : element) {
        if (isPart(child) || isNamed(child, "look")) continue;
        sharedSvg += toXml(child);
        drawsDirectly = drawsDirectly || !isDefinition(child);
    }
    if (drawsDirectly && !element.child("look")) addLook(name, kOnlyLook, sharedSvg, skin);
    for (const auto child : element) {
        if (isNamed(child, "look")) addLook(name, textOf(child, "name"), sharedSvg + innerXml(child), skin);
        if (isPart(child)) readPart(child, name, skin);
    }
}

void Anatomy::addLook(const std::string& part, const std::string& look, const std::string& svg, Skin& skin) {
    auto& looks = std::ranges::find(parts, part, &Part::name)->looks;
    if (std::ranges::count(looks, look) == 0) looks.push_back(look);
    // Art given twice for the same look in one skin is joined, in reading order.
    skin.art[part][look] += svg;
}

void Anatomy::sortParentsFirst() {
    // Parts before `firstOpen` are in their final place. Each round moves up the first open part
    // whose parent is among them: root, hand (child of arm), arm becomes root, arm, hand.
    for (auto firstOpen = parts.begin() + 1; firstOpen != parts.end(); ++firstOpen) {
        const auto parentOf = [&](const Part& part) {
            return std::ranges::find(parts.begin(), firstOpen, part.parentName, &Part::name);
        };
        // parentOf() returns `firstOpen` when the parent is not placed yet.
        const auto next = std::find_if(firstOpen, parts.end(), [&](auto& part) { return parentOf(part) != firstOpen; });
        if (next == parts.end())
            fail("{}: its parent {} is missing or its own child", firstOpen->name, firstOpen->parentName);
        next->parent = parentOf(*next) - parts.begin();
        // The parent is already placed, so its pivot is known and can serve as the default.
        next->pivot = pairOf(next->element, "pivot", parts[next->parent].pivot);
        std::rotate(firstOpen, next, next + 1);
    }
}

const Anatomy::Part& Anatomy::modelOf(const Part& part) const {
    // A part without "like" is its own model. Only one step is followed: the model's own "like" is
    // ignored.
    const Part* model = engine::findNamed(parts, textOf(part.element, "like", part.name));
    if (!model) fail("{} is like {}, which is missing", part.name, textOf(part.element, "like"));
    return *model;
}

std::string Anatomy::svgOf(const Skin& skin, const Part& part, const std::string& look) const {
    for (const Skin* owner : {&skin, &common}) {
        const auto art = owner->art.find(part.name);
        if (art == owner->art.end() || !art->second.contains(look)) continue;
        // The skin's own art replaces the common art for that look, but the definitions of both
        // are included, so the art can refer to either.
        return skin.definitions + common.definitions + art->second.at(look);
    }
    return {};
}

} // namespace bake
