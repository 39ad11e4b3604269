// Every file that the game's code names is among the baked resources. The journeys see only the files on their way.

#include "SourceLines.h"
#include "engine/core/Files.h"
#include "game/foundation/Types.h"

#include <fmt/core.h>
#include <fnmatch.h>
#include <gmock/gmock.h>

#include <algorithm>

using namespace game;

namespace {

// Goes by the ending, then leaves out what cannot be looked up: a bare ending such as ".png", and
// text that starts with a placeholder. The two families of voice files and one downloaded font are
// exempt as well.
bool isResourcePath(std::string_view text) {
    constexpr std::string_view kEndings[] = {".png",   ".jpg", ".ogg", ".plist", ".json", ".ExportJson",
                                             ".atlas", ".tmx", ".fnt", ".ttf",   ".fsh",  ".vsh"};
    const bool isVoice = text.starts_with("music/dialog_") || text.starts_with("music/sfx_dialog_");
    const bool isDownload = text == "xzzt30.fnt"; // the server has it under another ending
    const bool hasStem = !text.starts_with('.') && !text.starts_with('{');
    return hasStem && !isVoice && !isDownload &&
           std::ranges::any_of(kEndings, [&](auto ending) { return text.ends_with(ending); });
}

/// A `{}` in the path stands for anything: the ranges of the families are checked further down.
bool isBaked(std::string path) {
    // The folder is walked on the first call only, and the list is kept for the many lookups that
    // follow.
    static const auto files = [] {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(CRYSTAL_RESOURCES))
            paths.push_back(entry.path().lexically_relative(CRYSTAL_RESOURCES));
        return paths;
    }();
    // Turns each placeholder into a wildcard, so "dialogScene/bg{}.png" becomes
    // "dialogScene/bg*.png". The loop ends because the replacement contains no brace.
    for (std::size_t open; (open = path.find('{')) != path.npos;) path.replace(open, path.find('}') - open + 1, "*");
    return std::ranges::any_of(files, [&](const auto& file) { return fnmatch(path.c_str(), file.c_str(), 0) == 0; });
}

TEST(NamedFiles, EveryPathInTheCodeIsBaked) {
    int paths = 0;
    for (const SourceLine& line : gameSourceLines()) {
        for (const std::string& path : line.literals()) {
            if (!isResourcePath(path)) continue;
            ++paths;
            // Some tables leave out the folder that their rows share.
            EXPECT_TRUE(isBaked(path) || isBaked("*/" + path)) << line.place << ": " << path;
        }
    }
    EXPECT_GT(paths, 300) << "the scan has lost its way";
}

TEST(NamedFiles, EveryShortNameOfARunIsBaked) {
    // Pairs the text of a call with the path that its short name stands for. The names are found
    // by searching the source, so a helper that gets a new name needs its row changed too.
    constexpr std::pair<std::string_view, std::string_view> kCalls[] = {
        {"addElementArmature(", "gameScene/elements/{}.ExportJson"},
        {"setArmature(", "gameScene/elements/{}.ExportJson"},
        {"addEffectArmature(", "gameScene/effects/{}.ExportJson"},
        {"addElementSkeleton(", "gameScene/elements/{}.json"},
        {"elementPicture(", "gameScene/elements/{}.png"},
        {"showBanner(", "gameScene/ui/{}.ExportJson"},
    };
    const auto lines = gameSourceLines();
    for (const auto& [call, pattern] : kCalls) {
        int names = 0;
        for (const SourceLine& line : lines) {
            const auto start = line.text.find(call);
            if (start == line.text.npos) continue;
            // Keeps the text from the call up to the next arrow, so that literals in a chained
            // call are not taken for file names. Without an arrow, the length is larger than what
            // remains, and substr stops at the end of the line.
            const SourceLine arguments{line.place, line.text.substr(start, line.text.find("->", start) - start)};
            for (const std::string& name : arguments.literals()) {
                ++names;
                const std::string path = fmt::format(fmt::runtime(pattern), name);
                // A name with a slash is not a short one, so the pattern does not apply to it.
                EXPECT_TRUE(name.find('/') != name.npos || isBaked(path)) << line.place << ": " << path;
            }
        }
        // Each call must turn up at least once, or its row would pass without having checked
        // anything.
        EXPECT_GT(names, 0) << call;
    }
}

// A wildcard is satisfied by a single file and would not notice a gap in a series, so here each
// number is filled in and looked up.
TEST(NamedFiles, EveryNumberedFamilyIsWhole) {
    // These counts are kept by hand: a sixth costume or another endless chunk is not looked for
    // until its number is raised here.
    constexpr int kCostumes = 5, kSets = 6, kEndlessChunks = 28, kPotions = 3, kCurrencies = 3;
    const struct {
        std::string_view pattern;
        int first, count;
        int secondCount = 1;
    } families[] = {
        {"dialogScene/bg{}.png", 0, kSets},
        {"dressScene/icon/btn{}_{}.png", 0, kCharacterCount, kCostumes},
        {"dressScene/ui/name{}_{}.png", 0, kCharacterCount, kCostumes},
        {"endlessScene/icon/endlessIcon{}.png", 0, kPotions},
        {"gameScene/elements/Lighting{}.ExportJson", 1, 2},
        {"gameScene/elements/downTime{}.png", 0, 3},
        {"gameScene/map/{}.tmx", 0, kLevelCount},
        {"gameScene/map/endless{}.tmx", 0, kEndlessChunks},
        {"gameScene/ui/progressIcon{}.png", 0, kCharacterCount},
        {"music/sfx_r_bossattack{}.ogg", 1, 3},
        {"rankScene/ui/playerIcon{}.png", 0, kCharacterCount},
        {"selectMapScene/task/taskMode{}.png", 0, 3},
        {"selectMapScene/ui/{}.png", 1, kLevelCount},
        {"selectMapScene/ui/levelBg{}.png", 0, kSets - 1},
        {"talentScene/icon/petGameIcon{}.png", 0, kCharacterCount},
        {"talentScene/icon/petIcon{}.png", 0, kCharacterCount},
        {"talentScene/icon/successpet{}.png", 0, kCharacterCount},
        {"talentScene/ui/pet{}_{}.png", 0, kCharacterCount, 2},
        {"taskScene/awardIcon{}.png", 0, kCurrencies},
        {"taskScene/box{}.png", 0, 3},
        {"treasureScene/ui/rewardIcon{}.png", 0, kCurrencies},
    };
    for (const auto& [pattern, first, count, secondCount] : families) {
        for (int i = 0; i < count * secondCount; ++i) {
            // One counter covers both numbers: with five costumes, 7 gives 7 / 5 = 1 and 7 % 5 =
            // 2, hence "btn1_2.png". In a family with one number, secondCount is 1, so the first
            // value is simply first + i, and the pattern ignores the second, which is 0.
            const std::string path = fmt::format(fmt::runtime(pattern), first + i / secondCount, i % secondCount);
            EXPECT_TRUE(files::exists(path)) << path;
        }
    }
}

} // namespace
