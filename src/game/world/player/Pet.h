#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

namespace engine {
class Skeleton;
}

namespace game {

/// The entries of a row of `Pet::reward` that a run reads.
enum PetRunBonus { kPetCoinBonus = 0, kPetDashBonus = 1, kPetMagnetBonus = 2 };

/// The pet that follows a heroine. Its statics are the pets' share of the profile.
class Pet : public Node {
public:
    static constexpr Grid<std::string_view, kCharacterCount, 2> petName{
        {{"tangli", "糖栗"}, {"xiaorong", "小绒"}, {"xiaohe", "小禾"}, {"keke", "可可"}, {"dongdong", "咚咚"}}};
    static constexpr Grid<std::string_view, kCharacterCount, 2> skillDes{{{"空中吃金币加分40%!", "冲刺距离增加20%!"},
                                                                          {"空中吃金币加分40%!", "吸铁石时间+3秒!"},
                                                                          {"最终得分+30%!", "最终金币+20%!"},
                                                                          {"攻击带有磁铁效果!", "最终得分+30%!"},
                                                                          {"拯救角色2次!", "最终得分+30%!"}}};
    static constexpr auto actionName =
        filledWith<kCharacterCount>(std::array<std::string_view, 2>{"paobu", "tuozhuai"});
    static inline PerCharacter<bool> isHasPet{};
    static inline Grid<float, kCharacterCount, 5> reward{};
    static inline Grid<int, kCharacterCount, 2> rescuePlayerNum{{{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 2}}};
    static inline Grid<int, kCharacterCount, 2> petNeedFragment{{{3, 3}, {0, 5}, {0, 6}, {0, 6}, {0, 5}}};
    /// By `PetScene::petIndex`; the last row is for no pet.
    static constexpr Grid<float, 11, 8> petBonus{{{30},
                                                  {0, 10},
                                                  {0, 0, 0.15f},
                                                  {0, 0, 0, 10},
                                                  {0, 0, 0, 0, 0.1f},
                                                  {0, 0, 0, 0, 0, 0.1f},
                                                  {0, 0, 0, 0, 0, 0, 0.2f},
                                                  {0, 0, 0, 0, 0, 0, 0, 0.15f},
                                                  {0, 0, 0, 5, 0.05f},
                                                  {0, 0, 0, 0, 0, 0, 0.1f, 0.08f},
                                                  {}}};

    explicit Pet(int type);

    /// It is unseen until the run begins.
    void appear();
    /// One frame beside the heroine, whose feet are at this point.
    void update(Vec2 feet);
    /// Spends one of its rescues, hovering at this point.
    void rescue(Vec2 point);
    /// Runs off, once its rescues are spent.
    void leave();

    Rect getRect() const;
    void runFadeAction(float x, float y);

private:
    int type;
    Skeleton* skeleton;
    int petOrbit = 0;
};

} // namespace game
