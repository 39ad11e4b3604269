#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/foundation/Types.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace game {

/// The values of `Globe::version` that the game tells apart.
enum Edition : int {
    kStandardEdition = 0,
    kDirectLoginEdition = 1, ///< logs in without the platform and starts on the title
    kSingleAwardEdition = 2, ///< offers the calendar only on the first visit to the title
    kShopEdition = 4,        ///< sells the other heroines; no videos
};

/// The process-wide settings, and the small helpers that every folder uses.
class Globe {
public:
    Globe() = delete;

    static inline int version = kStandardEdition;
    static inline bool isLowEnd = false;
    static inline bool isSkipFrame = false;
    static inline bool isMp3 = false;
    static inline bool isPlaySound = true;
    static inline bool isPlayVideo = true;
    static inline int platformId = -100;
    /// The current character, 0 to 4.
    static inline int playerType = 0;

    static constexpr float currentFrame = 60;
    static constexpr float maxFrame = 60;
    static constexpr int gameFrame = 0;

    /// The id of a sound that was not played. Stopping it stops nothing.
    static constexpr int kNoSound = -100;

    static std::string intToString(int value);
    /// The leading number of the text; 0 if there is none.
    static int stringToInt(std::string_view text);
    /// Each value followed by a comma.
    static std::string intArrayToString(std::span<const int> values);
    static std::string ws2s(const std::wstring& text);
    static std::wstring s2ws(const std::string& text);

    /// Seeds the generator from the engine's clock.
    static void seedRandom();
    /// 0 to `bound` - 1; 0, without drawing a number, when `bound` is 0.
    static int getRandom(int bound);

    /// The direction from `to` back to `from` in anticlockwise degrees, -90 to 270; 0 for equal points.
    static float getAngle(Vec2 from, Vec2 to);
    static float abs(float value) { return value >= 0 ? value : -value; }
    static bool rectContainsTiles(const Rect& rect, Vec2 point) { return rect.contains(point); }
    /// As `rectContainsTiles`, with a click when the point is inside.
    static bool rectContainsPoint(const Rect& rect, Vec2 point);
    static ActionPtr moveForBeser(Vec2 control1, Vec2 control2, Vec2 end, float seconds);
    static long getCurrentTime() { return 0; }

    /// A TrueType label with a black outline `stroke` pixels wide.
    static Ref<Label> addTextByStroke(std::string_view text, std::string_view font, int size, Color color,
                                      float stroke);

    /// With sound off the music is started paused, so that switching sound on plays it.
    static void playBgSound(std::string_view file, bool loop = true);
    /// Returns the sound's id, or `kNoSound` with sound off or for a voice that was never recorded.
    static int playEffect(std::string_view file, bool loop = false);
    static void pauseSound();
    static void setSound(bool on);
    static void closeBgSound();
};

/// The sounds that every menu shares.
namespace sound {
constexpr std::string_view kSelect = "music/sfx_ui_select.ogg";
constexpr std::string_view kClick = "music/sfx_ui_click.ogg";
constexpr std::string_view kCancel = "music/sfx_ui_cancel.ogg";
constexpr std::string_view kMenuMusic = "music/bgm_ambience_0.ogg";
} // namespace sound

} // namespace game
