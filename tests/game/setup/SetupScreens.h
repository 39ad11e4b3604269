#pragma once

#include "game/foundation/Globe.h"
#include "game/foundation/MyScene.h"
#include "support/PlayedGame.h"

/// A player with a nickname on the main menu, from where a test shows the screen that it is about.
class SetupScreens : public PlayedGame {
protected:
    void enter(std::string_view moreProfile = "", int edition = game::kStandardEdition) {
        store(std::string(kNamedPlayer) + std::string(moreProfile));
        launch(edition);
        enterMainMenu();
    }

    /// Shows the screen and lets its entrance end.
    template <class Screen>
    static void show(int frames = 130) {
        game::MyScene::showScene<Screen>();
        playtest::step(frames);
    }

    static bool hasLabel(const std::string& text) { return std::ranges::count(playtest::visibleTexts(), text) > 0; }
};
