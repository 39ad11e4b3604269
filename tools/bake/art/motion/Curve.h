#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace bake {

/// The keys of one line of an animation: a value for every moment.
class Curve {
public:
    /// Up to three channels move together (x and y; red, green and blue).
    using Value = std::array<double, 3>;
    using Easing = double (*)(double);

    struct Context {
        double frames = 1;
        Value rest{};
        std::function<Value(const std::string&)> parse;
        bool isFlipBook = false; ///< the values are names, each held until the next
        size_t rank = 0;         ///< of the part among those the line names
    };

    Curve(std::span<const std::string> words, const Context& context);

    Value at(double frame) const;

private:
    enum class Shape { Keys, Wave, Spin };

    struct Key {
        double time = 0; ///< share of a cycle
        Value value{};
        Easing easing = nullptr; ///< of the move that ends here
    };

    void readOption(const std::string& word, const Context& context);
    void readKeys(std::span<const std::string> words, const Context& context);
    Value keyedAt(double time) const;

    Shape shape = Shape::Keys;
    std::vector<Key> keys;
    Value amount{};
    Value centre;
    double frames;
    double cycles = 1;
    double phase = 0;
};

} // namespace bake
