#pragma once

#include "bake/art/Declaration.h"

namespace bake {

/// SVG for a `<place>` element of `host`, drawn with `density` pixels for each of the host's units.
std::string svgOfPlacement(pugi::xml_node place, const Declaration& host, const Catalog& catalog, double density);

/// The declaration of a resource. Fails unless it is declared by one of the given elements.
const Declaration& findDeclaration(const Catalog& catalog, const std::string& resource,
                                   std::initializer_list<std::string_view> elements);

} // namespace bake
