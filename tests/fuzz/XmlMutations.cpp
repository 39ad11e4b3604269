#include "fuzz/Mutations.h"

#include <pugixml.hpp>

#include <map>
#include <sstream>
#include <vector>

namespace fuzz {
namespace {

using Elements = std::vector<pugi::xml_node>;
using ElementsByTag = std::map<std::string, Elements>;

/// What a map says of its tile pictures is for the editor alone.
void gather(pugi::xml_node parent, ElementsByTag& found) {
    for (const auto child : parent.children()) {
        if (child.type() != pugi::node_element || child.name() == std::string_view("tileset")) continue;
        found[child.name()].push_back(child);
        gather(child, found);
    }
}

std::string absurdValue(Dice& dice) {
    return dice.oneIn(5) ? absurdText(dice) : absurdNumber(dice);
}

void mutateValue(pugi::xml_node element, const Elements& peers, Dice& dice) {
    const std::vector<pugi::xml_attribute> attributes(element.attributes_begin(), element.attributes_end());
    if (attributes.empty()) {
        element.text() = absurdValue(dice).c_str();
        return;
    }
    pugi::xml_attribute attribute = dice.pick(attributes);
    // Another element's name turns a map's coins into crabs.
    const bool isName = attribute.name() == std::string_view("name");
    const std::string value = isName ? dice.pick(peers).attribute("name").value() : absurdValue(dice);
    attribute = value.c_str();
}

/// Picks a tag first, so that a common one draws no more fire than a rare one.
void edit(pugi::xml_document& document, Dice& dice) {
    ElementsByTag found;
    gather(document, found);
    if (found.empty()) return;
    const Elements& peers = dice.pick(found).second;
    const pugi::xml_node element = dice.pick(peers);
    switch (dice.below(8)) {
    case 0: element.parent().remove_child(element); break;
    case 1: element.parent().insert_copy_after(element, element); break;
    default:
        for (std::size_t i = 0; i <= std::min<std::size_t>(peers.size() / 2, 30); ++i)
            mutateValue(dice.pick(peers), peers, dice);
    }
}

} // namespace

std::string mutateXml(const std::string& xml, Dice& dice) {
    pugi::xml_document document;
    if (!document.load_string(xml.c_str())) return mutateBytes(xml, dice);
    for (std::size_t edits = 1 + dice.below(3); edits > 0; --edits) edit(document, dice);
    std::ostringstream text;
    document.save(text);
    return text.str();
}

} // namespace fuzz
