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
    static constexpr Vec2 kOnStage{400, 400};

    explicit CharacterBoard(int character);

    /// Shows the profile's present values. A locked heroine shows what she can reach, and no skills.
    void refresh(bool isUnlocked);

private:
    struct AttributeRow {
        Label* value = nullptr;
        std::vector<Sprite*> stars;
    };

    void addHeading();
    void addAttribute(int kind);
    void addSkills();
    std::string skillPicture(int skill) const;

    int character;
    Label* level = nullptr;
    Sprite* levelBar = nullptr;
    std::array<AttributeRow, 4> attributes;
    std::array<Sprite*, 4> skills{};
};

} // namespace game
