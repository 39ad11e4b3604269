#pragma once

#include "engine/scene/Layer.h"
#include "game/foundation/RemoteKey.h"
#include "game/foundation/Types.h"

#include <initializer_list>

namespace engine {
class Label;
}

namespace game {

enum class Transition { Plain, Fade };

/// The base of every screen and panel: the remote's keys as a mask to poll, overlays, the tips panel and the top bar.
///
/// A screen builds itself in its constructor and is made by its static `create()`. It gets keys and `onFrame` once it
/// has called `startInput`, usually from `onEntered`, which runs when its entry transition has ended. Each frame it
/// asks `isKeyPressed` for the keys it handles and then calls `keyReset`, so that a held key acts once.
class MyScene : public Layer {
public:
    /// True from any key's press until any key's release.
    static inline bool isKeyDown = false;

    /// The labels of the top bar built last: the name in its two fonts, and coins, star diamonds and magic stones.
    static inline Weak<Label> showName;
    static inline Weak<Label> showName1;
    static inline std::array<Weak<Label>, 3> topItemInfoStringVector;

    /// Shows the profile's present counts on the top bar, if there is one.
    static void refreshTopCounters();
    /// Shows the nickname on the top bar, if there is one, in the font that `NameScene::showFontType` chooses.
    static void refreshTopName();

    /// Empties the texture and armature caches and replaces the running scene by a new `Screen`.
    template <class Screen>
    static void showScene(Transition transition = Transition::Plain) {
        emptyCaches();
        replaceScene(Screen::create(), transition);
    }

    /// Sends a comma-terminated command to the shell and returns its answer.
    static std::string callJava(std::string_view command);
    static Ref<ColorLayer> creatLayerColor(float width, float height, float opacity);

    /// Whether all these keys are held; a yes consumes the press. Always no under an overlay and once closing.
    bool isKeyPressed(RemoteKey keys);
    /// Whether one of these keys is held, asked in their order.
    bool isAnyKeyPressed(std::initializer_list<RemoteKey> keys);
    /// Forgets every held key if a press was consumed.
    void keyReset();

    /// Adds a panel over this screen and hands it the keys and the per-frame update until it closes.
    void openOverlay(const Ref<MyScene>& overlay);
    void setFatherScreen(MyScene* opener) { fatherScreen = opener; }

protected:
    static constexpr int kOverlayZ = 200;

    MyScene() = default;

    /// Starts the keys, with none held, and the per-frame update.
    void startInput();

    /// The dimmed screen and the pop-up frame, its middle stretched `width` times. Returns the frame, whose children
    /// count from the screen's centre.
    Layer* addTipsBg(float width);
    /// The dimmed screen and an empty frame that pops in after a moment; children count from the screen's centre.
    Layer* addPopUp(int dimOpacity = 200);
    /// The hint on Ok and Back in the screen's corner, on either kind of frame; hidden until the panel takes keys.
    static Node* addKeyHint(Node* frame);
    /// The same in the left corner, clear of a run's buttons.
    static Node* addKeyHintOverRun(Node* frame);
    /// Fades the dimming out and shrinks the frame away. The panel is closing from now on.
    void removeTipsBg(Node* frame);
    /// The same for a panel that has more to show, and so keeps its keys.
    void shrinkTipsBg(Node* frame);

    /// For a panel with a closing animation of its own: it takes no more keys.
    void beginClosing() { closing = true; }
    bool isClosing() const { return closing; }
    /// Call each frame: once the panel is closing, `frame` is still and no key is held, closes the overlay and says so.
    bool closeWhenDone(const Node* frame);
    /// Gives the update and the keys back to the opener and leaves the scene, at once.
    void closeOverlay();

    /// Builds the stage background with the top bar, and asks the server for what the bar shows.
    void addPublicBg();

    void onKeyPressed(Key key) override;
    void onKeyReleased(Key key) override;

    Weak<MyScene> fatherScreen;
    /// The dimming layer that `removeTipsBg` fades.
    Weak<ColorLayer> tipsBg;

private:
    static void emptyCaches();
    static void replaceScene(Ref<MyScene> screen, Transition transition);
    Layer* addDimmedFrame(int dimOpacity);

    int keyMask = 0;
    bool isKeyConsumed = false;
    bool areKeysOn = true;
    bool closing = false;
};

} // namespace game
