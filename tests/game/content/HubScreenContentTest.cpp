// The hub screen as the game builds it: every part the hub's logic reaches is
// the object its layout names, the figures stand at their places and depths
// and are drawn, the groups slide in to their shown places, shown the
// buttons lie on the screen under the top bar without overlapping, and every
// text and picture the hub shows is shipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "combat/fighters/PlayerUIController.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/GameContent.h"
#include "game/content/GameScenes.h"
#include "game/content/HubScreenContent.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/chests/UIButtonFreeRewards.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/UIBackgroundLight.h"
#include "screens/hub/UIButtonArena.h"
#include "screens/hub/UIButtonModesMap.h"
#include "screens/hub/UIButtonPvp.h"
#include "screens/hub/UIButtonShop.h"
#include "screens/hub/UIMenuCharacterFeedback.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"
#include "tests/support/HubScene.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;

// An empty handle gives null instead of being dereferenced, so a part that is not wired shows up
// as a named failure in the tables below.
template <typename T>
Engine::GameObject* ObjectOf(const Engine::Handle<T>& handle) {
  return handle ? handle->GetGameObject() : nullptr;
}

// Used in failure messages: the parent's name and the part's own, as in Quickmatch/Button, since a
// name such as Button occurs under several parents. A part without a parent gives its name alone.
std::string Where(const Engine::GameObject* part) {
  if (!part) return "(none)";
  const Engine::Transform* parent = part->GetTransform()->Parent();
  return (parent ? parent->GetGameObject()->Name() + "/" : std::string()) + part->Name();
}

// The game as it starts, then the hub through a scene change, as a player
// arrives at it.
class HubScreenContentTest : public ::testing::Test {
 protected:
  // The wrapper makes a fatal failure inside BootToHub end SetUp too; without it the lines below
  // would run with no hub. The three instances are checked before the first of them is used to
  // find the screen.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Testing::BootToHub(host));
    tweens = MainMenuTweens::Instance();
    controller = MainMenuController::Instance();
    heroes = MainMenuCharactersTweens::Instance();
    ASSERT_TRUE(tweens && controller && heroes);
    screen = tweens->GetTransform();
  }
  // Run-wide state and the time scale outlast the fixture, so both are put back for the next test.
  void TearDown() override {
    Engine::RunWideState::Reset();
    Engine::Time::SetTimeScale(1);
  }

  // A part of the screen by its path under the screen's object.
  Engine::GameObject* Part(const std::string& path) const {
    // An unknown path gives null, so callers check the result before they use it.
    Engine::Transform* t = screen->Find(path);
    return t ? t->GetGameObject() : nullptr;
  }

  // Only one local axis changes, x for axis 0 and y otherwise; the other axis and the z depth stay
  // as laid out. The part is also made active, whatever the hub's logic decided about it.
  static void Place(const Engine::Handle<Engine::Transform>& t, int axis, float value, float scale) {
    Engine::Vector3 at = t->LocalPosition();
    (axis == 0 ? at.x : at.y) = value;
    t->SetLocalPosition(at);
    t->SetLocalScale({scale, scale, scale});
    t->GetGameObject()->SetActive(true);
  }
  // Every group and button at its shown place, as the slide-in ends it.
  void PlaceShown() const {
    // The places come from the animation's own end positions, so no time has to pass. Nothing here
    // stops a running animation, so measurements are to be taken before the host steps again.
    const MainMenuTweens& m = *tweens;
    Place(m.containerMainScreenButtons, 1, m.ePosContainerMainScreenButtons, 1);
    Place(m.containerPlayableButtons, 1, m.ePosContainerPlayableButtons, 1);
    Place(m.buttonShop, 1, m.ePosButtonShop, 1);
    Place(m.buttonFreeRewards, 1, m.ePosButtonFreeRewards, 1);
    // The wheel and the holiday button share one shown x, so both use the holiday's end position.
    Place(m.buttonWheelOfFortune, 0, m.ePosButtonHoliday, 1);
    Place(m.buttonHoliday, 0, m.ePosButtonHoliday, 1);
    // These parts have no place to slide to here and only get their full scale. Unlike Place, this
    // leaves a hidden one hidden.
    for (const auto* part : {&m.buttonSkins, &m.buttonSkills, &m.buttonSpecialEvents, &m.buttonEvent,
                             &m.buttonMissions, &m.containerArenaBattle, &m.containerQuickmatch,
                             &m.containerWorldBoss, &m.buttonChoseCharacter2, &m.buttonChoseCharacter3})
      (*part)->SetLocalScale({1, 1, 1});
  }

  Engine::TestHost host{{.frameTime = 0.05f}};
  MainMenuTweens* tweens = nullptr;
  MainMenuController* controller = nullptr;
  MainMenuCharactersTweens* heroes = nullptr;
  // The root for the paths given to Part: the object that carries the screen animation.
  Engine::Transform* screen = nullptr;
};

