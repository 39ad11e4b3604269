// Damaged resource files: in their readers, and in the game that uses them.

#include "fuzz/Campaign.h"
#include "fuzz/Mutations.h"
#include "fuzz/Tour.h"

#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Files.h"
#include "engine/formats/Layout.h"
#include "engine/formats/TileMap.h"
#include "engine/scene/Build.h"
#include "game/foundation/Application.h"
#include "game/foundation/Globe.h"
#include "game/home/NameScene.h"
#include "game/setup/rules/LevelTable.h"
#include "playtest/Driver.h"
#include "shell/desktop/DesktopGame.h"
#include "support/Stage.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>

using namespace engine;
namespace fs = std::filesystem;

namespace fuzz {
namespace {

/// The baked resources as a tree of links, in which any file can be replaced.
class Resources {
public:
    // Mirrors the folders and links the files, which costs far less than a copy for each case. It
    // keeps a reference to `folder`, which must outlive this object.
    explicit Resources(const TempFolder& folder) : root(folder.path / "resources"), folder(folder) {
        for (const auto& entry : fs::recursive_directory_iterator(CRYSTAL_RESOURCES)) {
            if (!entry.is_regular_file()) continue;
            // The name relative to the baked folder is stored and also used to place the link, so
            // one name finds a file in both trees.
            const fs::path link = root / names.emplace_back(entry.path().lexically_relative(CRYSTAL_RESOURCES));
            fs::create_directories(link.parent_path());
            fs::create_symlink(entry.path(), link);
        }
        // A directory is listed in no defined order, and Dice picks by index; without sorting, a
        // seed could choose other files on another machine.
        std::ranges::sort(names);
    }

    // Looks through the names gathered at the start, so damaged copies added later under new names
    // are not returned.
    std::vector<std::string> endingIn(std::string_view extension) const {
        std::vector<std::string> found;
        std::ranges::copy_if(names, std::back_inserter(found), [&](auto& name) { return name.ends_with(extension); });
        return found;
    }

    /// Writes a damaged copy of `source` under `name`.
    void damage(const std::string& source, const std::string& name, Dice& dice) const {
        fs::remove(root / name); // or the write would go through the link
        // Reads from the baked folder and not from the tree, so damaging a file again starts from
        // the sound contents and does not pile up.
        folder.write("resources/" + name, mutateFile(readWholeFile(fs::path(CRYSTAL_RESOURCES) / source), dice));
    }

