#pragma once

#include "bake/levels/Course.h"

#include <filesystem>

namespace bake::levels {

/// Which part of a level to draw.
struct PreviewOptions {
    int firstColumn = 0;
    int columns = 0;          ///< 0 for all the rest
    bool showsUnseen = false; ///< the collision tiles and the emitters
};

/// Draws a course with the baked pictures of its scenery, in strips with a ruler of columns, as a PNG file.
void drawPreview(const Course& course, const PreviewOptions& options, const std::filesystem::path& resources,
                 const std::filesystem::path& file);

} // namespace bake::levels
