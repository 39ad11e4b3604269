#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class Wrap { Anywhere, AfterCommas };

/// UTF-8 text in one font, anchored at its centre by default. Its size is that of its text, unless it has a line width.
class Label : public Node {
public:
    explicit Label(Ref<Font> font, std::string_view text = {});

    const std::string& getText() const { return text; }
    /// Costs nothing when the text is unchanged.
    void setText(std::string_view value);
    void setNumber(long long value) { setText(std::to_string(value)); }

    /// Wraps at this width, between Chinese characters or at spaces, and makes it the label's width; 0 never wraps.
    Label* setLineWidth(float width, Wrap where = Wrap::Anywhere);
    /// How lines stand within the label's width; left by default.
    Label* setAlignment(Align value);
    /// Makes the label this tall with the text at its top; 0 follows the text.
    Label* setFixedHeight(float height);
    /// Tints the first place where these words stand in the text, wherever the lines break.
    Label* setAccent(std::string_view words, Color tint);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Letter {
        Texture* texture; // the font owns it
        Patch patch;
        bool isAccented;
    };

    void layOut();

    Ref<Font> font;
    std::string text;
    std::string accentWords;
    Color accentTint;
    float lineWidth = 0;
    float fixedHeight = 0;
    Wrap wrap = Wrap::Anywhere;
    Align alignment = Align::Left;
    std::vector<Letter> letters;
};

} // namespace engine
