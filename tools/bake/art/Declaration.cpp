/*
 * Gives the planners of art what they share: resource paths worked out from what a source says,
 * and jobs that know what they depend on. A job's recipe is the XML of its element and of the
 * definitions beside it, and its uses are the pictures and rigs placed inside.
 */
#include "bake/art/Declaration.h"

#include "bake/core/Error.h"
#include "bake/core/Strings.h"

#include <algorithm>
#include <set>

namespace bake {

std::string Declaration::resolve(std::string_view path) const {
    // Relative paths start at the source's folder, absolute ones at the resource root. From
    // "menu", both "../font/a.png" and "/font/a.png" give "font/a.png", while "../../a.png" is
    // refused.
    const std::string resource = (folder / path).relative_path().lexically_normal();
    if (resource.empty() || resource.starts_with("..")) fail("\"{}\" is outside the resource folder", path);
    return resource;
}

std::vector<std::string> Declaration::names() const {
    std::vector<std::string> all{resolve(textOf(element, "out"))};
    for (const auto& alias : words(textOf(element, "also", ""))) all.push_back(resolve(alias));
    return all;
}

std::string Declaration::sharedDefinitions() const {
    return definitionsIn(element.parent());
}

Job Declaration::job(std::vector<std::string> outputs,
                     std::function<Products(const Declaration&, const Catalog&)> make) const {
    // A set, so that something placed twice is listed once.
    std::set<std::string> placed;
    for (const auto& path : element.select_nodes(".//place/@picture | .//place/@rig")) {
        placed.insert(resolve(path.attribute().value()));
    }
    // The job holds copies of the declaration, and with them a share of the document, so it can
    // run after the planner has returned.
    return {.outputs = std::move(outputs),
            .recipe = sharedDefinitions() + toXml(element),
            .make = [self = *this, make](const Catalog& catalog) { return make(self, catalog); },
            .uses = {placed.begin(), placed.end()},
            .subject = *this};
}

bool isDefinition(pugi::xml_node element) {
    static constexpr std::string_view kNames[] = {"defs", "linearGradient", "radialGradient", "pattern", "clipPath",
                                                  "mask", "filter",         "symbol",         "marker",  "style"};
    return std::ranges::count(kNames, element.name()) > 0;
}

std::string definitionsIn(pugi::xml_node parent) {
    std::string svg;
    for (const auto child : parent) {
        if (isDefinition(child)) svg += toXml(child);
    }
    return svg;
}

// Only the last extension goes: "ui/a.b.png" with ".json" gives "ui/a.b.json".
std::string withEnding(const std::string& resource, std::string_view ending) {
    return fs::path(resource).replace_extension().string().append(ending);
}

} // namespace bake
