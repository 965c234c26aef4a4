// The inventory's motion as the hub's edit button opens it: when each part
// reaches its shown place, the ingot counter and the hero-selection button
// by the number of hero classes, the evolve-all button after the entrance
// and before the exit, and the inventory tutorials' back-key hold and hints.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/TutorialProgress.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "game/content/UITutorialElementContent.h"
#include "screens/inventory/InventoryPopupTweens.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "tests/screens/inventory/InventoryScreenFixture.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using Tweens = InventoryPopupTweens;
using Part = std::function<float(const Tweens&)>;

// Samples the inventory's entrance and exit at chosen moments and checks positions, scales,
// colours and back-key holds there. StartEntrance clicks the hub button and returns as soon as the
// motion begins, and RunTo then advances in whole frames to a time counted from that start. The
// tutorial tests first go online and write save values, because offline those are not read.
// Moments are picked just before and just after a motion's end, so the frame time set here
// matters: at 0.02 s, the half-second entrance takes 25 frames.
constexpr float kFrame = 0.02f;

class InventoryTweens : public Testing::InventoryScreenFixture {
 protected:
  // The base set-up boots the hub first; the roster and the finer frame time are applied to the
  // running game.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(InventoryScreenFixture::SetUp());
    Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}});
    host.SetFrameTime(kFrame);
  }
  // Takes back the save keys and the tutorial step while the core is still there, then drops the
  // core before the base tear-down. It runs after offline tests too, where resetting the empty
  // optional does nothing.
  void TearDown() override {
    auto& save = VARNSaveLoadManager::Instance();
    save.DeleteKey("ChestOpened");
    save.DeleteKey("UpgradeDone");
    TutorialProgress::SetNewItemStep(EnumTutorialNewItem::Finished);
    core.reset();
    InventoryScreenFixture::TearDown();
  }

  // Taps the edit button of slot 0 and runs until the in sequence has begun
  // (its time 0 is the end of the frame it starts in).
  Tweens* StartEntrance() {
    MainMenuController* hub = MainMenuController::Instance();
    if (!hub || !hub->editCharacter1) return nullptr;
    hub->editCharacter1->SimulateClick();
    // Stops as soon as the motion has begun, unlike Open in the base fixture, which waits until it
    // is over.
    const bool started = host.RunUntil(
        [] {
          auto* screen = InventoryPopupControllerNew::Instance();
          auto* tweens = screen ? screen->tweensController.Get() : nullptr;
          return tweens && tweens->isTweening;
        },
        1000);
    // Null when no motion started, so callers have to assert the result before using it.
    return started ? InventoryPopupControllerNew::Instance()->tweensController.Get() : nullptr;
  }
  // Runs the clock of the running motion to `t` seconds after its start.
  void RunTo(double t) {
    // Whole frames: the clock's sum of frame times drifts off a multiple.
    for (long frames = std::lround((t - elapsed_) / kFrame); frames > 0; --frames) host.Step();
    // Takes the requested time and not a sum of frames, so rounding does not build up. From 0.34
    // to 0.42 the loop runs 0.08 / 0.02 = 4 frames; rounding matters, as a quotient just under 4
    // would otherwise be cut to 3.
    elapsed_ = t;
  }
  // Needed before a second entrance in the same test. With the clock still at 0.52, RunTo(0.36)
  // would run no frames at all.
  void ResetClock() { elapsed_ = 0; }
  // The cloud save and the tutorial's tracks are read only online.
  void GoOnline() {
    // The core has to be up before the offline flag is cleared; a failed start ends this helper,
    // and callers catch that with ASSERT_NO_FATAL_FAILURE.
    core.emplace(host);
    ASSERT_TRUE(core->Started());
    SharedManager::IsOfflineGameMode = false;
  }
  // The upgrade and the new-item tutorials both on.
  void BothTutorialsOn() {
    ASSERT_NO_FATAL_FAILURE(GoOnline());
    auto& save = VARNSaveLoadManager::Instance();
    // These two values together switch the upgrade tutorial on: the chest count at 2 and the
    // upgrade not yet done.
    save.SetIntFromCore("ChestOpened", 2);
    save.SetBoolFromCore("UpgradeDone", false, false);
    TutorialProgress::SetNewItemStep(EnumTutorialNewItem::Unlocked);
  }
  // An owned warrior item of slot 0's class.
  void Own(EnumItemType type, EnumItemRarity rarity, int32_t quantity) {
    auto record = Testing::InventoryRecord(Hero(0)->HeroClass(), type, rarity, 0, 1, 0, 20);
    // The quantity is set on the finished record before it joins the inventory.
    record->ItemQuantity = quantity;
    shared->allItemsInInventory.push_back(record);
  }
  static bool Active(const Tweens::Anchor& t) { return t && t->GetGameObject()->ActiveSelf(); }
  // Gives an empty list when there is no manager, so Holds simply answers false.
  static std::vector<std::string> BackHolders() {
    VARNBackButtonManager* back = VARNBackButtonManager::Instance();
    return back ? back->LockHolders() : std::vector<std::string>{};
  }
  // Holders are told apart by their exact text, so the strings in the tests must match those the
  // screen uses.
  static bool Holds(const std::string& holder) {
    for (const std::string& h : BackHolders())
      if (h == holder) return true;
    return false;
  }

  // Stays empty in tests that never call GoOnline.
  std::optional<Testing::ShippedCoreHost> core;
  // Seconds since the entrance began, moved by RunTo alone. Time passed with host.StepSeconds is
  // not counted.
  double elapsed_ = 0;
};

