#pragma once

#include <rapidjson/document.h>

#include <string>

namespace server {

/// Parses JSON from outside, whatever it holds. After a fault `document` is left as it was.
rapidjson::ParseResult parseJson(const std::string& text, rapidjson::Document& document);

} // namespace server
