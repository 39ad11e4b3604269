#pragma once

union SDL_Event;

namespace shell {

/// Hands one event of the window to the game: keys, typed text, focus, minimising and closing.
void handleEvent(const SDL_Event& event);

/// Hands over every waiting event, and switches the system's text input on while a text field wants it.
void pumpEvents();

} // namespace shell
