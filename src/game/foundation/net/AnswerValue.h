#pragma once

#include <rapidjson/fwd.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The numbers that the game can use in some place, both ends included.
struct Bounds {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
};

constexpr Bounds kNotNegative{.least = 0};
/// For what the game counts on from: more than any play reaches, and far enough from where an int ends.
constexpr Bounds kCountable{0, 1'000'000'000};

/// A place in an answer of the server, safe to read whatever was sent. What is missing reads as 0 or empty.
/// What has the wrong type or is out of bounds reads as nothing, and the log names its key but never its value.
class AnswerValue {
public:
    static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

    /// The document must outlive every value taken from it.
    explicit AnswerValue(const rapidjson::Value& root) : value(&root) {}

    AnswerValue operator[](const char* key) const;
    AnswerValue at(std::size_t index) const;
    /// The elements of an array, as far as there is room for them.
    std::vector<AnswerValue> elements(std::size_t room = kAll) const;

    bool isPresent() const { return value != nullptr; }
    bool isObject() const;

    std::optional<int> integer(Bounds bounds = {}) const;
    std::optional<float> real(Bounds bounds = {}) const;
    std::optional<bool> flag() const;
    /// Always UTF-8, and no longer than a screen could show.
    std::optional<std::string> text() const;

    /// These leave `target` alone when the value cannot be taken.
    void readInto(int& target, Bounds bounds = {}) const { target = integer(bounds).value_or(target); }
    void readInto(std::string& target) const { target = text().value_or(target); }

    /// Logs that the value is not taken.
    std::nullopt_t refuse(std::string_view reason) const;

private:
    AnswerValue(const rapidjson::Value* value, std::string_view key) : value(value), key(key) {}

    const rapidjson::Value* value;
    std::string_view key;
};

} // namespace game