// These three read local values, so a part's place is measured against its parent and a moving
// parent does not disturb it.
float Y(const Tweens::Anchor& t) { return t->LocalPosition().y; }
float X(const Tweens::Anchor& t) { return t->LocalPosition().x; }
float S(const Tweens::Anchor& t) { return t->LocalScale().x; }

TEST_F(InventoryTweens, TheInSequenceBringsEachPartToItsPlaceAtItsOwnTimeAndLastsHalfASecond) {
  struct Row {
    const char* part;
    Part value;
    float shown;
    float endsAt;
  };
  // Each row gives a part's final value and the time by which it must be there. The end times lie
  // between the sampled moments: 0.4 between 0.34 and 0.42, 0.45 between 0.42 and 0.48, 0.5
  // between 0.48 and 0.52.
  const std::vector<Row> rows = {
      {"close y", [](const Tweens& t) { return Y(t.buttonClose); }, -39, 0.4f},
      {"close scale", [](const Tweens& t) { return S(t.buttonClose); }, 1, 0.4f},
      {"list y", [](const Tweens& t) { return Y(t.containerScrollItems); }, 155, 0.4f},
      {"class slot scale", [](const Tweens& t) { return S(t.containerHeroAvatar2); }, 1, 0.4f},
      {"equipment x", [](const Tweens& t) { return X(t.containerEquipmentSlots); }, -215, 0.4f},
      {"class slots y", [](const Tweens& t) { return Y(t.containerHeroAvatars); }, -55, 0.45f},
      {"statistics x", [](const Tweens& t) { return X(t.containerHeroStatistics); }, 165, 0.5f},
  };
  Tweens* tweens = StartEntrance();
  ASSERT_NE(tweens, nullptr);
  // Outer poses first: every part starts away from its shown place.
  EXPECT_FLOAT_EQ(Y(tweens->buttonClose), 40);
  EXPECT_FLOAT_EQ(X(tweens->containerHeroStatistics), -390);
  EXPECT_FLOAT_EQ(X(tweens->containerEquipmentSlots), 340);
  EXPECT_FLOAT_EQ(Y(tweens->containerEquipmentSlots), -25);
  EXPECT_FLOAT_EQ(Y(tweens->containerScrollItems), -200);
  // No sample falls on an end time, so a difference of one frame at the very end cannot decide the
  // result.
  for (const double t : {0.34, 0.42, 0.48, 0.52}) {
    RunTo(t);
    for (const Row& row : rows) {
      const bool arrived = std::abs(row.value(*tweens) - row.shown) < 1e-3f;
      // Checks both directions: a part in place too early fails just like a late one. The class
      // slots, due at 0.45, must still be under way at 0.42 and be in place at 0.48.
      EXPECT_EQ(arrived, t > row.endsAt) << row.part << " at " << t << " s: " << row.value(*tweens);
    }
    // The flag has to cover the slowest part: still set at 0.48, cleared by 0.52.
    EXPECT_EQ(tweens->isTweening, t < 0.5) << t;
  }
}

