/*
 * Passes the command line on and returns the game's exit status.
 */
#include "shell/desktop/WindowedGame.h"

int main(int argc, char** argv) {
    return shell::runInWindow(argc, argv);
}
