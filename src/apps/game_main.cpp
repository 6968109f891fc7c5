/*
 * Plays one session in a window; without options from the command line it ends at once with status
 * 0, and after an exception with 1.
 */
#include <cstdio>

#include "engine/platform/window.h"
#include "launch/window_loop.h"

int main(int argc, char** argv) try {
    if (const auto options = launch::parseOptions(launch::Program::Game, argc, argv)) {
        engine::requireDisplay();  // before the sound device and the first scene
        launch::Session session(launch::Program::Game, *options);
        launch::playInWindow(session);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "vantorel: %s\n", error.what());
    return 1;
}
