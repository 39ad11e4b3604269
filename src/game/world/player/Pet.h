#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

namespace game {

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
    static inline PerCharacter<bool> isHasPet{};
    static inline Grid<float, kCharacterCount, 5> reward{};
    static inline Grid<int, kCharacterCount, 2> rescuePlayerNum{{{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 2}}};
    static inline Grid<int, kCharacterCount, 2> petNeedFragment{{{3, 3}, {0, 5}, {0, 6}, {0, 6}, {0, 5}}};
};

} // namespace game
