#pragma once

#include "bake/core/Files.h"

#include <pugixml.hpp>

#include <memory>

namespace bake {

/// Reads an XML source and carries out its expressions, includes, macros, conditions and loops.
/// An include that is not found beside the including file is looked for in `library`.
std::shared_ptr<pugi::xml_document> expandTemplate(const fs::path& source, const fs::path& library);

} // namespace bake
