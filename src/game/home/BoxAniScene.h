#pragma once

#include "game/foundation/MyScene.h"
#include "game/home/rules/Granted.h"

#include <vector>

namespace game {

class MyArmature;

/// The reward box: a chest that opens and shows what the opener has just granted. It grants nothing itself.
class BoxAniScene : public MyScene {
public:
    /// An empty box, to be filled by `setType` before its chest has opened.
    static Ref<BoxAniScene> create();
    /// A box with these rewards, each under the icon of its kind.
    static Ref<BoxAniScene> create(const std::vector<Reward>& rewards);
    BoxAniScene();

    void setType(std::vector<Ref<Node>> rewardIcons, const Granted& amounts);

protected:
    void onFrame(float seconds) override;

private:
    enum class Stage { Opening = 0, Showing = 1 };

    void showRewards();
    void shrinkAway();

    Stage stage = Stage::Opening;
    std::vector<Ref<Node>> icons;
    Granted granted;
    Node* dimming;
    MyArmature* chest;
};

} // namespace game