// Compares the object behind each wired field with the object found by its path. The animation and
// the controller hold separate handles to many of the same buttons, so both are listed, and a
// button rewired in only one of them fails.
TEST_F(HubScreenContentTest, EveryPartTheHubsLogicReachesIsTheObjectItsLayoutNames) {
  const MainMenuTweens& t = *tweens;
  const MainMenuController& c = *controller;
  // The expected side is a path below the screen's object, not a bare name, because names such as
  // Label and Button repeat under different parents.
  struct Field {
    const char* name;
    Engine::GameObject* actual;
    std::string expected;
  };
  const std::string top = "TopButtonsAnchor/MainScreenButtons/";
  const std::string play = "BottomButtonsAnchor/PlayableButtons/";
  const std::string shop = "BottomButtonsAnchor/ButtonShop/";
  const std::string edge = "RightEdge/";
  // The entries are used by index: 0 skins, 1 skills, 2 special events, 3 event, 4 missions.
  // Reordering them would shift the expectations of both lists below.
  const std::string at[] = {top + "ButtonSkins", top + "ButtonSkills", top + "ButtonSpecialEvents",
                            top + "ButtonEvent", top + "ButtonMissions"};
  const std::string wheel = edge + "ButtonWheelOfFortune", holiday = edge + "ButtonHoliday";
  const std::string timer = holiday + "/HolidaysTimer";
  const Field fields[] = {
      // The screen animation's parts.
      {"containerMainScreenButtons", ObjectOf(t.containerMainScreenButtons), "TopButtonsAnchor/MainScreenButtons"},
      {"buttonSkins", ObjectOf(t.buttonSkins), at[0]},
      {"buttonSkills", ObjectOf(t.buttonSkills), at[1]},
      {"buttonSpecialEvents", ObjectOf(t.buttonSpecialEvents), at[2]},
      {"buttonEvent", ObjectOf(t.buttonEvent), at[3]},
      {"buttonMissions", ObjectOf(t.buttonMissions), at[4]},
      {"containerPlayableButtons", ObjectOf(t.containerPlayableButtons), "BottomButtonsAnchor/PlayableButtons"},
      {"containerArenaBattle", ObjectOf(t.containerArenaBattle), (play + "ArenaBattle")},
      {"containerQuickmatch", ObjectOf(t.containerQuickmatch), (play + "Quickmatch")},
      {"containerWorldBoss", ObjectOf(t.containerWorldBoss), (play + "WorldBoss")},
      {"buttonShop (tweens)", ObjectOf(t.buttonShop), "BottomButtonsAnchor/ButtonShop"},
      {"buttonFreeRewards", ObjectOf(t.buttonFreeRewards), "BottomButtonsAnchor/ButtonFreeRewards"},
      {"buttonWheelOfFortune (tweens)", ObjectOf(t.buttonWheelOfFortune), wheel},
      {"buttonHoliday", ObjectOf(t.buttonHoliday), holiday},
      {"buttonChoseCharacter2 (tweens)", ObjectOf(t.buttonChoseCharacter2), "ButtonChoseCharacter2"},
      {"buttonChoseCharacter3 (tweens)", ObjectOf(t.buttonChoseCharacter3), "ButtonChoseCharacter3"},
      {"containerChestsProgressParent", ObjectOf(t.containerChestsProgressParent), "RightEdge/ChestsProgressParent"},
      {"containerDirectDealsToast", ObjectOf(t.containerDirectDealsToast), "DirectDealsToast"},
      {"psDirectDealsAppeard", ObjectOf(t.psDirectDealsAppeard), "DirectDealsToast/AppearEffect"},
      // The controller's buttons: the same objects the animation moves.
      {"buttonChoseCharacter2", ObjectOf(c.buttonChoseCharacter2), "ButtonChoseCharacter2"},
      {"buttonChoseCharacter3", ObjectOf(c.buttonChoseCharacter3), "ButtonChoseCharacter3"},
      {"buttonShop", ObjectOf(c.buttonShop), "BottomButtonsAnchor/ButtonShop"},
      {"buttonSpecialOffer", ObjectOf(c.buttonSpecialOffer), (shop + "SpecialOfferState/ButtonSpecialOffer")},
      {"buttonSkins (controller)", ObjectOf(c.buttonSkins), at[0]},
      {"labelSkinsNew", c.labelSkinsNew.Get(), (at[0] + "/LabelSkinsNew")},
      {"buttonSkills (controller)", ObjectOf(c.buttonSkills), at[1]},
      {"containerSkillsIndicator", c.containerSkillsIndicator.Get(), (at[1] + "/SkillsIndicator")},
      {"labelSkillsIndicator", ObjectOf(c.labelSkillsIndicator), (at[1] + "/SkillsIndicator/Label")},
      {"buttonSpecialEvents (controller)", ObjectOf(c.buttonSpecialEvents), at[2]},
      {"containerSpecialEventsIndicator", c.containerSpecialEventsIndicator.Get(),
       (at[2] + "/SpecialEventsIndicator")},
      {"labelSpecialEventsIndicator", ObjectOf(c.labelSpecialEventsIndicator),
       (at[2] + "/SpecialEventsIndicator/Label")},
      {"buttonEvent (controller)", ObjectOf(c.buttonEvent), at[3]},
      {"buttonEventIcon", ObjectOf(c.buttonEventIcon), (at[3] + "/EventIcon")},
      {"buttonMissions (controller)", ObjectOf(c.buttonMissions), at[4]},
      {"containerMissionsIndicator", c.containerMissionsIndicator.Get(), (at[4] + "/MissionsIndicator")},
      {"labelMissionsIndicator", ObjectOf(c.labelMissionsIndicator), (at[4] + "/MissionsIndicator/Label")},
      {"buttonArenaBattle", ObjectOf(c.buttonArenaBattle), (play + "ArenaBattle/Button")},
      {"buttonQuickmatch", ObjectOf(c.buttonQuickmatch), (play + "Quickmatch/Button")},
      {"buttonHeroValley", ObjectOf(c.buttonHeroValley), (play + "WorldBoss/Button")},
      {"buttonWheelOfFortune", ObjectOf(c.buttonWheelOfFortune), wheel},
      {"containerWheelOfFortuneIndicator", c.containerWheelOfFortuneIndicator.Get(),
       (wheel + "/WheelOfFortuneIndicator")},
      {"labelWheelOfFortuneIndicator", ObjectOf(c.labelWheelOfFortuneIndicator),
       (wheel + "/WheelOfFortuneIndicator/Label")},
      {"buttonHolidayEvent", ObjectOf(c.buttonHolidayEvent), holiday},
      {"grayscaleButtonHoliday", ObjectOf(c.grayscaleButtonHoliday), (holiday + "/Picture")},
      {"containerButtonHolidayParticles", c.containerButtonHolidayParticles.Get(), (holiday + "/Particles")},
      {"containerHolidaysTimer", c.containerHolidaysTimer.Get(), timer},
      {"labelHolidaysTime", ObjectOf(c.labelHolidaysTime), (timer + "/LabelHolidaysTime")},
      {"labelHolidaysTimePosToTm", ObjectOf(c.labelHolidaysTimePosToTm), (timer + "/LabelHolidaysTime")},
      {"containerPvpChangeIndicator", c.containerPvpChangeIndicator.Get(),
       (play + "Quickmatch/Button/PvpChangeIndicator")},
      {"containerModesMapIndicator", c.containerModesMapIndicator.Get(),
       (play + "WorldBoss/Button/ModesMapIndicator")},
      {"uiButtonPvp", ObjectOf(c.uiButtonPvp), (play + "Quickmatch/Button")},
  };
  for (const Field& f : fields) {
    // The null check has to come first: an unset field and a path that does not exist are both
    // null and would compare as equal.
    ASSERT_NE(f.actual, nullptr) << f.name;
    EXPECT_EQ(f.actual, Part(f.expected)) << f.name << " is " << Where(f.actual) << ", not " << f.expected;
  }
  EXPECT_EQ(t.mainMenuController.Get(), controller);

  // Every button takes touches over its picture.
  for (const MainMenuController::Button* button :
       {&c.editCharacter1, &c.editCharacter2, &c.editCharacter3, &c.buttonChoseCharacter2, &c.buttonChoseCharacter3,
        &c.buttonShop, &c.buttonSpecialOffer, &c.buttonSkins, &c.buttonSkills, &c.buttonSpecialEvents,
        &c.buttonMissions, &c.buttonEvent, &c.buttonArenaBattle, &c.buttonQuickmatch, &c.buttonHeroValley,
        &c.buttonWheelOfFortune, &c.buttonHolidayEvent}) {
    ASSERT_TRUE(*button);
    // The size is checked as well as the component, because an area with no width or height could
    // not be touched.
    const auto* area = (*button)->GetGameObject()->GetComponent<Engine::UIHitArea>();
    ASSERT_NE(area, nullptr) << Where((*button)->GetGameObject());
    EXPECT_GT(area->Size().x * area->Size().y, 0) << Where((*button)->GetGameObject());
  }
  // The holiday decorations hang on buttons of the screen.
  EXPECT_FALSE(c.ornamentation1Container.empty());
  // Both lists must hold something, since the loop below would pass without checking anything on
  // an empty one.
  EXPECT_FALSE(c.ornamentation2Container.empty());
  for (const auto* list : {&c.ornamentation1Container, &c.ornamentation2Container})
    for (const auto& ornament : *list) EXPECT_TRUE(ornament && ornament->IsChildOf(screen));
  ASSERT_TRUE(c.additionalBackgroundContainer);
  // A larger z is farther away, and the third figure stands deepest of the three, so being behind
  // it means being behind them all.
  EXPECT_GT(c.additionalBackgroundContainer->Position().z, heroes->containerPlayer3->Position().z)
      << "the holiday background stays behind the heroes";
  // The clock follows the holiday count-down's own text.
  EXPECT_EQ(c.labelHolidaysTimePosToTm->label->GetGameObject(), ObjectOf(c.labelHolidaysTime));
  // The count-down's text and the clock picture are wired to one component; both ends are checked,
  // so the clock cannot follow another label.
  EXPECT_EQ(ObjectOf(c.labelHolidaysTimePosToTm->tSprite), Part(timer + "/Clock"));
}

