/*
 * Builds JSON from the inside out: each `Json` holds finished text, and arrays and objects paste
 * in the text of their parts without parsing it again. RapidJSON's writer adds quotes, escapes and
 * commas.
 */
#include "server/protocol/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace server {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

template <typename Write>
std::string written(Write write) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

void nest(Writer& writer, const Json& value) {
    // The type does not shape the output, so numbers and strings may pass as objects too. The
    // writer cares about it only where a key is due, and here a value always is.
    writer.RawValue(value.text().data(), value.text().size(), rapidjson::kObjectType);
}

} // namespace

Json::Json(std::int64_t number) : json(std::to_string(number)) {}

Json::Json(const std::string& text)
    : json(
          written([&](Writer& writer) { writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size())); })) {
}

Json Json::array(const std::vector<Json>& elements) {
    return verbatim(written([&](Writer& writer) {
        writer.StartArray();
        for (const Json& element : elements) nest(writer, element);
        writer.EndArray();
    }));
}

Json Json::object(const Members& members) {
    return verbatim(written([&](Writer& writer) {
        writer.StartObject();
        // Members keep the order given, and repeated keys are not looked for.
        for (const auto& [key, value] : members) {
            writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
            nest(writer, value);
        }
        writer.EndObject();
    }));
}

Json Json::verbatim(std::string json) {
    Json value;
    value.json = std::move(json);
    return value;
}

} // namespace server
