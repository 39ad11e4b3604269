/*
 * Turns a rig's JSON and its atlas into one RigData that is constant from then on and shared by
 * pointer. Both loaders fill a local RigData from the callback of Json::readFile, pictures first,
 * because the skins' picture numbers are read against the number of pictures. Then finish decides
 * whether the result may be handed out or null is given instead. The motions found later point
 * into the rig's own list, so they live only as long as the rig.
 */
#include "engine/animation/RigData.h"

#include "engine/animation/MotionReader.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

/// A page that cannot be loaded has reported itself; its pictures are left without one.
void readAtlas(Json atlas, std::string_view file, RigData& rig) {
    std::vector<Ref<Texture>> pages;
    // Page names count from the atlas's own folder, not from the resource folder.
    for (const Json page : atlas["pages"].items()) pages.push_back(textures::load(files::sibling(file, page.text())));
    for (const Json picture : atlas["pictures"].items()) {
        rig.pictures.push_back({pages[picture.item(0).index(pages.size())], picture.rect(1)});
    }
}

Rig::Skin readSkin(Json json, const RigData& rig) {
    Rig::Skin skin{json["name"].text()};
    // Goes by the rig's bones, not by the JSON's list, so that every skin has one entry per bone
    // and can be indexed by bone number.
    for (size_t bone = 0; bone < rig.bones.size(); ++bone) {
        auto& looks = skin.looks.emplace_back();
        for (const Json look : json["looks"].item(bone).items()) {
            // An empty entry still takes a place, so the looks after it keep their numbers.
            const bool isBlank = look.items().empty();
            looks.push_back(isBlank ? Rig::Look{} : Rig::Look{look.item(0).index(rig.pictures.size()), look.rect(1)});
        }
    }
    return skin;
}

void readRig(Json json, RigData& rig) {
    rig.box = json["box"].rect();
    for (const Json bone : json["bones"].items()) {
        // The limit is the number of bones read so far: the third bone's parent is read against 2.
        // The root's parent stays 0 and has no meaning.
        const size_t parent = rig.bones.empty() ? 0 : bone["parent"].index(rig.bones.size());
        rig.bones.push_back({bone["name"].text(), parent, bone["position"].point(), readChannelValues(bone["rest"]),
                             bone["blend"].text() == "add"});
    }
    for (const Json bone : json["drawOrder"].items()) rig.drawOrder.push_back(bone.index(rig.bones.size()));
    for (const Json skin : json["skins"].items()) rig.skins.push_back(readSkin(skin, rig));
    // A RigView starts with skin 0 and indexes it unchecked.
    if (rig.skins.empty()) throw Json::Error("the rig has no skin");
    rig.motions = readMotions(json["animations"], rig.bones.size());
}

// One picture without a page refuses the whole rig. A page that failed but that no picture uses
// does not.
std::shared_ptr<const RigData> finish(RigData rig, std::string_view file, bool wasRead) {
    if (!wasRead || !std::ranges::all_of(rig.pictures, [](const auto& picture) { return picture.page.get(); }))
        return {};
    rig.file = file;
    return std::make_shared<const RigData>(std::move(rig));
}

} // namespace

std::shared_ptr<const RigData> RigData::loadArmature(std::string_view file) {
    RigData rig;
    const bool wasRead = Json::readFile(file, [&](Json json) {
        readAtlas(json["atlas"], file, rig);
        readRig(json, rig);
    });
    return finish(std::move(rig), file, wasRead);
}

std::shared_ptr<const RigData> RigData::loadSkeleton(std::string_view file, std::string_view atlasFile) {
    RigData rig;
    // The skeleton is not read at all if its atlas failed.
    const bool wasRead = Json::readFile(atlasFile, [&](Json json) { readAtlas(json, atlasFile, rig); }) &&
                         Json::readFile(file, [&](Json json) { readRig(json, rig); });
    return finish(std::move(rig), file, wasRead);
}

const Motion* RigData::findMotion(std::string_view name) const {
    const Motion* motion = findNamed(motions, name);
    if (!motion) reportFault(file, fmt::format("no animation \"{}\"", name));
    return motion;
}

const Motion* RigData::findMotion(int index) const {
    if (index >= 0 && index < std::ssize(motions)) return &motions[index];
    reportFault(file, fmt::format("no animation {}", index));
    return nullptr;
}

} // namespace engine
