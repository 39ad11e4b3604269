#pragma once

#include "bake/art/picture/Image.h"

namespace bake {

class Catalog;

struct SheetOptions {
    std::string skin;
    std::string animation; ///< if given, only this one, in larger frames
};

/// A contact sheet for artists: each animation of a rig as a row of frames, with its box and origin marked.
Image drawSheet(const Catalog& catalog, const std::string& resource, const SheetOptions& options);

} // namespace bake