TEST_F(InventoryTweens, TheIngotCounterAndTheHeroSelectionShowOnlyWithEnoughHeroClasses) {
  struct Case {
    const char* roster;
    std::initializer_list<std::pair<EnumClass, int32_t>> states;
    bool ingots;
    bool heroSelection;
  } const cases[] = {
      {"one class", {{EnumClass::WeaponShield, 2}}, false, false},
      {"two classes", {{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 1}}, true, false},
      {"three classes", {{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}}, true, true},
  };
  for (const Case& c : cases) {
    Testing::SetRosterStates(c.states);
    // Each roster plays a full entrance and exit, so the clock starts from zero again.
    ResetClock();
    Tweens* tweens = StartEntrance();
    ASSERT_NE(tweens, nullptr) << c.roster;
    RunTo(0.36);
    // One number serves as both alpha and scale: 1 when the counter shows, 0 when it stays
    // invisible.
    const float shown = c.ingots ? 1.0f : 0.0f;
    EXPECT_FLOAT_EQ(tweens->spriteBackgroundCurrencyIngots->GetColor().a, shown) << c.roster;
    EXPECT_FLOAT_EQ(tweens->labelCurrencyIngots->Color().a, shown) << c.roster;
    EXPECT_FLOAT_EQ(tweens->spriteIconCurrencyIngots->GetTransform()->LocalScale().x, shown) << c.roster;
    EXPECT_EQ(Active(tweens->buttonSelectCharacters), c.heroSelection) << c.roster;

    // Waits for the end of the entrance, so the click on back starts a regular exit and does not
    // cut the entrance short.
    RunTo(0.52);
    InventoryPopupControllerNew::Instance()->buttonBack->SimulateClick();
    host.StepSeconds(0.27);
    // Holds for the single-class roster as well, where the counter was never shown: the exit must
    // not make it appear.
    EXPECT_FLOAT_EQ(tweens->spriteBackgroundCurrencyIngots->GetColor().a, 0) << c.roster << ": faded out";
    EXPECT_FLOAT_EQ(tweens->spriteIconCurrencyIngots->GetTransform()->LocalScale().x, 0) << c.roster;
    // Lets the exit finish, because the next roster needs the hub's edit button again. If the
    // screen is still open, the message lists who holds the back key.
    host.StepSeconds(2);
    ASSERT_FALSE(InventoryPopupControllerNew::IsOpen()) << c.roster << testing::PrintToString(BackHolders());
  }
}

