#pragma once

#include "fuzz/Dice.h"

#include <string>

// Each function returns its input with a little damage. Those that know a format mostly keep its syntax whole, so that
// the damage gets past the parser to the code that believes the values.

namespace fuzz {

/// A number at or beyond the edge of some type, or just outside a small table.
std::string absurdNumber(Dice& dice);
/// Empty, huge, not UTF-8, or meaningful to a formatter, a path or SQL.
std::string absurdText(Dice& dice);

bool isJson(const std::string& text);

/// Flips, drops, repeats or cuts off bytes.
std::string mutateBytes(std::string bytes, Dice& dice);
/// Replaces some of the numbers in any text.
std::string mutateNumbers(std::string text, Dice& dice);
std::string mutateJson(const std::string& json, Dice& dice);
std::string mutateXml(const std::string& xml, Dice& dice);
/// `name=value` fields joined by `&`; a value may be JSON.
std::string mutateForm(const std::string& form, Dice& dice);
/// Chooses by what the contents look like: one of the above, or a picture with a forged header.
std::string mutateFile(const std::string& bytes, Dice& dice);

} // namespace fuzz
