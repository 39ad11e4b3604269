#pragma once

#include <map>
#include <string>
#include <variant>

namespace bake::levels {

/// A number, or a word: the name of a pattern, a layer, a move or a file.
using Value = std::variant<double, std::string>;
using Variables = std::map<std::string, Value>;

/// Works out an argument. Quoted text and a lone name that is no variable are words; the rest is arithmetic.
Value evaluate(const std::string& text, const Variables& variables);

double asNumber(const Value& value);
int asWhole(const Value& value);
std::string asWord(const Value& value);

} // namespace bake::levels
