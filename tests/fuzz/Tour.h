#pragma once

#include "fuzz/Dice.h"
#include "shell/desktop/Options.h"
#include "support/TempFolder.h"

// Playing the launched game far enough that damaged data gets used. All of it stops on the error screen.

namespace fuzz {

/// A game on the baked resources that keeps its data in `folder`.
shell::Options optionsIn(const TempFolder& folder);
/// Stores one of the journeys' profiles on the server.
void storeProfile(const std::string& name);
/// Launches some edition and goes through the title to the main menu, which fetches the whole profile.
void launchToMainMenu(Dice& dice);

/// Opens that many screens and presses keys at random in each.
void visitScreens(int count, Dice& dice);
/// Plays a part of the run that has been set up.
void playRun(int frames, Dice& dice);
/// Sets up some story level or endless run, plays a part of it, and goes through its results.
void playRunAndResults(Dice& dice);

/// Draws the present frame, small, with no display.
void drawFrame();

} // namespace fuzz
