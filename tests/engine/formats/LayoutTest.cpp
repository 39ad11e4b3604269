/*
 * Bakes three pictures and a layout from an inline recipe, builds the widgets and checks their
 * places and looks. It then plays the animation while one target is moved sideways and another is
 * removed.
 */
#include "engine/formats/Layout.h"
#include "engine/scene/Button.h"
#include "support/Bakery.h"
#include "support/Stage.h"

using namespace engine;

namespace {

TEST(Layout, BuildsTaggedWidgetsAndAnimatesOnlyWhatItsLinesName) {
    const Bakery bakery(R"(<for n="2 4 6"><picture out="ui/{{n}}.png" size="{{n}}"/></for>
        <layout out="ui/hud.json" size="1280,720">
          <panel name="bar" tag="1" at="10,20" size="100,50">
            <button tag="2" at="5,6" scale="2" normal="ui/2.png" lit="ui/4.png" dimmed="ui/6.png"/>
          </panel>
          <image name="icon" tag="3" picture="ui/4.png" anchor="0,.5" visible="false"/>
          <animation name="drop" frames="10">bar,icon y linear 100 0</animation>
        </layout>)");
    Layout* layout = startScene()->addChild(make<Layout>("ui/hud.json"));
    Node* bar = layout->getChildByTag(1);
    auto* button = bar->getChildByTag<Button>(2);
    EXPECT_EQ(bar->getBoundingBox(), Rect(10, 20, 100, 50));
    // The 2 x 2 picture at scale 2 is 4 x 4, centred on (5, 6), so its corner is (3, 4).
    EXPECT_EQ(button->getBoundingBox(), Rect(3, 4, 4, 4));
    button->setLook(Button::Look::Dimmed);
    EXPECT_EQ(button->getWidth(), 6);
    EXPECT_EQ(layout->getChildByTag<Sprite>(3)->getAnchorPoint(), anchor::kLeft);
    EXPECT_FALSE(layout->getChildByTag(3)->isVisible());

    layout->playAnimation("drop");
    // Animated values are offsets from the laid-out place: 20 + 100.
    EXPECT_EQ(bar->getPositionY(), 120);
    // Only y is animated, so this x must survive.
    bar->setPositionX(77);
    layout->getChildByTag(3)->removeFromParent();
    stepFrames(20);
    EXPECT_EQ(bar->getPosition(), Vec2(77, 20));
}

} // namespace