// Checks the parts that other components reach by themselves: the info lines of the play buttons,
// the shop's two faces, the light layers and the tutorial's highlights.
TEST_F(HubScreenContentTest, TheFeatureButtonsLinesTheLightsLayersAndTheTutorialsHighlightsAreOnTheirParts) {
  const MainMenuController& c = *controller;
  // The second parameter is generic because the three buttons carry different component types that
  // each have a labelInfo. A missing component or label gives false instead of a crash, and a
  // label hanging on another button gives false too.
  auto lineOf = [](const MainMenuController::Button& button, auto* component) {
    return component && component->labelInfo &&
           component->labelInfo->GetTransform()->IsChildOf(button->GetTransform());
  };
  EXPECT_TRUE(lineOf(c.buttonArenaBattle, c.buttonArenaBattle->GetGameObject()->GetComponent<UIButtonArena>()));
  EXPECT_TRUE(lineOf(c.buttonHeroValley, c.buttonHeroValley->GetGameObject()->GetComponent<UIButtonModesMap>()));
  EXPECT_TRUE(lineOf(c.buttonQuickmatch, c.buttonQuickmatch->GetGameObject()->GetComponent<UIButtonPvp>()));

  const auto* shop = c.buttonShop->GetGameObject()->GetComponent<UIButtonShop>();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->containerNormalState && shop->containerSpecialOfferState && shop->labelSpecialOfferTime &&
              shop->newDirectDealsIndicator);
  // The offer's time must sit inside the offer's container, so that it shows and hides together
  // with it.
  EXPECT_TRUE(shop->labelSpecialOfferTime->GetTransform()->IsChildOf(shop->containerSpecialOfferState->GetTransform()));
  EXPECT_TRUE(c.buttonSpecialOffer->GetTransform()->IsChildOf(shop->containerSpecialOfferState->GetTransform()))
      << "the offer's tap area shows and hides with its face";
  // The offer's tap area lies under the shop button in the tree, and the smaller depth is nearer
  // to the viewer. With the depths the other way round, the shop's area would lie in front of the
  // offer's.
  EXPECT_LT(c.buttonSpecialOffer->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldDepth(),
            c.buttonShop->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldDepth())
      << "in front of the shop's";
  const auto* freeRewards = tweens->buttonFreeRewards->GetGameObject()->GetComponent<UIButtonFreeRewards>();
  ASSERT_NE(freeRewards, nullptr);
  EXPECT_TRUE(freeRewards->containerSponsorChest && freeRewards->containerChampionChest);

  const UIBackgroundLight* light = UIBackgroundLight::Instance();
  ASSERT_NE(light, nullptr);
  ASSERT_TRUE(light->spriteOverlay && light->spriteAmbientLight1 && light->spriteAmbientLight2 &&
              light->spriteAmbientLightInventory);
  EXPECT_TRUE(light->useAmbientLights);
  // This is the front figure's z, used for the overlay, which has to be in front of them all. The
  // ambient layers are compared with the third, deepest figure instead, as they have to be behind
  // them all.
  const float figures = heroes->containerPlayer1->Position().z;
  for (const auto* layer : {&light->spriteAmbientLight1, &light->spriteAmbientLight2, &light->spriteAmbientLightInventory})
    EXPECT_GT((*layer)->GetTransform()->Position().z, heroes->containerPlayer3->Position().z)
        << Where((*layer)->GetGameObject()) << " lights the background behind the heroes";
  EXPECT_LT(light->spriteOverlay->GetTransform()->Position().z, figures) << "the overlay darkens the heroes too";
  EXPECT_GT(light->spriteOverlay->GetTransform()->Position().z, c.buttonShop->GetTransform()->Position().z)
      << "and stays behind the hub's buttons";
  // The overlay must be at least as large as the whole screen, or undarkened strips would show at
  // its edges.
  EXPECT_GE(light->spriteOverlay->WorldBounds().width, 2 * kUIHalfWidth);
  EXPECT_GE(light->spriteOverlay->WorldBounds().height, 2 * kUIHalfHeight);

  const UITutorialElementsManager* tutorial = UITutorialElementsManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  // The element is held by reference to the tutorial manager's own handle, so the table must not
  // outlive that manager.
  struct Highlight {
    const char* name;
    const Engine::Handle<UITutorialElement>& element;
    Engine::GameObject* on;
  };
  // The names on the two sides are not always alike: buttonSkin belongs to buttonSkins,
  // buttonMission to buttonMissions, and buttonSponsorChest to the free rewards button. The
  // characters' highlights sit on their tap areas.
  const Highlight highlights[] = {
      {"buttonArenaBattle", tutorial->buttonArenaBattle, ObjectOf(c.buttonArenaBattle)},
      {"buttonQuickmatch", tutorial->buttonQuickmatch, ObjectOf(c.buttonQuickmatch)},
      {"buttonSkills", tutorial->buttonSkills, ObjectOf(c.buttonSkills)},
      {"buttonSkin", tutorial->buttonSkin, ObjectOf(c.buttonSkins)},
      {"buttonSpecialEvents", tutorial->buttonSpecialEvents, ObjectOf(c.buttonSpecialEvents)},
      {"buttonHeroValley", tutorial->buttonHeroValley, ObjectOf(c.buttonHeroValley)},
      {"buttonMission", tutorial->buttonMission, ObjectOf(c.buttonMissions)},
      {"buttonEvent", tutorial->buttonEvent, ObjectOf(c.buttonEvent)},
      {"buttonSponsorChest", tutorial->buttonSponsorChest, ObjectOf(tweens->buttonFreeRewards)},
      {"buttonCharacter1", tutorial->buttonCharacter1, ObjectOf(c.editCharacter1)},
      {"buttonCharacter2", tutorial->buttonCharacter2, ObjectOf(c.editCharacter2)},
      {"buttonCharacter3", tutorial->buttonCharacter3, ObjectOf(c.editCharacter3)},
  };
  for (const Highlight& h : highlights) EXPECT_EQ(ObjectOf(h.element), h.on) << h.name;
}

