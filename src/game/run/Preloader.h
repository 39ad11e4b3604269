#pragma once

#include <deque>
#include <string>

namespace game {

/// Reads ahead, a file at a time, what a run would otherwise first need in the middle of a frame.
class Preloader {
public:
    /// Lists the files for the run that is set up.
    Preloader();

    void loadNext();

private:
    std::deque<std::string> files;
};

} // namespace game
