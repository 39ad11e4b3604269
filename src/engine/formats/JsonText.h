#pragma once

#include <rapidjson/document.h>

#include <string>

namespace engine {

/// Parses JSON from outside, whatever it holds. What does not parse gives a null value with a parse error.
rapidjson::Document parseJson(const std::string& text);

} // namespace engine
