#pragma once

#include "engine/core/Geometry.h"

#include <rapidjson/fwd.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// A value in a JSON resource. Asking it for what it is not throws, which `readFile` turns into the file's fault.
class Json {
public:
    using Error = std::runtime_error;

    /// Hands the file's root to `use`. False, after a fault, if the file is missing, is not JSON or makes `use` throw.
    static bool readFile(std::string_view file, const std::function<void(Json)>& use);

    bool has(const char* member) const;
    Json operator[](const char* member) const;
    std::vector<Json> items() const;
    Json item(size_t position) const;

    std::string text() const;
    bool flag() const;
    /// Small enough to be safe as an int or a coordinate.
    float number() const;
    /// A place in a list of `count` things.
    size_t index(size_t count) const;
    Vec2 point() const { return {item(0).number(), item(1).number()}; }
    /// Four numbers of an array, from the one at `first`.
    Rect rect(size_t first = 0) const;

private:
    Json(const rapidjson::Value& value, const char* name) : value(&value), name(name) {}
    void require(bool isSound, std::string_view expected) const;

    const rapidjson::Value* value;
    const char* name; ///< of the nearest member, for the fault
};

} // namespace engine
