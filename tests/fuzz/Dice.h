#pragma once

#include <iterator>
#include <random>

namespace fuzz {

/// The random choices of one case. Equal seeds choose alike with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : random(seed) {}

    unsigned roll() { return random(); }
    /// 0 to `count` - 1; 0 when there is nothing to choose from.
    std::size_t below(std::size_t count) { return count == 0 ? 0 : random() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    template <class Items>
    auto& pick(Items& items) {
        return *std::next(std::begin(items), below(std::size(items)));
    }

private:
    std::mt19937 random;
};

} // namespace fuzz
