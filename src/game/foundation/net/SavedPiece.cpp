/*
 * Converts a piece of the saved game to JSON and back. A piece holds pointers to the game's own
 * variables, so toJson reads their current values and restore writes straight into them. The type
 * of each cell selects the `write` or `read` overload, through std::visit. A value that cannot be
 * taken leaves its cell as it was.
 */
#include "game/foundation/net/SavedPiece.h"

#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace game {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void write(Writer& writer, int value) {
    writer.Int(value);
}

void write(Writer& writer, bool value) {
    writer.Bool(value);
}

void write(Writer& writer, const std::string& value) {
    writer.String(value.c_str());
}

void write(Writer& writer, float value) {
    // Six digits, so that 0.3 is written 0.3. JSON has no word for a value that is not finite.
    const std::string digits = fmt::format("{:g}", std::isfinite(value) ? double{value} : 0);
    writer.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
}

void read(const AnswerValue& value, Bounds bounds, int& cell) {
    value.readInto(cell, bounds);
}

// The flag is checked as 0 or 1: with bounds from 1 to 1, false is refused and the cell keeps its
// value.
void read(const AnswerValue& value, Bounds bounds, bool& cell) {
    const bool flag = value.flag().value_or(cell);
    if (int{flag} < bounds.least || int{flag} > bounds.most)
        value.refuse("is out of bounds");
    else
        cell = flag;
}

void read(const AnswerValue& value, Bounds bounds, float& cell) {
    cell = value.real(bounds).value_or(cell);
}

// Bounds are numbers and have no meaning for text, so they are ignored.
void read(const AnswerValue& value, Bounds, std::string& cell) {
    value.readInto(cell);
}

bool isEmptyText(const SavedPiece::Cell& cell) {
    const auto* text = std::get_if<std::string*>(&cell);
    return text && (*text)->empty();
}

} // namespace

// Several cells become an array and a single one stands bare: {"type":8,"k":[1,2]} against
// {"type":8,"k":1}. If the first cell is an empty text, the key is left out altogether.
std::string SavedPiece::toJson() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("type");
    writer.Int(static_cast<int>(type));
    if (!cells.empty() && !isEmptyText(cells.front())) {
        writer.Key(key);
        if (cells.size() > 1) writer.StartArray();
        for (const Cell& cell : cells) std::visit([&](const auto* value) { write(writer, *value); }, cell);
        if (cells.size() > 1) writer.EndArray();
    }
    writer.EndObject();
    return buffer.GetString();
}

// At most as many elements are taken as there are cells, so a longer array cannot run past them. A
// shorter one leaves the remaining cells untouched.
void SavedPiece::restore(const AnswerValue& value) const {
    const auto values = cells.size() > 1 ? value.elements(cells.size()) : std::vector{value};
    for (std::size_t i = 0; i < values.size(); ++i)
        std::visit([&](auto* cell) { read(values[i], boundsOf(i), *cell); }, cells[i]);
}

} // namespace game
