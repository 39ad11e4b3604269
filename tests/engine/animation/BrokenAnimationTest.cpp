/*
 * Feeds damaged animation files to the engine and demands an empty node and one reported fault
 * instead of a crash or a hang. A small bundle is baked once for each test; its sound files serve
 * as the proof that loading works and as the raw material for damage. Each damaged copy is loaded,
 * played and drawn like a real one.
 */
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/formats/Layout.h"
#include "support/Bakery.h"
#include "support/ScreenTest.h"

#include <regex>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct BrokenAnimation : ScreenTest {
    Bakery bakery{R"(
        <macro name="dot"><rect width="8" height="8"/></macro>
        <macro name="move"><animation name="m" frames="2">a x 0 5
                                                          event 1 e</animation></macro>
        <rig out="a.ExportJson" also="a.json"><part name="a"><dot/></part><move/></rig>
        <particles out="a.plist" size="8" rate="99" burst="2" max="9" life="1~1" speed="5" radial="1" fadeIn=".5"><dot/></particles>
        <picture out="a.png" size="8"/>
        <layout out="a.layout"><image name="a" picture="a.png"/><move/></layout>)"};
    // Numbers the files so that no load reuses an earlier name, which a cache could answer, and so
    // that a fault can be traced to its copy.
    int copies = 0;

    /// Loads bytes as a file of that kind, plays and draws it, and says whether it came out empty.
    bool comesOutEmpty(const std::string& kind, const std::optional<std::string>& bytes) {
        const std::string file = fmt::format("copy{}.{}", ++copies, kind);
        // Without bytes nothing is written, which makes the file a missing one.
        if (bytes) bakery.folder.write("resources/" + file, *bytes);
        const Node* node = scene->addChild(play(kind, file));
        stepFrames(3);
        renderer.beginFrame({16, 9});
        Director::get().draw(renderer);
        renderer.endFrame();
        // The quads are counted for the whole scene, so the node has to go afterwards for the next
        // load to be judged alone. Its children are looked at first, since the removal may free
        // it.
        const bool isEmpty = node->getChildren().empty() && renderer.getStatistics().quads == 0;
        scene->removeAllChildren();
        return isEmpty;
    }

    static Ref<Node> play(const std::string& kind, const std::string& file) {
        if (kind == "plist") return make<ParticleSystem>(file);
        if (kind == "layout") {
            const auto layout = make<Layout>(file);
            layout->playAnimation("m");
            return layout;
        }
        if (kind == "ExportJson") {
            const auto armature = make<Armature>(file);
            armature->play(0, true);
            return armature;
        }
        // A skeleton needs two files, so the one under test is paired with the sound other half.
        const auto skeleton =
            make<Skeleton>(kind == "json" ? Skeleton::load(file, "a.atlas", 1) : Skeleton::load("a.json", file, 1));
        skeleton->setAnimation("m", true);
        return skeleton;
    }

    // The cache belongs to the class and would otherwise outlive this test's files.
    ~BrokenAnimation() override { Armature::clearCache(); }
};

constexpr const char* kKinds[] = {"ExportJson", "json", "atlas", "plist", "layout"};

TEST_F(BrokenAnimation, AMissingOrMalformedFileGivesAnEmptyNodeAndOneFault) {
    for (const std::string kind : kKinds) {
        const std::string sound = bakery.read("a." + kind);
        // Shows that comesOutEmpty can tell the difference; without it, a node that is never
        // filled would pass the cases below.
        EXPECT_FALSE(comesOutEmpty(kind, sound)) << kind;
        // These run from no file at all to half a file, a nesting deep enough to exhaust a
        // recursive reader, and a well-formed plist without any settings.
        const std::optional<std::string> cases[] = {std::nullopt,
                                                    "",
                                                    "{}",
                                                    "[1]",
                                                    sound.substr(0, sound.size() / 2),
                                                    std::string(500'000, '['),
                                                    "<plist><dict/></plist>"};
        for (const auto& bytes : cases) {
            EXPECT_TRUE(comesOutEmpty(kind, bytes)) << copies;
            // One fault for three frames means that it is told on loading and not again in each
            // frame.
            EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr(fmt::format("copy{}.{}", copies, kind))));
        }
    }
}

TEST_F(BrokenAnimation, NoNumberInAFileCanCrashOrHangTheGame) {
    // Finds digits wherever they stand, also within names; 1e-5 counts as two numbers, 1 and -5.
    const std::regex number("-?[0-9.]*[0-9]");
    for (const std::string kind : kKinds) {
        const std::string sound = bakery.read("a." + kind);
        for (std::sregex_iterator match(sound.begin(), sound.end(), number), end; match != end; ++match) {
            for (const char* value : {"0", "-1", "7", "9999999", "1e38", "null"}) {
                // The match iterator points into `sound`, so the value goes into a copy, and just
                // one number is wrong at a time. Whether the node comes out empty is left open.
                comesOutEmpty(kind, std::string(sound).replace(match->position(), match->length(), value));
                EXPECT_LE(takeFaults().size(), 1);
            }
        }
    }
}

TEST_F(BrokenAnimation, NothingWaitsForAnAnimationThatIsNotThere) {
    for (const char* file : {"a.ExportJson", "none.ExportJson"}) {
        const auto armature = make<Armature>(file);
        // The first rig has a single animation, so index 5 does not exist; the second has no file.
        // Code that waits for isComplete must get past both.
        armature->play(5, true);
        EXPECT_TRUE(armature->isComplete());
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr(file)));
    }
}

} // namespace
