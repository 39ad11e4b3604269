/*
 * Plays the ranking screen: its pages, its place for the player's own row and the way out when the
 * server refuses. The fixture stores ten scores on the test server before the launch, then opens
 * the screen from the main menu. Since a score is unique to its place, the places on show can be
 * read from the visible texts. The tests press keys and compare these places with the three
 * expected pages.
 */
#include "game/home/rankings/RankScene.h"
#include "support/PlayedGame.h"
#include "support/ScriptedServer.h"

#include <fmt/core.h>

using namespace game;
using namespace playtest;

namespace {

class Rankings : public PlayedGame {
protected:
    /// Ten players, each with a score that ends in her place; the one who plays stands at `ownPlace`.
    void open(int ownPlace) {
        // With ownPlace 0 no place matches, so all ten scores belong to rivals and the player has
        // none.
        std::string profile(kNamedPlayer);
        for (int place = 1; place <= 10; ++place)
            profile += fmt::format("user {}\npost User/SaveScore type=0&score={}&isApend=true\n",
                                   place == ownPlace ? options.user : fmt::format("rival{}", place), scoreAt(place));
        store(profile);
        launch();
        enterMainMenu();
        MyScene::showScene<RankScene>();
        step(100);
    }

    // Place 1 scores 99001 and place 10 scores 90010, so scores fall as places rise and no two are
    // alike.
    static int scoreAt(int place) { return (100 - place) * 1000 + place; }

    static std::vector<int> shownPlaces() {
        std::vector<int> places;
        for (int place = 1; place <= 10; ++place)
            if (isShown(std::to_string(scoreAt(place)))) places.push_back(place);
        return places;
    }

    const std::vector<int> top{1, 2, 3, 4};
    const std::vector<int> middle{5, 6, 7, 8, 9};
    const std::vector<int> last{10};
};

} // namespace

TEST_F(Rankings, OnlyTheWorldBoardPagesAndItStopsAtBothEnds) {
    open(5);
    EXPECT_EQ(shownPlaces(), middle);
    // The steps build on each other. Down does nothing on the board that opens first, while Right
    // leads to the world board at its top. Leaving that board for the other one and returning
    // starts it at the top again.
    const std::pair<Key, std::vector<int>> steps[] = {
        {Key::Down, middle}, {Key::Left, middle}, {Key::Right, top},  {Key::Up, top},      {Key::Down, middle},
        {Key::Down, last},   {Key::Down, last},   {Key::Right, last}, {Key::Left, middle}, {Key::Right, top},
    };
    for (int i = 0; const auto& [key, places] : steps) {
        tap({key});
        EXPECT_EQ(shownPlaces(), places) << "after key " << ++i;
    }
}

TEST_F(Rankings, APlayerWithoutAScoreSeesTheTop) {
    open(0);
    EXPECT_EQ(shownPlaces(), top);
    tap({Key::Back});
    EXPECT_TRUE(reach("MainScene"));
}

TEST_F(Rankings, BackWorksWhenTheServerRefusesTheRanking) {
    open(4);
    const ScriptedServer refusing([](const httplib::Request& request, httplib::Response& response) {
        const bool isRanking = request.path.find("GetScore") != std::string::npos;
        response.set_content(isRanking ? R"({"Result":-1})" : R"({"Result":0})", "text/plain");
    });
    // The server changes after open(), so the first ranking still loads and only the screens shown
    // below are refused.
    HttpUtils::setServer(refusing.url);
    // Back is tried before the new screen has run a frame and again after 100 frames, when the
    // refusal has had time to arrive. Holding the key keeps it down until the screen is ready to
    // take it.
    for (const int framesBeforeBack : {0, 100}) {
        MyScene::showScene<RankScene>();
        if (framesBeforeBack > 0) step(framesBeforeBack);
        hold(Key::Back);
        EXPECT_TRUE(reach("MainScene")) << "after " << framesBeforeBack << " frames";
        release(Key::Back);
        // The release needs frames to take effect before the next round holds the key again.
        step(2);
    }
}