// Fixes the order in depth that the hub relies on, from the back: ambient lights, the three
// figures, the buttons.
TEST_F(HubScreenContentTest, TheFiguresStandInTheCentreAndBesideItAtTheirDepthsAndAreDrawn) {
  EXPECT_FLOAT_EQ(heroes->absPosCharacterOutsideScreen, 1050);
  const Engine::Transform* one = heroes->containerPlayer1.Get();
  const Engine::Transform* two = heroes->containerPlayer2.Get();
  const Engine::Transform* three = heroes->containerPlayer3.Get();
  ASSERT_TRUE(one && two && three);
  // The figures stand 10 apart in depth with the centre one nearest, so where figures overlap the
  // hero in the centre is in front.
  EXPECT_FLOAT_EQ(one->LocalPosition().z, 300);
  EXPECT_FLOAT_EQ(two->LocalPosition().z, 310);
  EXPECT_FLOAT_EQ(three->LocalPosition().z, 320);
  EXPECT_FLOAT_EQ(one->LocalPosition().x, 0) << "the centre";
  EXPECT_LT(two->LocalPosition().x, 0) << "the left";
  EXPECT_GT(three->LocalPosition().x, 0) << "the right";
  // Their moves mix world and local places, which agree only here.
  const Engine::Transform* parent = one->Parent();
  // All three need the same parent, as the checks of its place and scale below look at that one
  // only.
  ASSERT_TRUE(parent && parent == two->Parent() && parent == three->Parent());
  // With the parent at the origin and at scale 1, a local x of 1050 is also a world x of 1050. A
  // shifted or scaled parent would send the figures to other places.
  EXPECT_EQ(parent->Position(), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(parent->LossyScale(), (Engine::Vector3{1, 1, 1}));
  // Each figure's tap area is its container.
  EXPECT_EQ(ObjectOf(controller->editCharacter1), one->GetGameObject());
  EXPECT_EQ(ObjectOf(controller->editCharacter2), two->GetGameObject());
  EXPECT_EQ(ObjectOf(controller->editCharacter3), three->GetGameObject());

  // The hub's camera draws the figures, in front of the background and
  // behind the buttons.
  SharedManager* shared = SharedManager::Instance();
  ASSERT_NE(shared, nullptr);
  // Once the game state is set up the stands get their figures.
  SharedManager::IsSetupComplete = true;
  // The figure is made during a step after the flag is set, so PlayerUI must not be read before
  // this.
  host.Step();
  ASSERT_TRUE(shared->PlayerUI[0]);
  Engine::GameObject* figure = shared->PlayerUI[0]->HeroObject();
  EXPECT_TRUE(figure->GetTransform()->IsChildOf(one));
  const auto* camera = Engine::GameObject::Find(kUICamera)->GetComponent<Engine::Camera>();
  // Both halves are needed: the figure has to be on the named layer, and the hub's camera has to
  // draw that layer. If either is missing, the figure exists but is not seen.
  EXPECT_EQ(figure->Layer(), Engine::LayerMask::NameToLayer(PlayerUIController::LayerName));
  EXPECT_TRUE(camera->SeesLayer(figure->Layer()));
  // A larger z is farther away: the light's z must be above the figure's, and the figure's above
  // the button's.
  EXPECT_LT(one->Position().z, UIBackgroundLight::Instance()->spriteAmbientLight2->GetTransform()->Position().z);
  EXPECT_GT(one->Position().z, controller->buttonArenaBattle->GetTransform()->Position().z);
}

// Passes once the screen animation slides its groups in on arrival.
TEST_F(HubScreenContentTest, AfterTheArrivalsSlideTheGroupsStandAtTheirShownPlaces) {
  // One second is 20 frames at this host's frame time, enough for the slide-in to end.
  host.StepSeconds(1);
  struct Group {
    const char* name;
    const Engine::Handle<Engine::Transform>& part;
    int axis;
    float shown;
  };
  const MainMenuTweens& m = *tweens;
  // The expected places are written as numbers and not read from the animation's end positions, so
  // a change of the layout there has to be repeated here. All three groups move along y, which is
  // axis 1.
  const Group groups[] = {
      {"top group", m.containerMainScreenButtons, 1, 13},
      {"bottom group", m.containerPlayableButtons, 1, 65},
      {"shop", m.buttonShop, 1, 80},
  };
  for (const Group& g : groups) {
    EXPECT_TRUE(g.part->GetGameObject()->ActiveInHierarchy()) << g.name;
    const Engine::Vector3 at = g.part->LocalPosition();
    EXPECT_NEAR(g.axis == 0 ? at.x : at.y, g.shown, 0.01f) << g.name;
  }
  // These parts arrive by growing, not by sliding, so their scale is what shows that the animation
  // has ended.
  EXPECT_NEAR(m.buttonSkins->LocalScale().x, 1, 0.01f);
  EXPECT_NEAR(m.containerArenaBattle->LocalScale().x, 1, 0.01f);
  EXPECT_TRUE(tweens->isVisible);
  EXPECT_FLOAT_EQ(heroes->containerPlayer1->LocalPosition().x, 0) << "the arrival's reset keeps the hero centred";
}

// Measures tap areas in world units in two states: after the hub has slid out, and with everything
// put at its shown place.
TEST_F(HubScreenContentTest, HiddenTheSlidingButtonsAreOffTheScreenAndShownTheyLieOnItUnderTheBarApart) {
  const MainMenuTweens& m = *tweens;
  const MainMenuController& c = *controller;
  auto area = [](const MainMenuController::Button& button) {
    return button->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldBounds();
  };
  // Once the hub has slid out: the side buttons right of the screen, the
  // shop below it.
  host.StepSeconds(1);
  // The first second lets the arrival's slide-in finish, so that the slide-out starts from the
  // shown places; the second one lets the slide-out finish.
  tweens->TweenScreen(MainMenuTweens::EnumTweenDirection::Out);
  host.StepSeconds(1);
  // The three buttons are switched on by hand, so that their areas are measured even if the hub's
  // logic or the slide-out has hidden them.
  for (const MainMenuController::Button* button : {&c.buttonWheelOfFortune, &c.buttonHolidayEvent, &c.buttonShop})
    (*button)->GetGameObject()->SetActive(true);
  // The left edge of the area is compared with the right edge of the screen, so the whole button
  // has to be outside, not just its centre. The shop is checked the same way with its top edge
  // against the bottom of the screen.
  EXPECT_GT(area(c.buttonWheelOfFortune).xMin(), kUIHalfWidth);
  EXPECT_GT(area(c.buttonHolidayEvent).xMin(), kUIHalfWidth);
  EXPECT_LT(area(c.buttonShop).yMax(), -kUIHalfHeight);

  PlaceShown();
  // The top bar is not part of the hub's screen object, so it is looked up from the TopHUD object
  // and not through Part.
  Engine::Transform* strip = Engine::GameObject::Find("TopHUD")->GetTransform()->Find("TopContainer/TopHudElements/Currencies/Strip");
  ASSERT_NE(strip, nullptr);
  const float barBottom = strip->GetGameObject()->GetComponent<Engine::Sprite>()->WorldBounds().yMin();
  // The strip's lower edge serves as the upper limit for every box below. This makes sure it lies
  // on the screen, as the limit would mean nothing otherwise.
  ASSERT_LT(barBottom, kUIHalfHeight);

  std::vector<std::pair<std::string, Engine::Rect>> boxes;
  for (const MainMenuController::Button* button :
       {&c.buttonSkins, &c.buttonSkills, &c.buttonSpecialEvents, &c.buttonEvent, &c.buttonMissions, &c.buttonShop,
        &c.buttonArenaBattle, &c.buttonQuickmatch, &c.buttonHeroValley, &c.buttonWheelOfFortune,
        &c.buttonHolidayEvent, &c.buttonChoseCharacter2, &c.buttonChoseCharacter3})
    boxes.emplace_back(Where((*button)->GetGameObject()), area(*button));
  // The free rewards button is reached through the animation's handle, so it is added apart from
  // the controller's buttons.
  boxes.emplace_back("free rewards",
                     m.buttonFreeRewards->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldBounds());
  // The info plates are pictures outside the tap areas, so they get boxes of their own. Each is
  // also compared with its own button and therefore must not cover that button's tap area.
  for (const char* line : {"ArenaBattle", "Quickmatch", "WorldBoss"}) {
    Engine::GameObject* plate = Part(std::string("BottomButtonsAnchor/PlayableButtons/") + line + "/Button/InfoPlate");
    ASSERT_NE(plate, nullptr) << line;
    boxes.emplace_back(std::string(line) + " line", plate->GetComponent<Engine::SlicedSprite>()->WorldBounds());
  }
  // Sides and bottom are limited by the screen, the top by the bar's lower edge.
  for (const auto& [name, r] : boxes) {
    EXPECT_GE(r.xMin(), -kUIHalfWidth) << name;
    EXPECT_LE(r.xMax(), kUIHalfWidth) << name;
    EXPECT_GE(r.yMin(), -kUIHalfHeight) << name;
    EXPECT_LE(r.yMax(), barBottom) << name << " is under the bar";
  }
  // Starting the inner loop at i + 1 compares each pair once and no box with itself.
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Engine::Rect a = boxes[i].second, b = boxes[j].second;
      // Two boxes are apart if one ends before the other begins on either axis. Touching counts as
      // apart: a box ending at x 100 and one starting at x 100 pass.
      const bool apart = a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
      EXPECT_TRUE(apart) << boxes[i].first << " overlaps " << boxes[j].first;
    }
  // The hero in the centre stands clear of the bottom buttons.
  const float heroX = heroes->containerPlayer1->Position().x;
  // The distance between the centres must exceed half the button's width plus 80, so the button's
  // nearer edge stays more than 80 from the hero's middle. A button 200 wide has to be centred
  // more than 180 away.
  for (const MainMenuController::Button* button : {&c.buttonQuickmatch, &c.buttonHeroValley})
    EXPECT_GT(std::abs(area(*button).center().x - heroX), area(*button).width / 2 + 80) << Where((*button)->GetGameObject());
}

