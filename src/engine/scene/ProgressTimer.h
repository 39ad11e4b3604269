#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture of which only a percentage is shown. Anchored at its centre by default.
class ProgressTimer : public Node {
public:
    enum class Kind {
        Bar,            ///< fills from the left
        Radial,         ///< fills clockwise from twelve o'clock
        RadialReversed, ///< fills anticlockwise from twelve o'clock
    };

    ProgressTimer(std::string_view file, Kind kind);

    /// Clamped to 0 .. 100; not-a-number counts as 0.
    void setPercentage(float value);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawSector(Renderer& renderer, const DrawState& state) const;

    Ref<Texture> texture;
    Kind kind;
    float percentage = 0;
};

} // namespace engine
