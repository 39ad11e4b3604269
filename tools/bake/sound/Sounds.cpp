/*
 * Reads sound sources into scores and plans one job for each score. Lines are taken in order and
 * share one table of instruments, which the orchestra fills before the source is read. Rendering
 * and encoding wait until a job's `make` is called.
 */
#include "bake/sound/Sounds.h"

#include "bake/sound/Effect.h"
#include "bake/sound/Mixer.h"
#include "bake/sound/Tune.h"
#include "bake/sound/Vorbis.h"

namespace bake {
namespace {

constexpr std::string_view kOrchestra = "sound/orchestra.sound";

std::vector<sound::Score> readInto(sound::Instruments& instruments, std::string_view source) {
    std::vector<sound::Score> scores;
    for (sound::Line& line : sound::Line::parse(source)) {
        const std::string& kind = line.words[0];
        if (kind == "instrument")
            instruments.define(line);
        else if (kind == "effect")
            scores.push_back(sound::readEffect(line, instruments));
        else if (kind == "tune")
            scores.push_back(sound::readTune(line, instruments));
        else
            line.read([&] { fail("\"{}\" is not instrument, effect or tune", kind); });
    }
    return scores;
}

} // namespace

std::vector<sound::Score> readScores(std::string_view source, std::string_view orchestra) {
    sound::Instruments instruments;
    // Only the instruments are kept from this pass; the scores it returns are dropped.
    within(kOrchestra, [&] { readInto(instruments, orchestra); });
    return readInto(instruments, source);
}

std::vector<Job> planSounds(const Project& project, const fs::path& source) {
    // The orchestra has the same extension, but it only serves other sources and gets no jobs.
    if (source.extension() != ".sound" || source == project.content / kOrchestra) return {};
    const std::string text = readFile(source);
    const std::string orchestra = readFile(project.content / kOrchestra);
    std::vector<Job> jobs;
    for (const sound::Score& score : readScores(text, orchestra)) {
        // The score is captured by value, because the job outlives the vector that this loop
        // walks.
        const auto make = [score](const Catalog&) {
            return Products{{score.resource, sound::encodeVorbis(sound::render(score))}};
        };
        // Both texts go into the recipe, so a change to a shared instrument changes it as well.
        jobs.push_back({.outputs = {score.resource}, .recipe = orchestra + text, .make = make});
    }
    return jobs;
}

} // namespace bake