    const fs::path root;

private:
    const TempFolder& folder;
    std::vector<std::string> names;
};

Ref<Node> asArmature(const std::string& file, const std::string&) {
    const auto armature = make<Armature>(file);
    armature->play(0, true);
    return armature;
}

// Queues the same three names for every skeleton, whichever of them it has.
Ref<Node> asSkeleton(const std::string& file, const std::string& atlas) {
    const auto skeleton = make<Skeleton>(Skeleton::load(file, atlas, 1));
    for (const char* name : {"0_run", "stand", "animation"}) skeleton->addAnimation(name, false);
    return skeleton;
}

// A .json file is read as a skeleton if an atlas of the same name lies beside its source, and as a
// layout if not. The atlas is the sound one; the reader for .atlas does the reverse, so only one
// file of the pair is damaged.
Ref<Node> asJson(const std::string& file, const std::string& source) {
    const std::string atlas = fs::path(source).replace_extension(".atlas");
    return files::exists(atlas) ? asSkeleton(file, atlas) : make<Layout>(file);
}

// Chinese letters, digits and a line break, in a narrow line that also has to wrap, send the font
// through lookup, measuring and layout.
Ref<Node> asLabel(const Ref<Font>& font) {
    const auto label = make<Label>(font, "晶灵跑酷 0123456789\nAbc");
    label->setLineWidth(100);
    return label;
}

/// Makes a node of the damaged `file`; `source` is the sound one, beside it.
using Reader = Ref<Node> (*)(const std::string& file, const std::string& source);

// Being a map, it is walked in a fixed order, which keeps the rolls of a seed in step. The reader
// for .tmx only loads the file and returns an empty node to satisfy the signature.
const std::map<std::string, Reader> kReaders{
    {".ExportJson", asArmature},
    {".json", asJson},
    {".atlas", [](auto& file, auto& source) { return asSkeleton(fs::path(source).replace_extension(".json"), file); }},
    {".plist", [](auto& file, auto&) -> Ref<Node> { return make<ParticleSystem>(file); }},
    {".fnt", [](auto& file, auto&) { return asLabel(Font::bitmap(file)); }},
    {".ttf", [](auto& file, auto&) { return asLabel(Font::trueType(file, 24)); }},
    {".png", [](auto& file, auto&) -> Ref<Node> { return make<Sprite>(file); }},
    {".jpg", [](auto& file, auto&) -> Ref<Node> { return make<Sprite>(file); }},
    {".tmx", [](auto& file, auto&) { return TileMap::load(file), make<Node>(); }},
};

/// Returns the maps that the run begins with.
std::vector<std::string> setUpSomeRun(Dice& dice) {
    // Levels count from 0, so level 3 gives gameScene/map/special.tmx and gameScene/map/3.tmx.
    const int level = static_cast<int>(dice.below(game::kLevelCount));
    std::vector<std::string> maps{"special", std::to_string(level)};
    game::setUpStoryRun(level);
    // The user name must be set before this call, as it decides the maps: with an empty one the
    // tutorial takes the place of the level, and an endless run is never chosen.
    if (game::NameScene::userName.empty()) {
        maps = {"special", "tutorial"};
    } else if (dice.oneIn(4)) {
        game::setUpEndlessRun();
        maps = {"special", "endless0", "endless1", "endless2", "endless3"};
    }
    for (std::string& map : maps) map = fmt::format("gameScene/map/{}.tmx", map);
    return maps;
}

shell::Options optionsOn(const Resources& resources, const TempFolder& folder) {
    shell::Options options = optionsIn(folder);
    options.resources = resources.root;
    return options;
}

TEST(Fuzz, EveryReaderSurvivesADamagedFile) {
    constexpr int kFilesOfEachKind = 10;
    runCases([](Dice& dice, const TempFolder& folder) {
        const Resources resources(folder);
        files::setResourceFolder(resources.root);
        for (const auto& [extension, read] : kReaders) {
            const auto sources = resources.endingIn(extension);
            // Without this check a kind of file that had vanished from the resources would pass
            // untested, and pick would have nothing to point at.
            ASSERT_FALSE(sources.empty()) << extension;
            for (int i = 0; i < kFilesOfEachKind; ++i) {
                // Under a new name each time, since files are cached.
                const std::string& source = dice.pick(sources);
                // For hero.png in round 3 the copy is hero.png.3, in the same folder as its
                // source, so names relative to that folder still lead to sound neighbours.
                const std::string file = fmt::format("{}.{}", source, i);
                resources.damage(source, file, dice);
                startScene()->addChild(read(file, source), {.at = kScreenCentre});
                // From 0 to 89 frames, so that some nodes are drawn at once and others after their
                // animation has moved on.
                stepFrames(static_cast<int>(dice.below(90)));
                drawFrame();
            }
        }
    });
}

TEST(Fuzz, ADamagedMapIsPlayed) {
    runCases([](Dice& dice, const TempFolder& folder) {
        const Resources resources(folder);
        const shell::DesktopGame desktop(optionsOn(resources, folder));
        game::Application::launch({.edition = game::kShopEdition});
        playtest::step(20);
        // All three runs share one process, so later ones also meet whatever state the earlier
        // ones left.
        for (int run = 0; run < 3; ++run) {
            game::NameScene::userName = dice.oneIn(8) ? "" : "小露"; // no name means the newcomer's map
            // Each map is damaged anew from the sound file until its reader accepts it. One
            // refusal in ten is left as it is, which ends the loop and lets the run also meet a
            // map that does not load.
            for (const std::string& map : setUpSomeRun(dice)) {
                // A map that its reader refuses has nothing to play.
                do resources.damage(map, map, dice);
                while (!TileMap::load(map) && !dice.oneIn(10));
            }
            playRun(2500, dice);
        }
    });
}

TEST(Fuzz, TheGameIsPlayedOnDamagedResources) {
    runCases([](Dice& dice, const TempFolder& folder) {
        const Resources resources(folder);
        // All damage is done before the game is created, so no file changes under it while it
        // runs. Maps are not in the list; the test above deals with them. About one file in four
        // of these kinds is damaged.
        for (const char* extension : {".ExportJson", ".json", ".atlas", ".plist", ".fnt", ".png", ".fsh"})
            for (const std::string& file : resources.endingIn(extension))
                // Without these two the game does not get as far as its screens.
                if (file != "version.plist" && file != "server/config.json" && dice.oneIn(4))
                    resources.damage(file, file, dice);
        const shell::DesktopGame desktop(optionsOn(resources, folder));
        storeProfile("advanced");
        launchToMainMenu(dice);
        visitScreens(4, dice);
        playRunAndResults(dice);
    });
}

} // namespace
} // namespace fuzz
