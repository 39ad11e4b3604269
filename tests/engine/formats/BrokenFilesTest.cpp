/*
 * Hands missing, empty, garbled and truncated files to the picture, font, property list and sound
 * loaders, and checks that they give an empty result and log a fault that names the file. Damaged
 * copies go to a TempFolder. The checks expect exact lists from takeFaults(), so faults have to be
 * taken after each load, before the next one adds its own.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/formats/PropertyList.h"
#include "engine/scene/Build.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(BrokenFiles, GiveAnEmptyNodeAndOneLineThatNamesThem) {
    const std::pair<std::string, bool (*)(const std::string&)> loaders[] = {
        {"globe/bg.png", [](const std::string& file) { return make<Sprite>(file)->getWidth() > 0; }},
        {"fonts/wb.fnt", [](const std::string& file) { return make<Label>(Font::bitmap(file), "1")->getWidth() > 0; }},
        {"fonts/arial.ttf",
         [](const std::string& file) { return make<Label>(Font::trueType(file, 20), "1")->getWidth() > 0; }},
        {"version.plist", [](const std::string& file) { return PropertyList::load(file).has_value(); }},
    };
    const TempFolder folder;
    for (int number = 0; const auto& [sound, loads] : loaders) {
        // The intact file must load first, or a loader that always fails would pass.
        ASSERT_TRUE(loads(sound)) << sound;
        const std::string stem = std::to_string(number++);
        for (const std::string broken : {folder.path / (stem + "missing"), folder.write(stem + "empty", ""),
                                         folder.write(stem + "junk", "<<\xFF\1"),
                                         folder.write(stem + "cut", files::read(sound)->substr(0, 90)), folder.path}) {
            // The second load runs only if the first failed. The list below still expects one
            // fault, so a repeated failure must stay silent.
            EXPECT_FALSE(loads(broken) || loads(broken)) << sound << " as " << broken;
            const auto faults = takeFaults();
            // A folder given as a file must fail too, but the wording of its fault is left open.
            if (broken != folder.path) {
                EXPECT_THAT(faults, ElementsAre(HasSubstr(broken))) << sound;
            }
        }
    }
}

TEST(BrokenFiles, APictureWhoseChunksRunPastItsEndIsRefusedAtOnce) {
    // The decoder reads on past the end of a short chunk, and at its claimed length that takes minutes.
    const std::string picture = *files::read("globe/bg.png");
    // The PNG signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13, checksum
    // 4. The next chunk's length therefore starts at byte 33.
    constexpr std::size_t kAfterHeader = 8 + 25;
    const TempFolder folder;
    // The second length equals the whole file, which is still too long for a chunk that starts at
    // byte 33.
    for (const std::uint32_t length : {0x7FFFFFF0u, static_cast<std::uint32_t>(picture.size())}) {
        const std::string name = fmt::format("{:x}.png", length);
        // PNG lengths are big-endian.
        const std::string bytes{char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
        const std::string file =
            folder.write(name, picture.substr(0, kAfterHeader) + bytes + picture.substr(kAfterHeader + bytes.size()));
        EXPECT_EQ(make<Sprite>(file)->getWidth(), 0);
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr(name)));
    }
}

TEST(BrokenFiles, AFontCannotNameAPageOutsideItsFolder) {
    const TempFolder folder;
    folder.write("secret.png", *files::read("number/number4.png"));
    // The page is a real picture one level above the font, so the refusal cannot come from a
    // missing file.
    const std::string font = folder.write("downloads/a.fnt", "common lineHeight=9\npage id=0 file=\"../secret.png\"\n"
                                                             "char id=49 width=9 height=9 page=0\n");
    EXPECT_FALSE(Font::bitmap(font));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("another folder")));
}

TEST(BrokenFiles, SoundsAreReportedWithOrWithoutASoundCard) {
    const TempFolder folder;
    setenv("SDL_AUDIODRIVER", "no-such-card", 1);
    audio::openDevice();
    // No device could be opened here, yet the missing file must still be reported and stopping the
    // effect must do no harm.
    audio::stopEffect(audio::playEffect("music/nothing.ogg", false));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("music/nothing.ogg")));

    // SDL's dummy driver opens without hardware, so these files get as far as being decoded. They
    // hold only the Ogg page marker and no stream.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::openDevice();
    audio::playEffect(folder.write("effect.ogg", "OggS").string(), false);
    audio::playMusic(folder.write("tune.ogg", "OggS").string(), true);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("effect.ogg"), HasSubstr("tune.ogg")));
    audio::setDevice(nullptr);
}

} // namespace
