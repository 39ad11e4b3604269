/*
 * Builds the credits as two parallel text columns on one node and moves that node upwards over a
 * darkened background. The owner calls `roll` once a frame until it returns false or the player
 * breaks off, and then calls `end` once, after which the node fades and removes itself.
 */
#include "game/home/settings/Credits.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kRollHeight = 1900;

struct Line {
    std::string_view role;
    std::string_view name;
};

constexpr auto kLines = std::to_array<Line>({
    {"游戏", "晶灵跑酷 Crystal Runner"},
    {"制作", "Crystal Runner 项目的贡献者"},
    {},
    {"画面与声音", "SDL2, OpenGL ES"},
    {"", "SDL2_image, SDL2_ttf, SDL2_mixer"},
    {"字体", "文泉驿微米黑"},
    {"网络", "libcurl, cpp-httplib, OpenSSL"},
    {"数据", "SQLite, RapidJSON, pugixml, zlib"},
    {"基础库", "{fmt}, CLI11"},
    {"资源制作", "librsvg, Cairo, Pango"},
    {"", "libpng, libjpeg, libsndfile"},
    {"测试", "GoogleTest, Google Benchmark"},
    {},
    {"特别感谢", "一路奔跑的你"},
});

/// One field of every line, each on a line of its own.
std::string columnOf(std::string_view Line::*field) {
    // Empty fields still add a line break. Without it the roles and the names would no longer
    // stand on matching rows.
    std::string column;
    for (const Line& line : kLines) column += fmt::format("{}\n", line.*field);
    return column;
}

} // namespace

Credits::Credits() : blackness(addColorLayer(this, kBlack, {.opacity = 0, .cascade = true})), text(addNode(this)) {
    addSprite(blackness, "globe/nightSky.jpg", {.at = kScreenCentre});
    blackness->runAction(fadeIn(kFadeSeconds));
    addSprite(text, "setScene/aboutTitle.png", {.at = {640, -200}});
    addLabel(text, fonts::wb(), columnOf(&Line::role),
             {.at = {540, -550}, .anchor = anchor::kTopLeft, .color = kYellow});
    addLabel(text, fonts::wb(), columnOf(&Line::name), {.at = {690, -550}, .anchor = anchor::kTopLeft});
}

bool Credits::roll() {
    // The step is one unit a call, whatever the frame took. At 1900 the result is still true; at
    // 1901 it is false.
    text->setPositionY(text->getPositionY() + 1);
    return text->getPositionY() <= kRollHeight;
}

void Credits::end() {
    text->setVisible(false);
    blackness->stopAllActions(); // it may still be fading in
    // Removal comes last in the sequence, so the node outlives its fade.
    blackness->runAction(sequence(fadeOut(kFadeSeconds), call([this] { removeFromParent(); })));
}

} // namespace game