TEST_F(HubScreenContentTest, EveryTextTheHubShowsIsShippedInEveryLanguage) {
  // The keys of the hub's own labels, and those its logic and hints show.
  std::set<std::string> keys = {
      "ID_TUTORIAL_LEVEL",          "ID_LEVEL_LONG_X",         "ID_UNLOCK_AT_X_LEVEL",
      "ID_NEW_MODE",                "ID_NEXT_MODE_AT",         "ID_WORLDBOSS_END_IN",
      "ID_NEXT_BOSS_FIGHT_IN_X",    "ID_NOTIFICATION_NEW_LEAGUE", "ID_PVP_LEAGUE_END_IN",
      "ID_SPECIALOFFER_LASTCHANCE", "ID_AVAILABLE_FOR",        "ID_TUTORIALNOTREADYYET_QUICKMATCH",
      "ID_TUTORIALNOTREADYYET_SKILLS", "ID_TUTORIALARCHERUNLOCKEDON", "ID_TUTORIALMAGEUNLOCKEDON"};
  // The texts of these keys must contain {0}, where a level or a time is filled in. A new key that
  // takes a value belongs both here and in the list above, since only keys from that list and the
  // labels are looked up.
  const std::set<std::string> withParameter = {"ID_TUTORIAL_LEVEL",       "ID_LEVEL_LONG_X",      "ID_UNLOCK_AT_X_LEVEL",
                                               "ID_NEXT_MODE_AT",         "ID_WORLDBOSS_END_IN",  "ID_NEXT_BOSS_FIGHT_IN_X",
                                               "ID_PVP_LEAGUE_END_IN",    "ID_AVAILABLE_FOR"};
  size_t captions = 0;
  // The labels are gathered from the screen and from the characters, hidden ones included, so a
  // new caption is checked without being added to the list.
  for (Engine::Transform* part : {screen, Engine::GameObject::Find("Hub")->GetTransform()->Find("Characters")}) {
    ASSERT_NE(part, nullptr);
    // The insert reports whether the key was new, so a key already listed above or used by an
    // earlier label is not counted again. Labels without a key are skipped.
    for (auto* label : part->GetGameObject()->GetComponentsInChildren<Orvandel::Localization::TextMeshOutline>(true))
      if (!label->LocalizedStringKey().empty() && keys.insert(label->LocalizedStringKey()).second) ++captions;
  }
  // Guards the walk itself: if it found no labels, the language checks would still pass on the
  // listed keys alone.
  EXPECT_GE(captions, 10u) << "the buttons' captions";

  // The core with the shipped texts starts only now, after the keys have been gathered from the
  // hub's labels.
  Testing::ShippedCoreHost core(host);
  ASSERT_TRUE(core.Started());
  auto* locale = Orvandel::Core::Locale();
  ASSERT_NE(locale, nullptr);
  for (const char* language : {"English", "Polish", "Arabic", "ChineseSimplified"})
    for (const std::string& key : keys) {
      std::string text;
      // A key that cannot be found ends the test at once, while an empty text or a missing {0} is
      // noted and the loop goes on.
      ASSERT_TRUE(locale->TryGetString(key, language, text)) << language << " " << key;
      EXPECT_FALSE(text.empty()) << language << " " << key;
      if (withParameter.contains(key)) {
        EXPECT_NE(text.find("{0}"), std::string::npos) << language << " " << key;
      }
    }
}

