#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, the top row first.
struct Image {
    struct Pixel {
        std::uint8_t r, g, b, a;
        bool operator==(const Pixel&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    /// Decodes the bytes of a PNG or JPEG file of at most 4096 pixels a side.
    static std::optional<Image> decode(std::string_view bytes);
    bool savePng(const std::string& path) const;

    Pixel at(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
};

} // namespace engine
