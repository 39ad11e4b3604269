#pragma once

#include "bake/core/Xml.h"

#include <map>
#include <vector>

namespace bake {

/// What the elements of a `<rig>` say about its parts and skins, before anything is drawn.
class Anatomy {
public:
    struct Part {
        std::string name;
        std::string parentName;
        pugi::xml_node element; ///< the first that names it
        size_t arrival = 0;
        size_t parent = 0;
        Pair pivot;
        std::vector<std::string> looks; ///< of all skins together
    };

    /// A part's SVG by the name of the look.
    using Art = std::map<std::string, std::string>;

    struct Skin {
        std::string name;
        std::string definitions;
        std::map<std::string, Art> art; ///< by part
    };

    explicit Anatomy(pugi::xml_node rig);

    /// The part whose pictures a part shows: itself, or the one it is `like`.
    const Part& modelOf(const Part& part) const;
    /// A look's whole SVG in one skin; empty if it has none there.
    std::string svgOf(const Skin& skin, const Part& part, const std::string& look) const;

    std::vector<Part> parts; ///< the root first, and every parent before its children
    std::vector<Skin> skins; ///< at least one

private:
    void readGroup(pugi::xml_node group, Skin& skin);
    void readSkin(pugi::xml_node element);
    void readPart(pugi::xml_node element, const std::string& parent, Skin& skin);
    void addLook(const std::string& part, const std::string& look, const std::string& svg, Skin& skin);
    void sortParentsFirst();

    Skin common;
};

} // namespace bake
