// Measures the game's own sound files, as a player's decoder would give them.

#include "bake/sound/Signal.h"
#include "bake/sound/Sounds.h"

#include <gmock/gmock.h>
#include <sndfile.hh>

#include <regex>

using namespace bake;
using namespace bake::sound;

namespace {

const fs::path kProject = PROJECT_FOLDER;
const fs::path kResources = CRYSTAL_RESOURCES;
constexpr double kTuneLoudness = -20;

// The orchestra is handed to each reading along with the file's own text, so it is not read as a
// score itself.
std::vector<Score> everyScore() {
    const std::string orchestra = readFile(kProject / "content/sound/orchestra.sound");
    std::vector<Score> scores;
    for (const fs::path& file : filesBelow(kProject / "content/sound")) {
        if (file.stem() != "orchestra") std::ranges::move(readScores(readFile(file), orchestra), back_inserter(scores));
    }
    return scores;
}

// Gives an empty signal for a file that is missing, not stereo or without frames, which the test's
// check of the length then reports.
Signal decode(const std::string& resource) {
    SndfileHandle file(kResources / resource);
    if (file.channels() != 2 || file.frames() == 0) return {};
    Signal signal(file.frames());
    // Reads left and right in turn straight into the frames, and cuts the signal to the number
    // that could be decoded.
    signal.resize(file.readf(&signal[0].left, signal.size()));
    return signal;
}

double stepBetween(Frame a, Frame b) {
    return std::max(std::abs(a.left - b.left), std::abs(a.right - b.right));
}

/// A click is a step from the last frame to the first that stands out from those round it, and from silence.
void expectNoClickAtLoop(const Signal& signal) {
    constexpr size_t kNeighbours = 100;
    // Begins at a quiet floor, so that a tiny step between almost silent ends does not count as a
    // click.
    double largest = gainOf(-50);
    for (size_t i = 0; i < kNeighbours; ++i) {
        // Walks inwards from both ends at once and keeps the largest step. It reads 101 frames at
        // each end, so the signal must be at least that long.
        largest = std::max(
            {largest, stepBetween(signal[i], signal[i + 1]), stepBetween(signal.rbegin()[i], signal.rbegin()[i + 1])});
    }
    EXPECT_LE(stepBetween(signal.back(), signal.front()), largest);
}

TEST(BakedSounds, NoneClipsOrClicksAndEffectsSitUnderEvenlyLoudTunes) {
    for (const Score& score : everyScore()) {
        SCOPED_TRACE(score.resource);
        const Signal signal = decode(score.resource);
        // Stops here for this and the remaining scores, since the checks below read the first and
        // last frames.
        ASSERT_GT(signal.size(), framesIn(0.05));
        EXPECT_LT(peakOf(signal), gainOf(-2));

        if (score.resource.starts_with("music/bgm_"))
            EXPECT_NEAR(loudnessOf(signal), kTuneLoudness, 0.5);
        else
            EXPECT_NEAR(loudnessOf(signal), kTuneLoudness - 6, 6);

        if (score.loopSeconds > 0) {
            // A loop must have its exact length, as frames added by the encoding would be heard as
            // a gap.
            EXPECT_EQ(signal.size(), framesIn(score.loopSeconds));
            expectNoClickAtLoop(signal);
        } else {
            // A sound that plays once has to fade out: its last frame is compared with silence.
            EXPECT_LT(stepBetween(signal.back(), {}), gainOf(-60));
        }
    }
}

// Journeys find a missing sound only on the paths they take.
TEST(BakedSounds, EverySoundThatTheCodeNamesIsThere) {
    // Finds only names written out whole between quotes, with folders; a name put together while
    // the game runs is not seen.
    const std::regex soundName(R"re("([\w/]+\.ogg)")re");
    int found = 0;
    for (const fs::path& file : filesBelow(kProject / "src/game")) {
        const std::string code = readFile(file);
        for (std::sregex_iterator match(code.begin(), code.end(), soundName), end; match != end; ++match, ++found) {
            const std::string name = match->str(1);
            const bool isVoice = name.find("dialog_") != std::string::npos;
            // Voice files are let through even if they are absent.
            EXPECT_TRUE(isVoice || exists(kResources / name)) << name << " in " << file;
        }
    }
    // Without this the test would pass on an empty folder or a pattern that matches nothing.
    EXPECT_GT(found, 0);
}

} // namespace
