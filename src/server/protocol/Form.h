#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace server {

/// The fields of a request body. The game encodes nothing, so nothing is decoded: "1e+06" and "100%" arrive as sent.
/// A field that is missing or not of the kind asked for throws a `Refusal`.
class Form {
public:
    static constexpr int kMax = std::numeric_limits<int>::max();

    /// Throws a `Refusal` unless the body is UTF-8 text without control characters.
    explicit Form(std::string_view body);

    const std::string& text(std::string_view key) const;
    /// A text of 1 to `maxBytes` bytes.
    const std::string& name(std::string_view key, std::size_t maxBytes) const;
    /// A whole number from 0 to `most`.
    int number(std::string_view key, int most = kMax) const;
    bool flag(std::string_view key) const;

    [[noreturn]] static void refuse(std::string_view key);

private:
    std::map<std::string, std::string, std::less<>> fields;
};

} // namespace server
