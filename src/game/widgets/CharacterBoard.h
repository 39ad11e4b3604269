#pragma once

#include "engine/scene/Sprite.h"
#include "game/foundation/Types.h"

namespace engine {
class Label;
}

namespace game {

/// A heroine's level, her four attributes with their stars, and her skills.
class CharacterBoard : public Sprite {
public:
    static constexpr std::string_view kBackground = "talentScene/ui/attributeBg.png";
    static constexpr Vec2 kOnStage{400, 400};
    /// The fourth icon, after her own three skills.
    static constexpr int kPetSkill = 3;

    /// Where the stars and the value of an attribute on the left begin.
    struct Columns {
        float firstStar;
        float value;
    };

    explicit CharacterBoard(int character, Columns columns = {.firstStar = 90, .value = 200});

    static std::string skillIcon(int character, int skill, bool isLit);

    /// Shows the profile's present values. A locked heroine shows what she can reach, and no skills.
    void refresh(bool isUnlocked);

protected:
    /// Values are written a little small, to clear the next column and the frame.
    static constexpr float kValueScale = 0.9f;
    static constexpr std::string_view kUnlitStar = "talentScene/elements/xing1.png";

    struct AttributeRow {
        Label* value = nullptr;
        std::vector<Sprite*> stars;
    };

    static std::string valueText(int kind, int litStars);
    void refreshSkills();

    const int character;
    Sprite* levelBar = nullptr;
    std::array<AttributeRow, 4> attributes;
    std::array<Sprite*, 4> skills{};

private:
    void addHeading();
    void addAttribute(int kind, Columns columns);
    void addSkills();

    Label* level = nullptr;
};

} // namespace game