TEST_F(InventoryTweens, EvolveAllComesOnlyAfterTheEntranceWhenAnItemCanEvolveAndLeavesBeforeTheExit) {
  Tweens* tweens = StartEntrance();
  ASSERT_NE(tweens, nullptr);
  RunTo(0.52);
  // First round, with nothing to evolve: the button stays away even after the entrance has ended.
  EXPECT_FALSE(Active(tweens->buttonEvolveAll)) << "nothing can evolve";
  InventoryPopupControllerNew::Instance()->buttonBack->SimulateClick();
  host.StepSeconds(2);
  ASSERT_FALSE(InventoryPopupControllerNew::IsOpen());

  // Added while the screen is closed, so the next entrance finds them. The assertion below
  // confirms that these records really make an evolve possible.
  Own(EnumItemType::Helmet, EnumItemRarity::Common, 500);
  Own(EnumItemType::Helmet, EnumItemRarity::Rare, 1);
  ASSERT_TRUE(shared->IsAnyItemRedyToEvolve());
  ResetClock();
  tweens = StartEntrance();
  ASSERT_NE(tweens, nullptr);
  // 0.48 is the last look within the half-second entrance and 0.52 the first after it, which pins
  // the button's start to the end of the entrance.
  RunTo(0.48);
  EXPECT_FALSE(Active(tweens->buttonEvolveAll)) << "not during the in sequence";
  RunTo(0.52);
  ASSERT_TRUE(Active(tweens->buttonEvolveAll));
  // By 0.94, 0.42 s after it was first seen, the button has finished its own motion and can be
  // compared with its final place.
  RunTo(0.94);
  EXPECT_FLOAT_EQ(Y(tweens->buttonEvolveAll), -100);
  EXPECT_FLOAT_EQ(S(tweens->buttonEvolveAll), 1);
  EXPECT_FLOAT_EQ(tweens->buttonEvolveAll->LocalPosition().z, 0) << "in front once in";

  InventoryPopupControllerNew::Instance()->buttonBack->SimulateClick();
  // Read without a frame in between, so the change of depth has to happen in the click itself and
  // not in a later tween step.
  EXPECT_FLOAT_EQ(tweens->buttonEvolveAll->LocalPosition().z, 6) << "behind its neighbours at once";
  // Eight frames into the exit the move is complete while the shrink is still under way; after
  // eight more, 0.32 s in all, the button is gone.
  host.StepSeconds(0.16);
  EXPECT_FLOAT_EQ(Y(tweens->buttonEvolveAll), -56) << "its move takes half the exit";
  EXPECT_TRUE(Active(tweens->buttonEvolveAll));
  EXPECT_GT(S(tweens->buttonEvolveAll), 0.7f) << "its shrink takes the whole exit";
  host.StepSeconds(0.16);
  EXPECT_FALSE(Active(tweens->buttonEvolveAll));
}

TEST_F(InventoryTweens, TheUpgradeTutorialHoldsTheBackKeyThroughTheEntranceThenPointsAtTheWeaponSlot) {
  ASSERT_NO_FATAL_FAILURE(GoOnline());
  auto& save = VARNSaveLoadManager::Instance();
  save.SetIntFromCore("ChestOpened", 2);
  save.SetBoolFromCore("UpgradeDone", false, false);
  // Makes sure the online save really gives back the value; otherwise the tutorial would stay off
  // and the checks below would fail for an unclear reason.
  ASSERT_EQ(save.GetIntFromCore("ChestOpened", 0), 2);
  const std::string holder = "inventory: upgrade tutorial";
  Tweens* tweens = StartEntrance();
  ASSERT_NE(tweens, nullptr);
  EXPECT_TRUE(Holds(holder)) << "from the start of the in sequence";
  // The two samples at 0.48 and 0.52 place the release at the end of the entrance.
  RunTo(0.48);
  EXPECT_TRUE(Holds(holder)) << "until its end";
  RunTo(0.52);
  EXPECT_FALSE(Holds(holder));
  const MentorController* mentor = MentorController::Instance();
  ASSERT_NE(mentor, nullptr);
  // The hint is looked for after the hold is gone: the mentor speaks and the weapon slot's
  // highlight lights up once the entrance is complete.
  EXPECT_EQ(mentor->currentTutorialStep, EnumTutorialStep::TutorialUpgradeInventoryPick);
  EXPECT_EQ(mentor->currentMentorSide, EnumMentorSide::Left);
  EXPECT_EQ(mentor->currentSpeechBubblePosition, EnumSpeechBubblePosition::UpHigh);
  const UITutorialElement* weapon =
      UITutorialElementsManager::Instance()->Get(EnumUITutorialElements::inventoryWeaponSlot);
  ASSERT_NE(weapon, nullptr) << "the weapon slot carries the highlight";
  EXPECT_TRUE(weapon->isActive);
  EXPECT_EQ(weapon->currentIndicatorSide, EnumIndicatorSide::Bottom);
}

TEST_F(InventoryTweens, AnEntranceCutShortGivesTheTutorialsBackKeyLevelBack) {
  ASSERT_NO_FATAL_FAILURE(BothTutorialsOn());
  Tweens* tweens = StartEntrance();
  ASSERT_NE(tweens, nullptr);
  ASSERT_TRUE(Holds("inventory: upgrade tutorial"));
  ASSERT_TRUE(Holds("inventory: new item tutorial"));
  // Well inside the half-second entrance, so both tutorials still hold their levels when the
  // screen is hidden.
  RunTo(0.2);
  bool ended = false;
  // The callback writes to a local by reference, which is fine because the host runs the exit
  // while this test is still on the stack. Hiding mid-entrance must still report its end.
  InventoryPopupControllerNew::Instance()->Hide(Engine::Delegate<void()>([&ended] { ended = true; }));
  host.StepSeconds(1);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Holds("inventory: upgrade tutorial"));
  EXPECT_FALSE(Holds("inventory: new item tutorial"));
  EXPECT_NE(MentorController::Instance()->currentTutorialStep, EnumTutorialStep::TutorialUpgradeInventoryPick)
      << "no hint from an entrance that never ended";
}

