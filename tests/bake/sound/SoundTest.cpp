/*
 * Takes sound sources from their text notation to the finished signal. The notation tests read a
 * source against one small orchestra and look at the notes of its first track, or at the message
 * of the fault it throws. The synthesiser tests render such scores and measure pitch, loudness,
 * peak and the seam of a loop; the last one bakes files through a folder and compares bytes.
 */
#include "bake/sound/Mixer.h"
#include "bake/sound/Sounds.h"
#include "support/Bakery.h"

#include <complex>

using namespace bake::sound;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;

namespace {

// Passed apart from the source, so its lines do not shift the line numbers in the expected faults.
// Its names still count: a source cannot define another "sine".
const std::string kOrchestra = "instrument sine\n"
                               "  tone\n"
                               "instrument string\n"
                               "  pluck\n"
                               "instrument hiss\n"
                               "  noise decay=0.2\n";
/// Three lines; a step lasts a second and a bar four.
const std::string kTuneStart = "tune a.ogg tempo=60 beats=4 steps=1\n"
                               "  track sine from=C3\n"
                               "  section one\n";

Score scoreOf(const std::string& source) {
    return bake::readScores(source, kOrchestra).at(0);
}

std::vector<double> each(double Note::*field, const Score& score) {
    std::vector<double> values;
    for (const Note& note : score.tracks.at(0).notes) values.push_back(note.*field);
    return values;
}

/// The frequency within a semitone of `pitch` at which the signal is strongest, in cents from that pitch.
int centsOff(const Signal& signal, double pitch) {
    std::pair<double, int> strongest;
    for (int cents = -100; cents <= 100; cents += 2) {
        // For each sample the sum turns by the angle that the tried frequency covers in one
        // sample, then takes the sample in. Its magnitude is thus that of a Fourier sum at this
        // single frequency, largest where the signal keeps step with the turning.
        const auto turn = std::polar(1.0, kTurn * hertzOf(pitch + cents / 100.0) / kSampleRate);
        std::complex<double> sum;
        for (const Frame& frame : signal) sum = sum * turn + double(frame.left);
        // Pairs compare by magnitude first and by cents on a tie, so a silent signal ends at 100
        // cents and fails the tuning test instead of passing as 0.
        strongest = std::max(strongest, {std::abs(sum), cents});
    }
    return strongest.second;
}

TEST(Notation, HoldsRestsSplitsAndPatternsKeepTime) {
    // A4 takes step 0 and is held through step 1; the brackets split step 3 into halves. The hold
    // that opens the second line reaches back over the bar, so Bb2 lasts 0.5 + 1 seconds. The
    // second play repeats the notes 8 seconds later.
    const Score score = scoreOf("tune a.ogg tempo=60 beats=4 steps=1\n"
                                "  track sine   # a comment\n"
                                "  pattern call A4 - . (F#5 Bb2)\n"
                                "  section one\n"
                                "    chords C | C\n"
                                "    sine @call\n"
                                "    sine - . . .\n"
                                "  play one one\n");
    EXPECT_THAT(each(&Note::pitch, score), ElementsAre(69, 78, 46, 69, 78, 46));
    EXPECT_THAT(each(&Note::start, score), ElementsAre(0, 3, 3.5, 8, 11, 11.5));
    EXPECT_THAT(each(&Note::length, score), ElementsAre(2, 0.5, 1.5, 2, 0.5, 1.5));
    EXPECT_EQ(score.loopSeconds, 16);
}

TEST(Notation, AnAccompanimentRepeatsAndFollowsTheChords) {
    // Numbers count the chord's tones upwards from C3: D7 gives C3 D3 F#3 A3 C4, so 5 is C4. In
    // the second bar G/B governs the first two steps and D7 the last two.
    const Score score = scoreOf(kTuneStart + "    chords Am | G/B D7\n"
                                             "    sine r f 1+2 5\n"
                                             "  play one\n");
    // A3 E4 C3+E3 E4, then B3 D4 C3+D3 C4.
    EXPECT_THAT(each(&Note::pitch, score), ElementsAre(57, 64, 48, 52, 64, 59, 62, 48, 50, 60));
}

TEST(Notation, SwingDelaysEverySecondStep) {
    // Two beats at tempo 30 make a bar of 4 seconds, so a step lasts one second and the swing
    // moves steps at 1 and 3 to 1.25 and 3.25.
    const Score score = scoreOf("tune a.ogg tempo=30 beats=2 swing=0.25\n"
                                "  track sine\n"
                                "  section one\n"
                                "    chords C\n"
                                "    sine x x x x\n"
                                "  play one\n");
    EXPECT_THAT(each(&Note::start, score), Pointwise(DoubleEq(), {0.0, 1.25, 2.0, 3.25}));
}

TEST(Notation, AFaultNamesItsLineAndReason) {
    const std::string section = kTuneStart + "    chords C | F | G\n";
    const std::pair<std::string, std::string> cases[] = {
        {"\n# comment\nsong a.ogg", "line 3: \"song\" is not instrument, effect or tune"},
        {"instrument a\n  tone decya=1", "line 2: unknown setting \"decya\""},
        {"instrument a\n  tone fm=1,2", "line 2: fm takes 3 numbers"},
        {"instrument sine\n  tone", "line 1: there is already an instrument \"sine\""},
        {"effect a.ogg\n  0 tuba C4 1", "line 2: unknown instrument \"tuba\""},
        {"effect a.ogg\n  0 sine C4", "line 2: expected \"START INSTRUMENT NOTES LENGTH\""},
        {"effect a.ogg\n  0 sine C4 1 pan=2", "line 2: pan: 2 is not between -1 and 1"},
        {"effect a.ogg\n  0 sine C4 1\n    1 sine C4 1", "line 2: nothing can be indented"},
        {"effect a.ogg\n    0 sine C4 1\n  1 sine C4 1", "line 3: the indent matches no line above"},
        {kTuneStart + "    chords Cmaj9", "line 4: \"Cmaj9\" is not a chord"},
        {section + "    sine x . . . | x . .", "line 5: bar 2 has 3 steps, not 4"},
        {section + "    sine H4 . . .", "line 5: \"H4\" is not a note"},
        {section + "    sine x . - .", "line 5: \"-\" has no note to hold"},
        {section + "    sine @lost", "line 5: unknown pattern \"lost\""},
        {section + "    sine x . . . | x . . .\n  play one",
         "line 6: the 2 bars of \"sine\" do not fill a section of 3"},
        {section + "  play two", "line 5: unknown section \"two\""},
        {section + "  play one", "line 1: the track \"sine\" is never played"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { scoreOf(fault.first); }, testing::ThrowsMessage<std::exception>(HasSubstr(fault.second)));
}

TEST(Synthesiser, TonesAndStringsAreInTuneFromBassToTreble) {
    const std::pair<std::string, int> notes[] = {{"E2", 40}, {"A4", 69}, {"F#6", 90}};
    for (const std::string instrument : {"sine", "string"}) {
        for (const auto& [name, pitch] : notes) {
            const Signal signal = render(scoreOf("effect a.ogg\n  0 " + instrument + " " + name + " 0.5 reverb=0"));
            EXPECT_NEAR(centsOff(signal, pitch), 0, 4) << instrument << " " << name;
        }
    }
}

TEST(Synthesiser, ReachesTheLoudnessAskedForUnlessThatWouldClip) {
    EXPECT_NEAR(loudnessOf(render(scoreOf("effect a.ogg loudness=-30\n  0 hiss C6 1"))), -30, 0.01);
    // The limit on the peak wins over the loudness asked for, so this sound comes out quieter than
    // 0.
    EXPECT_LT(peakOf(render(scoreOf("effect a.ogg loudness=0\n  0 hiss C6 1"))), 0.8);
}

TEST(Synthesiser, ANoteHeldPastALoopsEndGoesOnAtItsStart) {
    // The note would end at 1.3003 seconds, so its last 0.3003 seconds have to sound at the start
    // of the one-second loop.
    const Signal loop = render(scoreOf("effect a.ogg loop=1\n  0.7003 sine A2 0.6 reverb=0"));
    ASSERT_EQ(loop.size(), kSampleRate);
    EXPECT_NEAR(peakOf({loop.begin(), loop.begin() + 1000}), peakOf(loop), 1e-3);
    // A sine of 110 Hz changes by at most its peak times this angle from one sample to the next. A
    // larger step between the last and first frames would be a click at the seam.
    EXPECT_NEAR(loop.front().left, loop.back().left, peakOf(loop) * kTurn * 110 / kSampleRate);
}

TEST(Synthesiser, BakesTheSameBytesEachTimeAndNamesAFaultyFile) {
    const Bakery bakery;
    bakery.folder.write("content/sound/orchestra.sound", kOrchestra);
    bakery.folder.write("content/sound/twins.sound", "effect a.ogg\n  0 hiss C6 1\neffect b.ogg\n  0 hiss C6 1");
    bakery.folder.write("content/sound/faulty.sound", "effect c.ogg");
    EXPECT_THAT(bakery.run().faults, ElementsAre("sound/faulty.sound: line 1: the effect has no events"));
    // The noise may not depend on the output's name or its place in the file. Comparing inside
    // EXPECT_TRUE keeps a failure from printing the bytes.
    EXPECT_TRUE(bakery.read("a.ogg") == bakery.read("b.ogg"));
}

} // namespace
