/*
 * Gives the results screens their common sounds and pictures. A sound can be played at once with
 * playEffect or placed inside an action sequence with cue, which ends in the same function and so
 * also writes the log.
 */
#include "game/setup/results/ResultParts.h"

#include "engine/core/Log.h"
#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/setup/Dial.h"

namespace game {

int playEffect(ResultSound sound) {
    constexpr std::array kFiles{"music/sfx_ui_scorebar.ogg", "music/sfx_ui_unlock.ogg", "music/sfx_ui_sappear.ogg",
                                "music/sfx_ui_sfly.ogg",     "music/sfx_ui_sget.ogg",   "music/sfx_ui_newitem.ogg"};
    const int id = static_cast<int>(sound);
    log("effect id:{}", id);
    // Ids start at 1 and the array at 0: NewItem, id 6, plays kFiles[5]. The files must stay in
    // the order of the enum.
    return Globe::playEffect(kFiles[id - 1]);
}

ActionPtr cue(ResultSound sound) {
    // Nothing sounds when cue is called; the sound plays when the running sequence reaches this
    // action.
    return call([sound] { playEffect(sound); });
}

Node* addResultBackground(Node* screen) {
    constexpr std::string_view kPicture = "resultScene/bg.png";
    // Comes before addSprite, so the picture has been loaded this way by the time the sprite asks
    // for it.
    loadInFullColor(kPicture);
    return addSprite(screen, kPicture, {.anchor = anchor::kBottomLeft});
}

Node* addContinueHint(Node* screen) {
    return addSprite(screen, "globe/bottomTip2.png",
                     {.at = {kScreenSize.width - 40, 20}, .z = 100, .anchor = anchor::kBottomRight, .visible = false});
}

} // namespace game
