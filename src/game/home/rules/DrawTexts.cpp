/*
 * Formats the texts of the draw screen from its items, times and winner lists.
 */
#include "game/home/rules/DrawTexts.h"

#include "game/foundation/StringUtil.h"
#include "game/home/treasure/TreasureScene.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {

std::string nameWithCount(const WheelItem& item) {
    return fmt::format("{}x{}", item.name, item.number);
}

std::string waitingText(int seconds) {
    // 3725 seconds read as 1 hour and 2 minutes; the odd 5 seconds are dropped.
    return fmt::format("还剩{}小时{}分钟免费", seconds / 3600, seconds % 3600 / 60);
}

std::string marqueeText() {
    constexpr std::size_t kEntries = 5;

    const auto& winners = TreasureScene::playerPropDescVector;
    const auto& prizes = TreasureScene::playerPropDescVector1;
    std::string text;
    // Seven winners start at index 2. The min keeps the unsigned difference from wrapping when
    // there are fewer than five.
    for (std::size_t i = winners.size() - std::min(winners.size(), kEntries); i < winners.size(); ++i)
        text += fmt::format("{}抽奖获得{}       ", winners[i], prizes[i]);
    return text;
}

std::string textWrap(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t used = 0;
    for (const std::string& character : StringUtil::parseUTF8(text)) {
        // The check on `used` spares a character wider than the line an empty line before it.
        if (used > 0 && used + character.size() > width) {
            lines += '\n';
            used = 0;
        }
        lines += character;
        used += character.size();
    }
    // At width 6, two characters of three bytes fill the line and bring the second break.
    return lines + (used == width ? "\n\n" : "\n");
}

} // namespace game
