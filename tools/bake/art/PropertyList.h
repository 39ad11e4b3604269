#pragma once

#include "bake/art/Declaration.h"

namespace bake {

/// The job of a `<plist>`: an XML property list.
Job planPropertyList(const Declaration& list);

/// The XML property list that an element's `key = value` lines and typed children describe.
std::string toPropertyList(pugi::xml_node source);

} // namespace bake
