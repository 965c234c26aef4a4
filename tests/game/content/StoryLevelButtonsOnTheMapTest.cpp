// The story map's level buttons as the hub's map shows them: the shipped
// button templates, each button's state on the frontier's map, a locked map,
// and a tap on the frontier that presents its boss before the summary.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "combat/records/StoryManager.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/GameContent.h"
#include "game/content/GameScenes.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/StoryLevelButtonContent.h"
#include "screens/fight_entry/ArenaMapController.h"
#include "screens/fight_entry/ArenaMapLevelButton.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "state/SharedManager.h"
#include "tests/support/HubScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using namespace Quenthal;
using Button = ArenaMapLevelButton;
using State = Button::EnumButtonState;

// Boots the real hub for each test and keeps the three singletons the tests work with. The usual
// course is Open with a frontier, a wait on AllReady, then checks on the buttons found through
// Level.
class StoryLevelButtonsOnTheMap : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure inside the helper would merely return from the helper; the macro also ends
    // this set-up, so nothing below runs on a hub that did not boot.
    ASSERT_NO_FATAL_FAILURE(Testing::BootToHub(host));
    map = ArenaMapPopupController::Instance();
    shared = SharedManager::Instance();
    back = VARNBackButtonManager::Instance();
    ASSERT_TRUE(map && shared && back);
    ASSERT_TRUE(host.RunUntil([this] { return !back->isLocked(); }, 400)) << "the hub settles";
    // The story's saved values (the frontier's flags, the level tapped) live in the core's save.
    ASSERT_TRUE(host.RunUntil([] { return Orvandel::Core::IsInitialized(); }, 400));
  }
  // Runs while the host and the fakes still exist, since members are destroyed after TearDown.
  void TearDown() override { Engine::RunWideState::Reset(); }

  // The frontier is stored before Show because the map picks its page and button states from it.
  // Show takes over the back-key lock, and the wait ends when the opening tween is over and that
  // lock has been given back.
  void Open(int32_t frontier) {
    StoryManager::SetLastPassedLevelMain(frontier);
    map->Show(back->TakeLock("test: story map"));
    ASSERT_TRUE(host.RunUntil([this] { return !map->isTweening && !back->isLocked(); }, 200));
  }
  // The index is the button's place on the shown map, 1 to 10, not its story level: on map 4,
  // place 8 is level 37. The lookup is repeated on each call, so a button made by a later map
  // change is found too. Null if the object or its component is missing.
  static Button* Level(int i) {
    Engine::GameObject* object = Engine::GameObject::Find("Hub/ArenaMap/LevelButtons/Level " + std::to_string(i));
    return object ? object->GetComponent<Button>() : nullptr;
  }
  // Every button of the shown map has landed.
  bool AllReady() const {
    // A button that does not exist yet counts as not ready, so this can be polled while the map is
    // still making them.
    for (int i = 1; i <= 10; ++i)
      if (!Level(i) || !Level(i)->buttonIsReady) return false;
    return true;
  }

  // Declared first, so the host is built before the fakes and destroyed after them.
  Engine::TestHost host{{.frameTime = 0.05f}};
  Testing::TutorialProgressFake tutorial{true, true};
  TestSupport::NetworkReachabilityFake internet;
  ArenaMapPopupController* map = nullptr;
  SharedManager* shared = nullptr;
  VARNBackButtonManager* back = nullptr;
};

TEST_F(StoryLevelButtonsOnTheMap, TheTemplatesCarryEveryPartWithShippedPictures) {
  for (const char* path : {kStoryLevelButtonTemplate, kStoryBossLevelButtonTemplate}) {
    SCOPED_TRACE(path);
    Engine::GameObject* made = Engine::Templates::Instantiate(path);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->ActiveSelf()) << "made hidden, shown by its map";
    EXPECT_EQ(made->Layer(), kUILayer) << "drawn and tapped through the map's camera";
    auto* button = made->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    // One comparison covers both templates: the boss path must give the boss type, and the plain
    // path must not.
    EXPECT_EQ(button->currentButtonType == Button::EnumButtonType::Boss,
              std::string(path) == kStoryBossLevelButtonTemplate);
    ASSERT_TRUE(button->tweenTarget && button->padlock && button->labelLevelNumber);
    ASSERT_TRUE(made->GetComponent<Engine::UIItem>());
    // A sample across the button's parts: the puck, shadow and icon, the outer two filled stars
    // and the middle empty one.
    for (const Engine::Handle<Engine::Sprite>& sprite :
         {button->spriteButtonColorPuck, button->spriteButtonShadow, button->spriteButtonIcon, button->spritesStars[0],
          button->spritesStars[2], button->spritesStarsEmpty[1]}) {
      ASSERT_TRUE(sprite);
      EXPECT_NE(sprite->CurrentSprite(), nullptr) << sprite->GetGameObject()->Name() << " has a picture";
    }
    Engine::Object::Destroy(made);
  }
}