TEST_F(HubScreenContentTest, EveryPictureOfTheHubIsAuthoredAndTheEventIconHasBothFaces) {
  const auto hub = Engine::SpriteCollection::Get(kHubCollection);
  ASSERT_NE(hub, nullptr);
  // Both faces must be in the collection by name; the icon itself is expected to start with the
  // first one.
  EXPECT_NE(hub->Find("EVENT-ICON"), nullptr);
  EXPECT_NE(hub->Find("EVENT-ICON-off"), nullptr);
  const Engine::Sprite* icon = controller->buttonEventIcon.Get();
  ASSERT_NE(icon, nullptr);
  // The icon must draw from this very collection, or the second face could not be found when the
  // icon changes over.
  EXPECT_EQ(icon->Collection(), hub);
  ASSERT_NE(icon->CurrentSprite(), nullptr);
  EXPECT_EQ(icon->CurrentSprite()->name, "EVENT-ICON");

  // Every sprite of the hub's collection has its picture, and every sprite
  // the screen draws from a collection finds its name there.
  const std::filesystem::path pictures = Engine::Resources::Root() / "Sprites" / kHubCollection;
  // Definitions are numbered from 0 without gaps up to Count. Each name is also the file name of
  // its picture, so EVENT-ICON needs EVENT-ICON.svg in the collection's folder.
  for (int id = 0; id < hub->Count(); ++id) {
    const std::string& name = hub->Definition(id)->name;
    EXPECT_TRUE(std::filesystem::exists(pictures / (name + ".svg"))) << name;
  }
  // Hidden sprites are included, so a wrong sprite name is found even on a part that shows only in
  // some states.
  for (Engine::Transform* part : {screen, Engine::GameObject::Find("Hub")->GetTransform()->Find("Backdrop")}) {
    ASSERT_NE(part, nullptr);
    for (const auto* sprite : part->GetGameObject()->GetComponentsInChildren<Engine::Sprite>(true))
      EXPECT_NE(sprite->CurrentSprite(), nullptr) << Where(sprite->GetGameObject());
  }
}

