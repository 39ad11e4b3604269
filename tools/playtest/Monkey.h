#pragma once

#include <random>

namespace playtest {

/// Presses and holds keys at random, and fails if that ever leaves the profile with less than nothing.
class Monkey {
public:
    explicit Monkey(unsigned seed) : random(seed) {}

    void play(int frames);

private:
    void act();

    std::mt19937 random;
};

} // namespace playtest