// The frontier's arrow points at its button from above, leaving the stars in sight.
TEST_F(StoryLevelButtonsOnTheMap, TheFrontierArrowStandsAboveItsButtonsStars) {
  // Place = frontier % 10 + 1, so 37 gives 8 and 39 gives 10. The second case puts the arrow over
  // the map's boss button, the first over an ordinary one.
  const struct {
    int32_t frontier;
    int button;
  } cases[] = {{37, 8}, {39, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frontier);
    Open(c.frontier);
    ASSERT_TRUE(host.RunUntil([this] { return AllReady(); }, 200));
    // Ready buttons say nothing about the arrow, so time is left for movement to end before
    // positions are measured.
    host.StepSeconds(1.5);
    Engine::GameObject* arrowObject = Engine::GameObject::Find("Hub/ArenaMap/PartyIndicator/Arrow");
    ASSERT_NE(arrowObject, nullptr);
    const Engine::Rect arrow = arrowObject->GetComponent<Engine::Sprite>()->WorldBounds();
    ASSERT_GT(arrow.width, 0) << "the arrow is shown";
    const Engine::Rect puck = Level(c.button)->spriteButtonColorPuck->WorldBounds();
    const float x = arrow.x + arrow.width / 2;
    EXPECT_TRUE(x > puck.x && x < puck.x + puck.width) << "the arrow stands over its button";
    float starsTop = 0;
    for (int k = 0; k < 3; ++k) {
      const Engine::Rect star = Level(c.button)->spritesStarsEmpty[k]->WorldBounds();
      // A rectangle's y is its lower edge here, so the arrow's bottom must not be below the star's
      // top. With a star at y 10 and height 4, the arrow has to start at 14 or higher.
      EXPECT_GE(arrow.y, star.y + star.height) << "star " << k + 1;
      starsTop = std::max(starsTop, star.y + star.height);
    }
    // Just above them, not floating over the map: less than its own height away.
    EXPECT_LT(arrow.y - starsTop, arrow.height);
    // The map has to be fully gone before the next case can open it with another frontier.
    map->InitiateHidePopup();
    ASSERT_TRUE(host.RunUntil([this] { return !map->GetGameObject()->ActiveSelf(); }, 200));
  }
}

TEST_F(StoryLevelButtonsOnTheMap, TheFrontiersMapOpensPassedLevelsAndLocksThoseAhead) {
  Open(37);
  // Ten levels to a map: 37 / 10 + 1 = 4, which holds levels 30 to 39.
  ASSERT_EQ(map->currentArenaMap, 4);
  ASSERT_TRUE(host.RunUntil([this] { return AllReady(); }, 200));
  // The padlocks grow in; a frontier just won unlocks within about a second.
  host.StepSeconds(1.5);
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const Button* button = Level(i);
    // Place 1 is level 30 and place 10 is level 39. The frontier itself, 37 at place 8, counts as
    // unlocked, so places 9 and 10 are the locked ones.
    const int32_t level = 29 + i;
    EXPECT_EQ(button->currentArenaLevel, level);
    EXPECT_EQ(button->currentButtonState, level <= 37 ? State::Unlocked : State::Locked);
    EXPECT_EQ(button->showPartyIndicator, level == 37);
    EXPECT_EQ(button->padlock->GetGameObject()->ActiveSelf(), level > 37);
  }
  EXPECT_EQ(Level(10)->currentButtonType, Button::EnumButtonType::Boss);
  // Full scale shows that the padlock has finished growing in, not merely that it was switched on.
  EXPECT_EQ(Level(10)->padlock->LocalScale().x, 1) << "the boss shows its padlock";

  EXPECT_EQ(Level(8)->spriteButtonColorPuck->SpriteName(), "buttonPuckGreen");
  EXPECT_EQ(Level(9)->spriteButtonColorPuck->SpriteName(), "buttonPuckPurple");

  // A map ahead of the frontier is locked whole: its buttons never show.
  map->ChangeMap(5);
  host.StepSeconds(1);
  ASSERT_NE(map->currentMapController.Get(), nullptr);
  EXPECT_TRUE(map->currentMapController->isMapLocked);
  // The buttons are made even on a locked map and merely stay inactive. The count keeps the loop
  // below from passing on an empty list.
  ASSERT_EQ(map->currentMapController->arenaButtons.size(), 10u);
  for (const auto& handle : map->currentMapController->arenaButtons) {
    ASSERT_TRUE(handle);
    EXPECT_FALSE(handle->GetGameObject()->ActiveSelf());
  }
  EXPECT_TRUE(map->spriteMapLockedOverlay->ActiveSelf());
  EXPECT_TRUE(map->labelLandIsLocked->ActiveSelf());
  for (const auto& cloud : map->spritesClouds) EXPECT_FALSE(cloud->GetGameObject()->ActiveSelf());
}

TEST_F(StoryLevelButtonsOnTheMap, TheFrontiersFirstTapPresentsItsBossThenTheSummary) {
  Testing::LogCapture log;
  Open(37);
  ASSERT_TRUE(host.RunUntil([this] { return AllReady(); }, 200));
  Level(8)->button->SimulateClick();
  // Read straight after the click with no frame between, so the choice of boss before summary is
  // made in the tap itself.
  EXPECT_TRUE(log.Contains("Story level 37: boss, then summary"));
  MentorController* mentor = MentorController::Instance();
  ASSERT_NE(mentor, nullptr);
  // The taps below are meant for a mentor who is fully shown, so the test waits for that state
  // first.
  ASSERT_TRUE(host.RunUntil([&] { return mentor->currentMentorState == EnumMentorState::Visible; }, 200));
  EXPECT_EQ(VARNPopupManager::Instance()->GetCurrentPopup(), nullptr) << "the summary waits for the boss";
  // Two taps: the whole speech, then away; the summary opens for the level.
  mentor->OnClick();
  // A frame between the taps makes them two separate ones: the first completes the speech, the
  // second dismisses the mentor.
  host.Step();
  mentor->OnClick();
  ASSERT_TRUE(host.RunUntil(
      [&] {
        // There may be no popup for some frames after the mentor leaves, and another kind could be
        // in front, so both are ruled out before the level is read.
        PopupController* front = VARNPopupManager::Instance()->GetCurrentPopup();
        return front && front->GetComponent<SummaryEnemiesPopupController>();
      },
      200));
  EXPECT_EQ(VARNPopupManager::Instance()->GetCurrentPopup()->GetComponent<SummaryEnemiesPopupController>()->currentArenaLevel,
            37);
}

}  // namespace
