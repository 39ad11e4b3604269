/*
 * Turns one source file below content/art into the jobs that bake it. Fragments give none, and
 * files other than SVG and XML are copied as they are. Templates in the rest are expanded first;
 * then an SVG becomes one picture, while an XML bundle gives a job for each resource it declares,
 * planned by the function its element name selects.
 */
#include "bake/art/Art.h"

#include "bake/art/Layout.h"
#include "bake/art/Particles.h"
#include "bake/art/PropertyList.h"
#include "bake/art/picture/Picture.h"
#include "bake/art/rig/RigFiles.h"
#include "bake/art/text/Fonts.h"
#include "bake/core/Error.h"
#include "bake/template/Template.h"

namespace bake {
namespace {

/// What a bundle can declare.
const std::map<std::string, Job (*)(const Declaration&)> kResourceKinds = {
    {"picture", planPicture}, {"rig", planRig},           {"particles", planParticles}, {"layout", planLayout},
    {"font", planBitmapFont}, {"digits", planDigitSheet}, {"truetype", planTrueType},   {"plist", planPropertyList},
};

// "shared" counts only as the first folder, an underscore at any depth: "shared/a.svg" and
// "menu/_parts/a.svg" are fragments, "menu/shared/a.svg" is not.
bool isFragment(const fs::path& path) {
    const auto isPrivate = [](const fs::path& name) { return name.string().starts_with('_'); };
    return *path.begin() == "shared" || std::any_of(path.begin(), path.end(), isPrivate);
}

// Taken by value, since its element is turned to each child in turn.
std::vector<Job> planBundle(Declaration declaration) {
    const auto root = declaration.element;
    if (!isNamed(root, "content")) fail("a bundle's root is <content>; a fragment's name starts with \"_\"");
    std::vector<Job> jobs;
    for (const auto element : root) {
        // Definitions make no resource themselves; they reach the jobs through
        // `sharedDefinitions`.
        if (isDefinition(element)) continue;
        const auto kind = kResourceKinds.find(element.name());
        if (kind == kResourceKinds.end()) fail("a bundle cannot hold {:.60}", toXml(element));
        declaration.element = element;
        jobs.push_back(within(textOf(element, "out"), [&] { return kind->second(declaration); }));
    }
    return jobs;
}

} // namespace

std::vector<Job> planArt(const Project& project, const fs::path& source) {
    const fs::path artFolder = project.content / "art";
    const fs::path path = source.lexically_relative(artFolder);
    if (isFragment(path)) return {};
    if (path.extension() != ".svg" && path.extension() != ".xml") return {Job::ofBytes(path, readFile(source))};

    const auto document = expandTemplate(source, artFolder);
    const Declaration declaration{project, document, document->document_element(), path.parent_path()};
    if (path.extension() == ".xml") return planBundle(declaration);
    const std::string stem = path.stem();
    // `names` takes the resource path from `out`, so a lone SVG is given one: "icon.svg" makes
    // "icon.png", and "photo.jpg.svg" makes "photo.jpg".
    setAttribute(declaration.element, "out", stem.ends_with(".jpg") ? stem : stem + ".png");
    return {planPicture(declaration)};
}

} // namespace bake
