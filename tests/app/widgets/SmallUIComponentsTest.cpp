/*
 * Tests several small widgets by building each from bare objects and driving it through its public
 * fields, simulated clicks, scripted input or host frames. The fixture supplies the sprites and a
 * content object whose position stands in for scrolling. Widgets that read their references on
 * being enabled are assembled inactive and switched on last. The shadow controller takes the
 * content's position once per frame, so a test moves the content, steps the host, and only then
 * reads alphas or presses a button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/widgets/AnimationSettings.h"
#include "app/widgets/HoverEventsHandler.h"
#include "app/widgets/ShadowsController.h"
#include "app/widgets/UILanguageButton.h"
#include "app/widgets/ValueDotsController.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/UIParts.h"

namespace {

using Engine::GameObject;
using namespace Quenthal;

class SmallUIComponents : public ::testing::Test {
 protected:
  SmallUIComponents() {
    atlas->Add(Engine::SpriteDefinition::Centered("shadow", 10, 10));
    // The language button switches sprites by name, so both of its names must be in the collection
    // its background uses.
    atlas->Add(Engine::SpriteDefinition::Centered(UILanguageButton::SelectedSprite, 10, 10));
    atlas->Add(Engine::SpriteDefinition::Centered(UILanguageButton::UnselectedSprite, 10, 10));
  }
  template <class S = Engine::Sprite>
  S* Shadow() {
    auto* sprite = GameObject::Create("Shadow")->AddComponent<S>();
    sprite->SetSprite(atlas, "shadow");
    return sprite;
  }
  // A scroll list whose content sits in `content`, with every shadow.
  ShadowsController* Shadows(float top, float bottom, float step = 50) {
    GameObject* list = GameObject::Create("List");
    // Stays off until the last field is set, so the controller never starts with missing sprites
    // or limits.
    list->SetActive(false);
    list->AddComponent<Engine::UIScrollArea>();
    auto* shadows = list->AddComponent<ShadowsController>();
    shadows->container = content->GetTransform();
    shadows->topSprite = Shadow();
    shadows->bottomSprite = Shadow();
    shadows->topSlicedSprite = Shadow<Engine::SlicedSprite>();
    shadows->bottomSlicedSprite = Shadow<Engine::SlicedSprite>();
    shadows->topBorderlineValue = top;
    shadows->bottomBorderlineValue = bottom;
    shadows->step = step;
    list->SetActive(true);
    return shadows;
  }

  // Must stay declared before the content member, whose initializer already creates an object and
  // needs a running host. Frames last 20 ms, 50 to the second.
  Engine::TestHost host{{.frameTime = 0.02f}};
  std::shared_ptr<Engine::SpriteCollection> atlas = std::make_shared<Engine::SpriteCollection>("UI");
  GameObject* content = GameObject::Create("Content");
};

// The top alpha is the distance past the top limit divided by the step, and the bottom alpha the
// distance left to the bottom limit divided by the step, both kept within 0 and 1. With a step of
// 50, position 25 gives 25 / 50 = 0.5 at the top, and 475 gives (500 - 475) / 50 = 0.5 at the
// bottom.
TEST_F(SmallUIComponents, ShadowsFadeOverTheLastStepBeforeEachLimit) {
  ShadowsController* shadows = Shadows(0, 500);
  struct Case {
    float y, top, bottom;
  };
  const Case cases[] = {{0, 0, 1}, {25, 0.5f, 1}, {50, 1, 1}, {300, 1, 1}, {475, 1, 0.5f}, {500, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    content->GetTransform()->SetLocalPosition({0, c.y, 0});
    host.Step();
    EXPECT_FLOAT_EQ(shadows->currentPosition, c.y);
    EXPECT_FLOAT_EQ(shadows->topSprite->Alpha(), c.top);
    EXPECT_FLOAT_EQ(shadows->topSlicedSprite->Alpha(), c.top);
    EXPECT_FLOAT_EQ(shadows->bottomSprite->Alpha(), c.bottom);
    EXPECT_FLOAT_EQ(shadows->bottomSlicedSprite->Alpha(), c.bottom);
  }
  // Across: scrolling forward moves the content left.
  shadows->axis = ShadowsController::Axis::x;
  content->GetTransform()->SetLocalPosition({-25, 0, 0});
  host.Step();
  EXPECT_FLOAT_EQ(shadows->topSprite->Alpha(), 0.5f);
}

// A step of zero or less can't be divided by, so the shadow is fully on as soon as the position is
// past the limit, even by 0.1, and off exactly at the limit.
TEST_F(SmallUIComponents, AShadowWithoutAFadeLengthJumpsBetweenOffAndOn) {
  for (const float step : {0.0f, -5.0f}) {
    SCOPED_TRACE(step);
    ShadowsController* shadows = Shadows(0, 500, step);
    for (const float y : {0.0f, 0.1f, 499.9f, 500.0f}) {
      content->GetTransform()->SetLocalPosition({0, y, 0});
      host.Step();
      EXPECT_EQ(shadows->topSprite->Alpha(), y > 0 ? 1 : 0) << y;
      EXPECT_EQ(shadows->bottomSprite->Alpha(), y < 500 ? 1 : 0) << y;
    }
  }
}

TEST_F(SmallUIComponents, HoldingAScrollButtonMovesSlowerForLongerContent) {
  struct Case {
    float bottomLimit, perSecond;
  };
  // The speeds fit a straight line, 0.808 less 0.00016 per unit of the limit: 2500 gives 0.808 -
  // 0.4 = 0.408. At 5000 the line reaches 0.008, and a longer list stays there, since 9000 would
  // otherwise give a negative speed and scroll backwards.
  for (const Case c : {Case{2500, 0.408f}, Case{5000, 0.008f}, Case{9000, 0.008f}, Case{1000, 0.648f}}) {
    SCOPED_TRACE(c.bottomLimit);
    ShadowsController* shadows = Shadows(0, c.bottomLimit);
    // Position 100 is far enough from each of the limits for the bottom shadow to show, which the
    // button needs before it arms.
    content->GetTransform()->SetLocalPosition({0, 100, 0});
    auto* area = shadows->GetGameObject()->GetComponent<Engine::UIScrollArea>();
    area->SetValueWithoutEvent(0);
    // The controller works out its shadows during a frame, so without this step the press would be
    // judged by old alphas.
    host.Step();
    shadows->BottomButtonDown();
    ASSERT_TRUE(shadows->bottomButton);
    host.StepSeconds(1);
    shadows->BottomButtonUp();
    // The tolerance of two percent is one frame out of the 50 in a second, plus a little for
    // rounding.
    EXPECT_NEAR(area->Value(), c.perSecond, 0.02f * c.perSecond + 1e-4f);
    const float held = area->Value();
    host.StepSeconds(0.5f);
    EXPECT_EQ(area->Value(), held) << "released";
  }
}

TEST_F(SmallUIComponents, AScrollButtonArmsOnlyWhileItsShadowShows) {
  ShadowsController* shadows = Shadows(0, 500);
  auto* area = shadows->GetGameObject()->GetComponent<Engine::UIScrollArea>();
  // Starting in the middle leaves room to move either way, so an unchanged value means no
  // scrolling and not a stop at an end.
  area->SetValueWithoutEvent(0.5f);
  content->GetTransform()->SetLocalPosition({0, 0, 0});
  host.Step();
  shadows->TopButtonDown();
  EXPECT_FALSE(shadows->topButton);
  host.StepSeconds(0.5f);
  EXPECT_EQ(area->Value(), 0.5f);
  content->GetTransform()->SetLocalPosition({0, 200, 0});
  host.Step();
  // At position 200 the top shadow is fully shown, so the same press that was ignored at position
  // 0 now takes hold.
  shadows->TopButtonDown();
  host.StepSeconds(0.5f);
  EXPECT_LT(area->Value(), 0.5f) << "top scrolls back";
}

TEST_F(SmallUIComponents, LevelDotsStepBetweenZeroAndTheNumberOfDots) {
  GameObject* row = GameObject::Create("Dots");
  // The buttons are bound when the row is enabled, so they have to be assigned before that.
  row->SetActive(false);
  auto* dots = row->AddComponent<ValueDotsController>();
  std::vector<GameObject*> objects;
  for (int i = 0; i < 5; ++i) {
    objects.push_back(GameObject::Create("Dot"));
    dots->ActiveObjects.push_back(objects.back());
  }
  auto* minus = GameObject::Create("Minus")->AddComponent<Engine::UIItem>();
  auto* plus = GameObject::Create("Plus")->AddComponent<Engine::UIItem>();
  dots->buttonDeacrease = minus;
  dots->buttonIncrease = plus;
  row->SetActive(true);
  std::vector<int> reported;
  dots->SetVolumeCallback = [&](int32_t level) { reported.push_back(level); };
  auto shown = [&] {
    int count = 0;
    for (int i = 0; i < 5; ++i)
      if (objects[i]->ActiveSelf()) {
        // The count goes up once per visible dot and must equal the dot's index, so a gap in the
        // row fails even when the total is right.
        EXPECT_EQ(count++, i) << "dots show from the left";
      }
    return count;
  };

  dots->SetVolume(3);
  EXPECT_EQ(shown(), 3);
  // The third click meets the upper limit of five dots, and below the last two of seven meet zero.
  // Clicks that change nothing aren't reported, so the callback gets one value for the first set,
  // two for going up and five for going down.
  for (int i = 0; i < 3; ++i) plus->SimulateClick();
  EXPECT_EQ(dots->Volume(), 5);
  EXPECT_EQ(shown(), 5);
  for (int i = 0; i < 7; ++i) minus->SimulateClick();
  EXPECT_EQ(dots->Volume(), 0);
  EXPECT_EQ(reported, (std::vector<int>{3, 4, 5, 4, 3, 2, 1, 0}));

  // The text must be a whole number from start to end. Anything else, even with leading digits as
  // in 2x, leaves the level as it was.
  dots->setVolumeWithParameter("4");
  EXPECT_EQ(dots->Volume(), 4);
  for (const char* text : {"", "abc", "4.5", "2x"}) {
    dots->setVolumeWithParameter(text);
    EXPECT_EQ(dots->Volume(), 4) << '"' << text << '"';
  }

  row->SetActive(false);
  plus->SimulateClick();
  EXPECT_EQ(dots->Volume(), 4) << "unbound while disabled";
  row->SetActive(true);
  // The second round of enabling would expose a binding left over from the first: one click would
  // then take two steps, to 2 instead of 3.
  row->SetActive(false);
  row->SetActive(true);
  minus->SimulateClick();
  EXPECT_EQ(dots->Volume(), 3) << "bound once however often enabled";
}

TEST_F(SmallUIComponents, LanguageButtonIsYellowWhenChosenAndBlueOtherwise) {
  GameObject* object = GameObject::Create("Language");
  auto* button = object->AddComponent<UILanguageButton>();
  auto* background = Shadow<Engine::SlicedSprite>();
  auto* label = AddUILabel(GameObject::Create("Label"), 30, 200, 60);
  button->spriteButtonBackground = background;
  button->labelLanguageIsoCode = label;
  button->Select();
  // The names are written out here, while the fixture registers them through the button's
  // constants, so a changed constant is noticed.
  EXPECT_EQ(background->SpriteName(), "buttonSlicedBigYellow");
  EXPECT_EQ(label->Color(), UIConstants::colorUIButtonYellowLabel);
  EXPECT_EQ(label->OutlineColor(), UIConstants::colorUIButtonYellowLabelOutline);
  button->Deselect();
  EXPECT_EQ(background->SpriteName(), "buttonSlicedBigBlue");
  EXPECT_EQ(label->Color(), UIConstants::colorUIButtonBlueLabel);
  EXPECT_EQ(label->OutlineColor(), UIConstants::colorUIButtonBlueLabelOutline);
}

TEST_F(SmallUIComponents, AnimationSettingsSetsTheDefaultClipsSpeed) {
  GameObject* object = GameObject::Create("Animated");
  // The speed is handed to the clip when the object is enabled, so it has to be set while the
  // object is still inactive. No frame is needed afterwards.
  object->SetActive(false);
  auto* animation = object->AddComponent<Engine::Animation>();
  auto clip = Engine::AnimationClip::Create("Idle", 1);
  animation->AddClip(clip);
  animation->AddClip(Engine::AnimationClip::Create("Other", 1));
  // Makes Idle the default clip. The second clip is there to show that the speed isn't applied to
  // the whole animation.
  animation->SetClip(clip);
  object->AddComponent<AnimationSettings>()->speed = 2.5f;
  object->SetActive(true);
  EXPECT_FLOAT_EQ(animation->GetState("Idle")->Speed(), 2.5f);
  EXPECT_FLOAT_EQ(animation->GetState("Other")->Speed(), 1);
}

TEST_F(SmallUIComponents, HoverRaisesEnterOverAndExitAsTheFreePointerCrossesTheArea) {
  auto input = std::make_shared<Engine::InputScript>();
  Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
  Engine::UIManager::Install(host.GetRuntime());
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(360);
  GameObject* target = GameObject::Create("Hoverable");
  target->AddComponent<Engine::UIHitArea>()->SetSize({100, 100, 1});
  auto* hover = target->AddComponent<HoverEventsHandler>();
  std::vector<std::string> events;
  hover->OnHoverEnter += [&] { events.push_back("enter"); };
  hover->OnHoverOver += [&] { events.push_back("over"); };
  hover->OnHoverExit += [&] { events.push_back("exit"); };
  // The camera shows 720 units of height around the origin, so at 1280 x 720 the screen's centre
  // falls on the target and its area reaches 50 pixels each way. The other point lies far outside.
  const Engine::Vector2 centre{640, 360}, away{10, 10};
  input->AddFrame([&](Engine::InputScript& s) { s.MoveMouse(away); });
  input->AddFrame([&](Engine::InputScript& s) { s.MoveMouse(centre); });
  // Holds the pointer still for a frame, so it is over the area for two frames in a row. That
  // yields a single enter and two overs.
  input->AddFrames(1);
  input->AddFrame([&](Engine::InputScript& s) { s.MoveMouse(away); });
  // Runs one frame more than the script has, which shows that the exit isn't raised again while
  // the pointer stays away.
  host.Step(5);
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "over", "over", "exit"}));
}

}  // namespace