// A hero's items badge and its tap area belong to its figure, which stands
// on the ground above the play buttons: a badge at the figure's feet would
// float among the buttons, and a tap area centred on the feet would leave the
// head dead to a tap.
TEST_F(HubScreenContentTest, EachHerosItemsBadgeAndTapAreaLieOnItsFigureAboveThePlayButtons) {
  // The arrival's animation gets a second to end before the parts are placed. No step follows
  // PlaceShown, so nothing moves between placing and measuring.
  host.StepSeconds(1);
  PlaceShown();
  const MainMenuController& c = *controller;
  // Starts at the bottom of the screen and rises to the highest edge among the play buttons and
  // their info plates, so one number stands for the whole group.
  float playTop = -kUIHalfHeight;
  for (const MainMenuController::Button* button : {&c.buttonArenaBattle, &c.buttonQuickmatch, &c.buttonHeroValley})
    playTop = std::max(playTop, (*button)->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldBounds().yMax());
  for (const char* line : {"ArenaBattle", "Quickmatch", "WorldBoss"}) {
    Engine::GameObject* plate = Part(std::string("BottomButtonsAnchor/PlayableButtons/") + line + "/Button/InfoPlate");
    ASSERT_NE(plate, nullptr) << line;
    playTop = std::max(playTop, plate->GetComponent<Engine::SlicedSprite>()->WorldBounds().yMax());
  }
  // The skins button's lower edge stands for the row of feature buttons, as the limit that the
  // heroes' tap areas must not pass.
  const float featureBottom = c.buttonSkins->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldBounds().yMin();
  for (const auto* stand : {&heroes->containerPlayer1, &heroes->containerPlayer2, &heroes->containerPlayer3}) {
    Engine::GameObject* hero = (*stand)->GetGameObject();
    auto* feedback = hero->GetComponent<UIMenuCharacterFeedback>();
    ASSERT_TRUE(feedback && feedback->containerReadyForUpgradeItemsIndicator && feedback->spriteBadgeNewItem)
        << hero->Name();
    // The badge is given its full scale before it is measured, since its size on the screen
    // depends on the indicator it belongs to, which may be scaled down at this moment.
    feedback->containerReadyForUpgradeItemsIndicator->SetLocalScale({1, 1, 1});
    const Engine::Rect badge = feedback->spriteBadgeNewItem->WorldBounds();
    const Engine::Rect tap = hero->GetComponent<Engine::UIHitArea>()->WorldBounds();
    // The container's own place is where the figure's feet are, and the limits below are measured
    // from it.
    const float feet = (*stand)->Position().y;
    EXPECT_GT(badge.yMin(), playTop) << hero->Name() << "'s badge lies on the play buttons";
    // Together with the check before it, this leaves a narrow band: the badge's lower edge lies
    // above the play buttons, yet at most 10 above the feet. With feet at -150 it may be no higher
    // than -140.
    EXPECT_LE(badge.yMin(), feet + 10) << hero->Name() << "'s badge stands by the feet";
    EXPECT_LE(tap.yMin(), feet) << hero->Name();
    // The tap area must reach from the feet, or below them, to at least 250 above. With feet at
    // -150 its top has to be at 100 or higher, but not beyond the feature buttons' lower edge.
    EXPECT_GE(tap.yMax(), feet + 250) << hero->Name() << "'s head is tappable";
    EXPECT_LE(tap.yMax(), featureBottom) << hero->Name() << " reaches the feature buttons";
  }
}

}  // namespace
