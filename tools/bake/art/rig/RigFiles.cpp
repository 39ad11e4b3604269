/*
 * Writes a finished Figure out as JSON and PNG pages. planRig names the outputs and hands makeRig
 * to the job; makeRig draws the figure once, then serializes it for each declared resource. The
 * ending of a resource decides whether the atlas becomes a product of its own or a member of the
 * rig's JSON. Bones, looks and pictures refer to each other by index, so the arrays must be
 * written in the model's order.
 */
#include "bake/art/rig/RigFiles.h"

#include "bake/art/motion/Motions.h"
#include "bake/art/picture/Packing.h"
#include "bake/art/rig/Figure.h"
#include "bake/core/Error.h"
#include "bake/core/Json.h"

namespace bake {
namespace {

using engine::Rig;

// The comparison is case-sensitive: "hero.json" is a skeleton, "hero.ExportJson" is not, and
// another ending fails, already while the job is planned.
bool isSkeleton(const std::string& resource) {
    if (!resource.ends_with(".json") && !resource.ends_with(".ExportJson")) fail("a rig is .ExportJson or .json");
    return resource.ends_with(".json");
}

std::string boneJson(const Rig::Bone& bone) {
    return json::object({{"name", json::string(bone.name)},
                         {"parent", std::to_string(bone.parent)},
                         {"position", json::numbers({bone.position.x, bone.position.y})},
                         {"blend", json::string(bone.isAdditive ? "add" : "normal")},
                         {"rest", toJson(bone.rest)}});
}

// A look that Figure left without a picture has a target of width 0. It is written as an empty
// array, not dropped, so the looks after it keep their index. Picture 3 at -10, -20 with size 60
// by 80 gives [3,-10,-20,60,80].
std::string lookJson(const Rig::Look& look) {
    const auto [x, y, width, height] = look.target;
    return width > 0 ? json::numbers({static_cast<double>(look.picture), x, y, width, height}) : "[]";
}

std::string skinJson(const Rig::Skin& skin) {
    const auto looksJson = [](const auto& looks) { return json::array(looks, lookJson); };
    return json::object({{"name", json::string(skin.name)}, {"looks", json::array(skin.looks, looksJson)}});
}

json::Members membersOf(const Rig& rig) {
    return {{"box", json::numbers({rig.box.x, rig.box.y, rig.box.width, rig.box.height})},
            {"bones", json::array(rig.bones, boneJson)},
            {"drawOrder", json::array(rig.drawOrder, [](size_t bone) { return std::to_string(bone); })},
            {"skins", json::array(rig.skins, skinJson)},
            {"animations", json::array(rig.motions, [](const auto& motion) { return toJson(motion); })}};
}

Packing pack(const std::vector<Cutout>& pictures) {
    std::vector<Pair> sizes;
    for (const auto& picture : pictures) sizes.push_back({1.0 * picture.image.width(), 1.0 * picture.image.height()});
    return Packing(sizes);
}

/// Adds the pages to the products and returns the atlas that lists them.
std::string makeAtlas(const std::vector<Cutout>& pictures, const std::string& resource, Products& products) {
    const Packing packing = pack(pictures);
    std::vector<Image> pages;
    for (const Pair size : packing.pageSizes) pages.emplace_back(static_cast<int>(size.x), static_cast<int>(size.y));
    std::vector<std::string> regions;
    // The regions stay in the order of the pictures, whichever page they land on, because a look
    // names its picture by that index.
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [page, box] = packing.slots[i];
        pages[page].paste(pictures[i].image, box.x, box.y);
        regions.push_back(json::numbers({static_cast<double>(page), box.x, box.y, box.width, box.height}));
    }
    std::vector<std::string> pageFiles;
    for (size_t page = 0; page < pages.size(); ++page) {
        products[pageName(resource, page)] = pages[page].png();
        // The atlas lists bare file names, while the product's key above keeps the folder.
        pageFiles.push_back(json::string(fs::path(pageName(resource, page)).filename().string()));
    }
    return json::object({{"pages", json::array(pageFiles)}, {"pictures", json::array(regions)}});
}

Products makeRig(const Declaration& declaration, const Catalog& catalog) {
    Figure figure(declaration, catalog);
    figure.complete();
    Products products;
    // The atlas is made again for each resource, since the names of its pages derive from the
    // resource's name.
    for (const auto& resource : declaration.names()) {
        json::Members members = membersOf(figure.rig());
        const std::string atlas = makeAtlas(figure.pictures(), resource, products);
        if (isSkeleton(resource)) {
            products[withEnding(resource, ".atlas")] = atlas;
        } else {
            members.emplace_back("atlas", atlas);
        }
        products[resource] = json::object(members);
    }
    return products;
}

} // namespace

// Both this and makeRig derive the atlas's name with withEnding, and the two must agree. The pages
// aren't among these outputs; their number is known only once the pictures are packed.
Job planRig(const Declaration& rig) {
    auto outputs = rig.names();
    for (const auto& resource : rig.names()) {
        if (isSkeleton(resource)) outputs.push_back(withEnding(resource, ".atlas"));
    }
    return rig.job(outputs, makeRig);
}

} // namespace bake