TEST_F(InventoryTweens, AScreenDestroyedMidEntranceGivesEachTutorialLevelBackOnce) {
  ASSERT_NO_FATAL_FAILURE(BothTutorialsOn());
  // Taken before the entrance, so the final count can be compared with it whatever else holds the
  // back key.
  const int32_t before = VARNBackButtonManager::Instance()->LockCounter();
  Tweens* tweens = StartEntrance();
  ASSERT_NE(tweens, nullptr);
  ASSERT_TRUE(Holds("inventory: upgrade tutorial"));
  // A level of someone else's: a second give-back would take it away.
  Engine::LockToken other = VARNBackButtonManager::Hold("someone else");
  RunTo(0.2);
  // Destroys the screen without its exit, so the levels cannot be given back by the usual end of a
  // motion.
  Engine::Object::Destroy(InventoryPopupControllerNew::Instance()->GetGameObject());
  host.StepSeconds(1);
  EXPECT_FALSE(Holds("inventory: upgrade tutorial"));
  EXPECT_FALSE(Holds("inventory: new item tutorial"));
  EXPECT_TRUE(Holds("someone else"));
  // The count catches what names alone may miss. Both tutorial levels are gone and the other
  // holder's remains, which leaves before + 1; a level given back twice would make it lower.
  EXPECT_EQ(VARNBackButtonManager::Instance()->LockCounter(), before + 1) << testing::PrintToString(BackHolders());
}

TEST_F(InventoryTweens, TheNewItemTutorialShowsItsLineOverADimmedScreenAndPointsAtTheFirstItem) {
  ASSERT_NO_FATAL_FAILURE(GoOnline());
  TutorialProgress::SetNewItemStep(EnumTutorialNewItem::Unlocked);
  // The list's first icon carries the highlight in the game; a stand-in here.
  UITutorialElement* first = AddTutorialHighlight(Engine::GameObject::Create("FirstItem"),
                                                  EnumUITutorialElements::firstItemInInventory, 100, 100);
  // Registered before the entrance starts, so the highlight can be found when the tutorial looks
  // for the first item.
  UITutorialElementsManager::Instance()->Register(*first);
  Tweens* tweens = StartEntrance();
  ASSERT_NE(tweens, nullptr);
  EXPECT_TRUE(Holds("inventory: new item tutorial"));
  RunTo(0.52);
  EXPECT_FALSE(Holds("inventory: new item tutorial"));
  const MentorController* mentor = MentorController::Instance();
  EXPECT_EQ(mentor->currentAudioID, "ID_TUTORIAL_EQUIP_NEW_ITEM_INVENTORY");
  EXPECT_EQ(mentor->currentText, VARNPopupManager::Localized("ID_TUTORIAL_EQUIP_NEW_ITEM_INVENTORY"));
  // Guards the comparison above, which would also pass if the lookup just handed the key back.
  EXPECT_NE(mentor->currentText, "ID_TUTORIAL_EQUIP_NEW_ITEM_INVENTORY") << "the line has a text";
  EXPECT_EQ(mentor->currentMentorSide, EnumMentorSide::Right);
  EXPECT_TRUE(mentor->dimBackground);
  // The highlight made by this test has to be the one lit, which shows that the tutorial finds it
  // through its registered kind.
  EXPECT_TRUE(first->isActive);
  EXPECT_EQ(first->currentIndicatorSide, EnumIndicatorSide::Top);
  // The test made this object outside the screen, so it also removes it.
  Engine::Object::Destroy(first->GetGameObject());
}

}  // namespace
}  // namespace Quenthal
