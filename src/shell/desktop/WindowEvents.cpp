/*
 * Turns SDL events into calls on the engine's keyboard, its director and the game's application.
 * pumpEvents first brings SDL's text input into line with what the keyboard wants, then drains the
 * queue through handleEvent, which sorts keys, typed text and window changes. Nothing is stored
 * here: the state lives in the director and in SDL.
 */
#include "shell/desktop/WindowEvents.h"

#include "engine/scene/Director.h"
#include "game/foundation/Application.h"

#include <SDL.h>

#include <optional>

namespace shell {
namespace {

using engine::Director;
using engine::Key;

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},   {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right},
    {SDLK_RETURN, Key::Ok},      {SDLK_KP_ENTER, Key::Ok}, {SDLK_SELECT, Key::Ok}, {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},   {SDLK_m, Key::Menu},      {SDLK_MENU, Key::Menu}, {SDLK_KP_0, Key::Digit0},
    {SDLK_AUDIOPLAY, Key::Play},
};

// Tries the two digit ranges first and then the table. A key found in neither gives nullopt and
// steers nothing.
std::optional<Key> remoteKeyOf(SDL_Keycode code) {
    if (code >= SDLK_0 && code <= SDLK_9) return engine::digitKey(code - SDLK_0);
    // SDL orders the keypad 1 to 9 and then 0, so this range starts at 1 (keypad 3 gives 2 + 1 =
    // 3) and keypad 0 stands in the table.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return engine::digitKey(code - SDLK_KP_1 + 1);
    for (const auto& [named, key] : kNamedKeys)
        if (named == code) return key;
    return std::nullopt;
}

void handleKey(const SDL_KeyboardEvent& event) {
    engine::Keyboard& keyboard = Director::get().keyboard();
    const bool isDown = event.type == SDL_KEYDOWN;
    // Comes before the check for repeats, so that holding Backspace goes on deleting.
    if (isDown && event.keysym.sym == SDLK_BACKSPACE) keyboard.deleteBackward();

    const auto key = remoteKeyOf(event.keysym.sym);
    // A held key sends repeated downs; dropping them leaves one press for each release.
    if (!key || event.repeat) return;
    isDown ? keyboard.press(*key) : keyboard.release(*key);
}

void handleWindowChange(const SDL_WindowEvent& event) {
    Director& director = Director::get();
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: director.keyboard().releaseAll(); break;
    case SDL_WINDOWEVENT_MINIMIZED: game::Application::enterBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Focus also returns to a window that was not minimised, so the game resumes only if it
        // was suspended.
        if (director.isSuspended()) game::Application::enterForeground();
        break;
    }
}

} // namespace

void handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: Director::get().end(); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT: Director::get().keyboard().type(event.text.text); break;
    case SDL_WINDOWEVENT: handleWindowChange(event.window); break;
    }
}

void pumpEvents() {
    // Left on, an input method would take the keys that steer the game.
    const bool isTyping = Director::get().keyboard().isTyping();
    // Compared with SDL's own state, so that text input is started or stopped only on a change and
    // not on every pass.
    if (isTyping != (SDL_IsTextInputActive() == SDL_TRUE)) isTyping ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) handleEvent(event);
}

} // namespace shell
