// The trophy road as the PvP hub, on its shipped template: the season
// countdown and the special-rule line, Fight against the per-hero limit,
// the hero picker's slots, bars, countdown and panel, the player card's
// values and pictures, the screen's motion (tooltip, toast, shake, exit)
// and its texts in every language.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/CameraShake.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/Converters.h"
#include "balance/utils/CharactersManager.h"
#include "config/NeighbourSlot.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/text/TextCase.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/FriendlyBattlePopupContent.h"
#include "net/server/MultiplayerState.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/social/FriendlyBattlePopupNew.h"
#include "balance/types/BonusType.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "screens/league/UITrophyRoadCharacterSelect.h"
#include "screens/league/UITrophyRoadCharacterSelectSlot.h"
#include "screens/league/UITrophyRoadProfile.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/screens/league/TrophyRoadFixture.h"
#include "tests/support/ShippedTexts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/StandInRecorders.h"

namespace Quenthal {
namespace {

using Screen = TrophyRoadPopupController;
using Picker = UITrophyRoadCharacterSelect;
using Slot = UITrophyRoadCharacterSelectSlot;
using State = Slot::EnumCharacterState;
using OPLUX::MultiplayerState;

// Drives the trophy-road screen with clicks, touches and back keys and compares what it shows with
// the state it reads: static server timers, fights left per hero, trophies per class and the save.
// A test usually sets that state, opens the screen, waits for its entrance and steps frames so
// that the screen picks up later changes. Much of the state is static and outlives a test, so the
// fixture sets it afresh and clears the fight counts again at the end. Back-key locks tie the
// parts together: the screen, its hero panel and other popups hold them, and closing has to give
// them back.
constexpr const char* kRoad = R"({"jsonRevision":1,"settings":{"trophiesResetThreshold":1500,"trophiesResetPercentage":40},
  "trophyRoad":[{"id":0,"trophiesReq":100,"rank":1,"reward":0,"currency":0,"quantity":50,"fallId":-1},
                {"id":1,"trophiesReq":300,"rank":4,"reward":0,"currency":0,"quantity":60,"fallId":-1}],
  "fallbacks":[]})";

std::string Text(const Engine::Handle<Orvandel::Localization::TextMeshOutline>& label) {
  return label ? label->labelController.nonLocalizedText : "<none>";
}
// Null counts as hidden, so a false result does not prove that the object exists. It looks at the
// object's own flag and ignores a hidden parent; the backdrop test asks ActiveInHierarchy for that
// reason.
bool Shown(const Engine::GameObject* object) { return object && object->ActiveSelf(); }
// The same test for a component handle. An empty handle is hidden too.
template <class T>
bool Shown(const Engine::Handle<T>& part) {
  return part && part->GetGameObject()->ActiveSelf();
}

// Builds on the plain road fixture, not the screen one, and therefore lays out its own road and
// opens the screen itself.
class TrophyRoadHubTest : public TrophyRoadTests::TrophyRoadFixture {
 protected:
  void SetUp() override {
    TrophyRoadFixture::SetUp();
    // Empty states mean that no reward of the road counts as taken from an earlier test.
    for (const char* key : {TrophyRoadManager::SectionsStatesKey, TrophyRoadManager::FallbacksStatesKey})
      Save().SetStringFromCore(key, "{}");
    // With a reset pending the strip would take it on opening and ask for the season-end toast.
    // The toast test switches it on for itself.
    road->SetSeasonResetAvailable(false);
    // One document serves both calls: two rewards, at 100 and 300 trophies, and an empty fallback
    // list.
    road->SetSectionsData(TrophyRoadTests::Parse(kRoad));
    road->SetRewardFallbacks(TrophyRoadTests::Parse(kRoad));
    // 120 + 40 equals the 160 stored as collected before the games, so the road opens with no gain
    // to show.
    shared->trophiesPerClass = {{EnumClass::WeaponShield, 120}, {EnumClass::Archer, 40}};
    road->trophiesCollectedBeforeGames = 160;
    CharactersManager::amountOfGamesInPvPPerCharacter.clear();
    // Both timers start far from zero, so neither runs out during a test that is about something
    // else.
    MultiplayerState::highscoreResetRemainingTime = 5 * 86400;
    MultiplayerState::remainingDayTime = 3 * 3600;
  }
  void TearDown() override {
    // A test's own managers go first, also when an ASSERT ended it early.
    for (const auto& object : owned_)
      if (object) Engine::Object::Destroy(object.Get());
    owned_.clear();
    // Lets a frame pass after the destroys, while the core that the base class drops below is
    // still there.
    Step();
    CharactersManager::amountOfGamesInPvPPerCharacter.clear();
    TrophyRoadFixture::TearDown();
  }
  // An object of the test's own, with its component, destroyed in TearDown.
  template <class T>
  T* Own(const char* name) {
    // The object is registered before its component is added, so TearDown finds it whatever the
    // test does afterwards.
    Engine::GameObject* object = Engine::GameObject::Create(name);
    owned_.emplace_back(object);
    return object->AddComponent<T>();
  }

  // Returns as soon as the screen exists, with its entrance still playing. Tests about the set-up
  // or the entrance need this moment; the others use OpenSettled.
  Screen* Open() {
    popups->ShowTrophyRoadPopup();
    EXPECT_TRUE(host.RunUntil([] { return Screen::instance() != nullptr; }, 100));
    return Screen::instance();
  }
  Screen* OpenSettled() {
    Screen* screen = Open();
    // The null check keeps a screen that never opened from being dereferenced: the wait then runs
    // out and is recorded as a failure.
    EXPECT_TRUE(host.RunUntil([&] { return screen && !screen->tweensController->popupIsTweening; }, 200));
    Settle();
    return screen;
  }
  // Closes the popups from the front until none is left, then waits for the screen object to go,
  // since its exit is animated. An ASSERT here leaves only this helper, not the calling test.
  void CloseAll() {
    Settle();
    while (Front()) CloseFront();
    ASSERT_TRUE(host.RunUntil([] { return Screen::instance() == nullptr; }, 200));
    Settle();
  }
  // The list is indexed by the hero's id in the JSON, not by the enum value. Growing it fills the
  // gap with 3, the full count: setting id 4 on an empty list gives four entries of 3 and then the
  // wanted number. Entries already there keep their values.
  static void FightsLeft(EnumClass heroClass, int32_t left) {
    const auto id = static_cast<size_t>(Converters::GetIdInJSONByClass(heroClass));
    auto& list = CharactersManager::amountOfGamesInPvPPerCharacter;
    if (list.size() <= id) list.resize(id + 1, 3);
    list[id] = left;
  }
  // Null when no slot holds the class. EnumClass::Count finds the slot of the hero still to come.
  static Slot* SlotOf(Picker& picker, EnumClass heroClass) {
    for (const auto& slot : picker.characterSlots)
      if (slot && slot->currentClassInSlot == heroClass) return slot.Get();
    return nullptr;
  }
  // Goes through the real button and returns once the panel reports itself visible, so slots can
  // be clicked right after it.
  void OpenPanel(Picker& picker) {
    picker.buttonSelectGladiator->SimulateClick();
    ASSERT_TRUE(host.RunUntil([&] { return picker.isAllCharactersVisible; }, 40));
  }

 protected:
  // Handles, not raw pointers: an object may be gone before TearDown, which checks each one before
  // destroying it.
  std::vector<Engine::Handle<Engine::GameObject>> owned_;
};

// ---------------------------------------------------------------- the screen

TEST_F(TrophyRoadHubTest, TheSeasonCountdownReadsDaysThenHoursThenMinutesAndSeconds) {
  // The expected word comes from the same texts the screen uses. It must not be empty, or the
  // comparison below would accept a countdown without its unit.
  const std::string days = Engine::ToUpper(VARNPopupManager::Localized("ID_DAYS"));
  ASSERT_FALSE(days.empty());
  struct Case {
    int32_t seconds;
    std::string text;
  };
  // Values at and around the changes of format. 49 h is 176400 s, two whole days, and shows the
  // day count alone; 48 h 30 min already shows days and hours. Exactly 24 h still reads as hours,
  // and 3599 s is 59 * 60 + 59.
  const Case cases[] = {{49 * 3600, "2 " + days},     {48 * 3600 + 1800, "2d 0h"}, {25 * 3600, "1d 1h"},
                        {24 * 3600, "24h 00m"},       {3599, "59m 59s"},          {60, "1m 00s"},
                        {30, "30s"}};
  for (const Case& c : cases) EXPECT_EQ(Screen::SeasonResetText(c.seconds), c.text) << c.seconds;

  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  // The server's timer counts down meanwhile: far enough from a change of text.
  MultiplayerState::highscoreResetRemainingTime = 49 * 3600 + 600;
  Step();
  EXPECT_EQ(Text(screen->labelTimeToSeasonReset), "2 " + days);
  EXPECT_TRUE(Shown(screen->containerSeasonResetTimer.Get()));
  // Lets the countdown settle before the markers go in. The text marker and the odd icon position
  // would both be overwritten if the screen refreshed them without a change of text.
  Step(10);
  // The same text is neither written again nor its icon moved.
  screen->labelTimeToSeasonReset->SetTextDirectly("kept");
  Engine::Transform* icon = screen->labelTimeToSeasonResetPosToTm->GetTransform();
  icon->SetLocalPosition({-77, 0, 0});
  Step(3);
  EXPECT_EQ(Text(screen->labelTimeToSeasonReset), "kept");
  EXPECT_FLOAT_EQ(icon->LocalPosition().x, -77);

  // Zero swaps the two parts: the countdown's container goes and the finished label comes.
  MultiplayerState::highscoreResetRemainingTime = 0;
  Step();
  EXPECT_FALSE(Shown(screen->containerSeasonResetTimer.Get()));
  EXPECT_TRUE(Shown(screen->labelSeasonFinished));
  MultiplayerState::highscoreResetRemainingTime = 90;
  Step();
  EXPECT_TRUE(Shown(screen->containerSeasonResetTimer.Get())) << "the server timer restarted";
  EXPECT_FALSE(Shown(screen->labelSeasonFinished));
  // Compares with the live timer, not with 90, because the timer may have counted down during the
  // step.
  EXPECT_EQ(Text(screen->labelTimeToSeasonReset),
            Screen::SeasonResetText(MultiplayerState::highscoreResetRemainingTime));
  // A restart showing the very text shown before the timer hit 0 still
  // brings the countdown back.
  for (const int32_t left : {49 * 3600 + 600, 25 * 3600 + 600}) {
    SCOPED_TRACE(left);
    // Shows a text, drops to zero and returns to the same value. Since an unchanged text is not
    // written again, the swap back to the countdown must not depend on the text having changed.
    // The two values cover the day-only form and the one with hours, 1d 1h.
    MultiplayerState::highscoreResetRemainingTime = left;
    Step();
    MultiplayerState::highscoreResetRemainingTime = 0;
    Step();
    EXPECT_TRUE(Shown(screen->labelSeasonFinished));
    MultiplayerState::highscoreResetRemainingTime = left;
    Step();
    EXPECT_TRUE(Shown(screen->containerSeasonResetTimer.Get()));
    EXPECT_FALSE(Shown(screen->labelSeasonFinished));
    EXPECT_EQ(Text(screen->labelTimeToSeasonReset), Screen::SeasonResetText(left));
  }
  CloseAll();
}

TEST_F(TrophyRoadHubTest, TheSetupFillsTheTooltipAndTheRuleSwitchHidesTheRuleLine) {
  // Set before opening, because the tooltip's parameters are filled during the set-up. The percent
  // sign is added there: 40 becomes 40%.
  road->seasonResetTrophiesResetThreshold = 1500;
  road->seasonResetTrophiesResetPercentage = 40;
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->labelTooltipSeasonEndDesc->Parameters(), (std::vector<std::string>{"1500", "40%"}));
  auto* rule = screen->tweensController->labelTrophyRoadInfo.Get();
  EXPECT_TRUE(rule->GetGameObject()->ActiveSelf());
  EXPECT_EQ(rule->Parameters(),
            (std::vector<std::string>{VARNPopupManager::LocalizedFormat("ID_CONSUMABLE_ITEM_DMGREDUCTION_DSC", "50%"),
                                      VARNPopupManager::Localized("ID_HEALING_HAS_NO_EFFECT")}));
  // The comparison above would also pass if a translation had lost its placeholder, as both sides
  // come from the same text. This makes sure that the number really arrives.
  EXPECT_NE(rule->Parameters()[0].find("50%"), std::string::npos);
  EXPECT_TRUE(screen->tweensController->popupIsTweening) << "from the set-up";
  EXPECT_EQ(screen->characterSelect->currentlySelectedCharacter, shared->currentPvpCharacter());
  CloseAll();

  // Changed between two openings: the second screen reads the switch in its own set-up.
  plugins.remote["_GAME_PATH_OF_GODS_USE_SPECIAL_RULE"] = "0";
  screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->tweensController->labelTrophyRoadInfo->GetGameObject()->ActiveSelf());
  CloseAll();
}

TEST_F(TrophyRoadHubTest, FightChecksTheHerosFightsFirstEvenInTheQuickFightTutorial) {
  auto* tutorial = Own<TutorialManager>("Tutorial");
  auto* mentor = Own<MentorController>("Mentor");
  SharedManager::IsOfflineGameMode = false;
  // This step would normally start a bot match. With no fights left the limit has to win, so the
  // log must not mention a fight at all.
  tutorial->currentTutorialQuickFightStep = EnumTutorialQuickFightStep::QuickFight;
  shared->SetcurrentPvpCharacter(EnumClass::WeaponShield);
  FightsLeft(EnumClass::WeaponShield, 0);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  Testing::LogCapture log;
  screen->buttonFight->SimulateClick();
  EXPECT_TRUE(log.Contains("Trophy road: no fights left for WeaponShield"));
  EXPECT_FALSE(log.Contains("Trophy road: fight with"));
  EXPECT_EQ(mentor->currentText, VARNPopupManager::Localized("ID_PVP_LIMIT_REACHED"));
  // The voice line is looked up by key, while the bubble holds the translated text.
  EXPECT_EQ(mentor->currentAudioID, "ID_PVP_LIMIT_REACHED");
  // On the left, in full, the bubble up, the screen dimmed, a tap hides it.
  EXPECT_EQ(mentor->currentMentorSide, EnumMentorSide::Left);
  EXPECT_EQ(mentor->currentMentorVisibility, EnumMentorVisibility::Full);
  EXPECT_EQ(mentor->currentSpeechBubblePosition, EnumSpeechBubblePosition::Up);
  EXPECT_TRUE(mentor->dimBackground);
  EXPECT_TRUE(mentor->tapScreenToHide);
  // The mentor is dismissed before the popups are closed.
  mentor->DisableMentor();
  CloseAll();
}

// With fights left Fight starts the match: a bot in the first quick fight's
// tutorial step, else the quick match, which off line asks about the
// internet first.
TEST_F(TrophyRoadHubTest, FightWithFightsLeftStartsABotInTheTutorialElseTheQuickMatch) {
  auto* tutorial = Own<TutorialManager>("Tutorial");
  TestSupport::NetworkReachabilityFake internet;
  // Offline, the quick match stops at the question about the internet. That makes the two routes
  // distinguishable without a real match: the bot route raises the threshold, the other calls the
  // popup.
  internet.Set(false);
  int32_t noInternet = 0;
  // Stands in for the real popup and counts the calls.
  const NeighbourEntry<void()> popup{SharedManagerNeighbours::ShowNoInternetPopup, [&] { ++noInternet; }};
  struct Case {
    EnumTutorialQuickFightStep step;
    bool bot;
  };
  for (const Case& c : {Case{EnumTutorialQuickFightStep::QuickFight, true},
                        Case{EnumTutorialQuickFightStep::Finished, false}}) {
    SCOPED_TRACE(c.bot ? "bot" : "quick match");
    tutorial->currentTutorialQuickFightStep = c.step;
    shared->SetcurrentPvpCharacter(EnumClass::WeaponShield);
    FightsLeft(EnumClass::WeaponShield, 2);
    Screen* screen = OpenSettled();
    ASSERT_NE(screen, nullptr);
    // The threshold is static and grows with a bot match, so each turn compares with the value
    // just before its own click.
    const int32_t threshold = SharedManager::matchmakingThreshold;
    noInternet = 0;
    Testing::LogCapture log;
    screen->buttonFight->SimulateClick();
    EXPECT_TRUE(log.Contains("Trophy road: fight with WeaponShield, 2 fights left"));
    // Checks both directions at once: the bot case must raise the threshold and the quick match
    // must leave it alone.
    EXPECT_EQ(SharedManager::matchmakingThreshold > threshold, c.bot) << "a bot match widens the ping allowance";
    EXPECT_EQ(noInternet, c.bot ? 0 : 1);
    CloseAll();
  }
}

TEST_F(TrophyRoadHubTest, CloseAndBackWaitForTheBackKeyAndTheExitEndsWithTheHide) {
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  const Engine::Handle<Screen> handle(screen);
  {
    // While this token lives, both the close button and the back key have to be refused. It is
    // released at the end of the block, after which the same key press closes the screen.
    Engine::LockToken other = VARNBackButtonManager::Hold("another screen");
    screen->buttonClose->SimulateClick();
    PressBack();
    // Longer than the 1.1 s exit, so a screen that is still there was never closing, not merely
    // still on its way out.
    StepSeconds(1.5);
    ASSERT_TRUE(handle) << "refused while the key is held";
    EXPECT_FALSE(screen->tweensController->popupIsTweening);
  }
  Testing::LogCapture log;
  PressBack();
  EXPECT_TRUE(log.Contains("Trophy road: closed"));
  EXPECT_TRUE(screen->tweensController->popupIsTweening);
  // 1.0 s is just short of the exit's end: the screen must still exist and still be moving.
  StepSeconds(1.0);
  ASSERT_TRUE(handle) << "the exit lasts 1.1 s";
  EXPECT_TRUE(screen->tweensController->isTweening);
  ASSERT_TRUE(host.RunUntil([&] { return !handle; }, 100));
  Settle();
  // The screen's own hold on the back key has to go with it, or the popup beneath could not be
  // closed.
  EXPECT_FALSE(VARNBackButtonManager::IsLockedNow());
}

// The road opens over the hub or the modes map, which stay beneath it: its
// own backdrop covers the screen between the sweep's entrance and its exit,
// and leaves with the sweep so that the exit uncovers what lies beneath.
TEST_F(TrophyRoadHubTest, TheBackdropCoversTheScreenFromTheEntrancesEndUntilTheExit) {
  // Open instead of OpenSettled, because the backdrop has to be seen absent while the sweep is
  // running.
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  const auto& tweens = *screen->tweensController;
  Engine::Transform* backdrop = tweens.containerScreenBackdrop.Get();
  Engine::Transform* mask = tweens.containerScreenMask.Get();
  ASSERT_NE(backdrop, nullptr);
  ASSERT_NE(mask, nullptr);
  // Asks the whole hierarchy, since a hidden parent would hide the backdrop just as well.
  EXPECT_FALSE(backdrop->GetGameObject()->ActiveInHierarchy()) << "the sweep brings the screen in";
  ASSERT_TRUE(host.RunUntil([&] { return !tweens.popupIsTweening; }, 200));
  Settle();
  EXPECT_TRUE(backdrop->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(mask->GetGameObject()->ActiveInHierarchy());
  const auto* picture = backdrop->GetGameObject()->GetComponent<Engine::Sprite>();
  ASSERT_NE(picture, nullptr);
  // Anything below full alpha would let the hub beneath show through.
  EXPECT_EQ(picture->Alpha(), 1);
  // The whole 1280 x 720 screen around the road's centre, behind its parts.
  const Engine::Vector3 centre = screen->GetTransform()->Position();
  const Engine::Rect covered = picture->WorldBounds();
  // 640 and 360 are half of the screen's width and height. The picture may be larger but must
  // reach all four edges.
  EXPECT_LE(covered.xMin(), centre.x - 640);
  EXPECT_GE(covered.xMax(), centre.x + 640);
  EXPECT_LE(covered.yMin(), centre.y - 360);
  EXPECT_GE(covered.yMax(), centre.y + 360);
  // A larger z lies farther back, so the backdrop must have the largest of the three.
  EXPECT_GT(backdrop->Position().z, mask->Position().z) << "the sweep passes in front of it";
  EXPECT_GT(backdrop->Position().z, tweens.containerTrophyRoad->Position().z);

  const Engine::Handle<Screen> handle(screen);
  PressBack();
  EXPECT_TRUE(mask->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(backdrop->GetGameObject()->ActiveInHierarchy()) << "the sweep takes the screen out";
  ASSERT_TRUE(host.RunUntil([&] { return !handle; }, 200));
  Settle();
}

// ---------------------------------------------------------------- the picker

TEST_F(TrophyRoadHubTest, ThePickerShowsFightsLeftAsStonesAndBarsBlendingToTheFullColour) {
  // Without the unlock the Archer's slot would be drawn locked and could not be chosen.
  CharactersManager::SetCharacterAsUnlocked(EnumClass::Archer, false, 0, false, "test");
  shared->SetcurrentPvpCharacter(EnumClass::WeaponShield);
  FightsLeft(EnumClass::WeaponShield, 2);
  FightsLeft(EnumClass::Archer, 0);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  Picker& picker = *screen->characterSelect;
  EXPECT_EQ(Text(picker.labelSelectedCharacterTrophies), "120");
  // Two of three fights are left, and that is enough for the full stone: the empty one is for
  // zero.
  EXPECT_EQ(picker.spriteIconGameLimit->SpriteName(), Picker::FullStoneSprite);
  EXPECT_TRUE(Shown(picker.psGameLimit));
  OpenPanel(picker);

  Slot* two = SlotOf(picker, EnumClass::WeaponShield);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->currentCharacterState, State::Selected);
  // One fraction, fights left over 3, drives three things: the bar's value, the blend of its
  // colour and the alpha of the full icon. For 2 fights each uses 0.667; for the Archer's 0 they
  // come out as an empty bar, the plain empty colour and alpha 0.
  EXPECT_NEAR(two->progressbarGamesLimit->Value(), 2.0f / 3, 1e-3);
  const Engine::Color blend = Engine::Color::Lerp(Slot::BarEmptyColor, Slot::BarFullColor, 2.0f / 3);
  EXPECT_NEAR(two->spriteProgressGamesLimit->GetColor().r, blend.r, 1e-3);
  EXPECT_NEAR(two->spriteProgressGamesLimit->GetColor().b, blend.b, 1e-3);
  EXPECT_NEAR(two->spriteIconGamesLimitFull->GetColor().a, 2.0f / 3, 1e-3);
  EXPECT_EQ(Text(two->labelCharacterGamesLimit), "2");
  EXPECT_EQ(two->labelCharacterClass->Color(), UIConstants::colorSkillNameLabelSelected);
  EXPECT_EQ(two->spriteBackgroundFrame->GetColor(), UIConstants::colorCircleCharacterFrameSelected);

  Slot* none = SlotOf(picker, EnumClass::Archer);
  ASSERT_NE(none, nullptr);
  // Running out of fights does not lock a hero. The slot stays unlocked and can still be chosen,
  // as the click below shows; the limit is enforced at the Fight button.
  EXPECT_EQ(none->currentCharacterState, State::Unlocked);
  EXPECT_EQ(none->progressbarGamesLimit->Value(), 0);
  EXPECT_EQ(none->spriteProgressGamesLimit->GetColor(), Slot::BarEmptyColor);
  EXPECT_EQ(none->spriteIconGamesLimitFull->GetColor().a, 0);
  EXPECT_EQ(Text(none->labelCharacterTrophies), "40");

  // Choosing the Archer: stored, shown, the empty stone without its glow.
  Testing::LogCapture log;
  none->buttonCharacter->SimulateClick();
  EXPECT_TRUE(log.Contains("Trophy road: hero Archer chosen"));
  EXPECT_EQ(shared->currentPvpCharacter(), EnumClass::Archer);
  EXPECT_EQ(Text(picker.labelSelectedCharacterTrophies), "40");
  EXPECT_EQ(picker.spriteIconGameLimit->SpriteName(), Picker::EmptyStoneSprite);
  EXPECT_FALSE(Shown(picker.psGameLimit));
  ASSERT_TRUE(host.RunUntil([&] { return !picker.isAllCharactersTweening && !picker.isAllCharactersVisible; }, 40))
      << "the panel closes after a choice";
  EXPECT_FALSE(VARNBackButtonManager::IsLockedNow()) << "its lock went with it";
  CloseAll();
}

TEST_F(TrophyRoadHubTest, SlotsThatCannotBeChosenLeaveThePanelOpenAndTheSameHeroSendsNoSwitch) {
  shared->SetcurrentPvpCharacter(EnumClass::WeaponShield);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  Picker& picker = *screen->characterSelect;
  OpenPanel(picker);
  Slot* locked = SlotOf(picker, EnumClass::Shinobi);
  // The hero still to come is stored under the enum's end value, so it can be found like any other
  // slot.
  Slot* soon = SlotOf(picker, EnumClass::Count);
  Slot* selected = SlotOf(picker, EnumClass::WeaponShield);
  ASSERT_TRUE(locked && soon && selected);
  EXPECT_EQ(locked->currentCharacterState, State::Locked);
  EXPECT_TRUE(Shown(locked->spriteLock));
  EXPECT_EQ(soon->labelCharacterClass->LocalizedStringKey(), "ID_COMING_SOON");
  EXPECT_EQ(Text(soon->labelCharacterTrophies), "0");
  // A full bar beside the number 0: this slot does not use the fraction of fights left.
  EXPECT_EQ(soon->progressbarGamesLimit->Value(), 1);
  EXPECT_EQ(Text(soon->labelCharacterGamesLimit), "0");

  Testing::LogCapture log;
  // Neither a locked hero nor the one already chosen may switch or close the panel.
  for (Slot* slot : {locked, selected}) slot->buttonCharacter->SimulateClick();
  // Cleared first, so the message checked next can only come from this click.
  SharedManager::lastMessage.clear();
  soon->buttonCharacter->SimulateClick();
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_COMING_SOON"));
  EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);
  // Gives a panel that wrongly started to close time to show it.
  Step(10);
  EXPECT_TRUE(picker.isAllCharactersVisible) << "the panel stays";
  EXPECT_EQ(shared->currentPvpCharacter(), EnumClass::WeaponShield);
  // A direct call for the same hero: it must refresh the trophies but not report a choice, which
  // is what the log check tells apart.
  picker.SetSelectedCharacter(EnumClass::WeaponShield, false);
  EXPECT_FALSE(log.Contains("chosen")) << "no switch reported";
  EXPECT_EQ(Text(picker.labelSelectedCharacterTrophies), "120") << "but the display is refreshed";

  // Unlocked and made the PvP hero elsewhere, the hero drawn locked before
  // shows as chosen on the panel's next showing, without its lock.
  picker.HideAllCharacters();
  ASSERT_TRUE(host.RunUntil([&] { return !picker.isAllCharactersTweening && !picker.isAllCharactersVisible; }, 40));
  // The slot pointer found earlier stays in use: the panel is hidden and shown again with the same
  // slots, so their state has to be redrawn on showing.
  CharactersManager::SetCharacterAsUnlocked(EnumClass::Shinobi, false, 0, false, "test");
  picker.SetSelectedCharacter(EnumClass::Shinobi, true);
  OpenPanel(picker);
  EXPECT_EQ(locked->currentCharacterState, State::Selected);
  EXPECT_FALSE(Shown(locked->spriteLock));
  CloseAll();
}

TEST_F(TrophyRoadHubTest, ThePanelsCountdownTooltipAndBackKey) {
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  Picker& picker = *screen->characterSelect;
  OpenPanel(picker);
  // The server's day timer counts down meanwhile.
  MultiplayerState::remainingDayTime = 3900 + 30;
  Step();
  // 3930 s is 1 h 5 min 30 s. The seconds are dropped and the minutes keep two digits.
  EXPECT_EQ(Text(picker.labelTimeToGameLimitReset), "1h 05m");
  MultiplayerState::remainingDayTime = 59;
  Step();
  // Read again after the step, because the timer may have moved from 59 to 58 by now. The label is
  // compared with the value it was drawn from.
  const int32_t left = MultiplayerState::remainingDayTime;
  EXPECT_GE(left, 58);
  EXPECT_EQ(Text(picker.labelTimeToGameLimitReset), std::to_string(left) + "s");

  picker.buttonGameLimitInfo->SimulateClick();
  EXPECT_TRUE(picker.tooltipGameLimitActive);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(picker.containerTooltipGameLimit->LocalScale().x, 1);
  // The back key closes the tooltip and the panel together; the screen stays.
  const Engine::Handle<Screen> handle(screen);
  // One press has to close both. If the screen reacted to it as well, the handle checked below
  // would be empty.
  PressBack();
  StepSeconds(0.8);
  EXPECT_FALSE(picker.tooltipGameLimitActive);
  EXPECT_FALSE(picker.isAllCharactersVisible);
  EXPECT_TRUE(handle) << "the panel's lock kept the screen's own back action off";
  ASSERT_NE(Front(), nullptr);

  // With hideEnergy: no countdown, the back key still closes the panel.
  picker.hideEnergy = true;
  OpenPanel(picker);
  picker.labelTimeToGameLimitReset->SetTextDirectly("untouched");
  MultiplayerState::remainingDayTime = 7200;
  Step(2);
  EXPECT_EQ(Text(picker.labelTimeToGameLimitReset), "untouched");
  PressBack();
  StepSeconds(0.8);
  EXPECT_FALSE(picker.isAllCharactersVisible);
  EXPECT_TRUE(handle);
  CloseAll();
}

// The hub's friendly-battle popup carries the road's own picker, without the
// fights left: it opens on the PvP hero, a hero chosen in its panel is the
// PvP hero, and the back key closes the panel before it reaches the popup.
TEST_F(TrophyRoadHubTest, TheFriendlyBattlePopupsPickerIsTheRoadsWithoutTheFightsLeft) {
  CharactersManager::SetCharacterAsUnlocked(EnumClass::Archer, false, 0, false, "test");
  shared->SetcurrentPvpCharacter(EnumClass::Archer);
  // Zero fights on the hero shown, the case in which the road's picker would draw its empty stone.
  FightsLeft(EnumClass::Archer, 0);
  road->trophiesPerClass = shared->trophiesPerClass;  // as the hub's load totals them
  Engine::GameObject* hub = Engine::GameObject::Create("Hub");
  // The popup is built under this object, so destroying the hub in TearDown takes it along.
  owned_.emplace_back(hub);
  FriendlyBattlePopupNew* popup = BuildFriendlyBattlePopup(*hub->GetTransform());
  ASSERT_NE(popup, nullptr);
  Step();
  Picker* picker = popup->characterSelect.Get();
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->hideEnergy);
  // The handles themselves are empty, not just hidden: this picker is built without those parts,
  // so its code must cope with their absence.
  EXPECT_FALSE(picker->spriteIconGameLimit) << "no stone";
  EXPECT_FALSE(picker->labelTimeToGameLimitReset) << "no daily reset countdown";

  popup->Show(nullptr, {}, {}, FriendlyBattlePopupNew::EnumLocation::Request, std::string("Nadia"));
  StepSeconds(0.5);
  EXPECT_EQ(picker->currentlySelectedCharacter, EnumClass::Archer);
  EXPECT_EQ(Text(picker->labelSelectedCharacterTrophies), "40");
  EXPECT_EQ(Text(picker->labelSelectedCharacterClassName), CharactersManager::GetCharacterClassName(EnumClass::Archer));

  OpenPanel(*picker);
  Slot* shield = SlotOf(*picker, EnumClass::WeaponShield);
  ASSERT_NE(shield, nullptr);
  shield->buttonCharacter->SimulateClick();
  // The popup's picker writes the same PvP hero as the road's, so a choice made here also holds
  // there.
  EXPECT_EQ(shared->currentPvpCharacter(), EnumClass::WeaponShield);
  EXPECT_EQ(Text(picker->labelSelectedCharacterTrophies), "120");
  ASSERT_TRUE(host.RunUntil([&] { return !picker->isAllCharactersTweening && !picker->isAllCharactersVisible; }, 40));

  OpenPanel(*picker);
  // The first press belongs to the panel and the second to the popup. Once both are closed no lock
  // may remain.
  PressBack();
  StepSeconds(0.8);
  EXPECT_FALSE(picker->isAllCharactersVisible);
  EXPECT_TRUE(popup->isVisible) << "the panel's lock kept the popup's back action off";
  PressBack();
  StepSeconds(0.8);
  EXPECT_FALSE(popup->isVisible);
  EXPECT_FALSE(VARNBackButtonManager::IsLockedNow());
}

// At the day's end the server time is asked for once a second at most and
// the slots re-read their fights, where every frame used to ask again.
TEST_F(TrophyRoadHubTest, AtTheDaysEndTheServerTimeIsAskedOnceASecond) {
  // Records an entry for each request for the server time, so the test can count them.
  auto* packs = Own<Testing::RecordingFreePacksManager>("FreePacks");
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  Picker& picker = *screen->characterSelect;
  OpenPanel(picker);
  // Requests made while the screen was opening do not count.
  packs->loads.clear();
  MultiplayerState::remainingDayTime = 0;
  // 150 steps of 1/60 s make 2.5 s. Asking once a second gives at most 3 requests, at about 0, 1
  // and 2 s, where asking on each frame would give 150.
  host.SetFrameTime(1.0f / 60);
  Slot* slot = SlotOf(picker, EnumClass::WeaponShield);
  // Changed while the panel is already open, so the label can show 1 only if the slots read the
  // list again.
  FightsLeft(EnumClass::WeaponShield, 1);
  Step(150);
  EXPECT_LE(packs->loads.size(), 3u) << "2.5 s at 60 frames a second";
  EXPECT_GE(packs->loads.size(), 1u);
  for (bool fake : packs->loads) EXPECT_FALSE(fake);
  EXPECT_EQ(Text(slot->labelCharacterGamesLimit), "1") << "the slots re-read";
  // Put back before closing, since the waits in CloseAll are counted in frames.
  host.SetFrameTime(kFrame);
  CloseAll();
}

// ---------------------------------------------------------------- the card

TEST_F(TrophyRoadHubTest, TheCardReadsItsSourcesAndNamesItsPictures) {
  // Values that stand for no result yet: position 10000 is shown as N/A and -1 wins as 0.
  SharedManager::SetpreviousHighestPosition(10000);
  SharedManager::SetpreviousMostWins(-1);
  SharedManager::SetpreviousHighestPositionLeague(0);
  SharedManager::SetpreviousMostWinsLeague(0);
  Save().SetIntFromCore(TrophyRoadManager::TrophiesHighestAmountKey, 0);
  // With no trophies anywhere the favourite falls back to the first class.
  shared->trophiesPerClass.clear();
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  UITrophyRoadProfile* card = screen->sectionsController->trophyRoadPlayerProfile.Get();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(Text(card->labelHighestPosition), "N/A");
  EXPECT_EQ(Text(card->labelMostWins), "0");
  EXPECT_EQ(card->spriteHighestPosition->SpriteName(), "badge1");
  EXPECT_EQ(card->spriteMostWins->SpriteName(), "badge1");
  EXPECT_FALSE(Shown(card->spriteHighestRank)) << "below every threshold";
  EXPECT_EQ(Text(card->labelHighestRank), "N/A");
  EXPECT_EQ(card->avatarFavoriteCharacter->currentClass, EnumClass::WeaponShield) << "nobody has trophies";

  // The best positions in English, the rank reached, the favourite with a tie.
  struct Case {
    int32_t position;
    const char* text;
  };
  // 12 takes th although it ends in 2, while 1 and 23 follow their last digit.
  for (const Case& c : {Case{1, "1st"}, Case{12, "12th"}, Case{23, "23rd"}}) {
    SharedManager::SetpreviousHighestPosition(c.position);
    card->SetProfileInformations();
    EXPECT_EQ(Text(card->labelHighestPosition), c.text);
  }
  // League numbers start at 0 and the badge pictures at 1, so league 4 shows badge5.
  SharedManager::SetpreviousHighestPositionLeague(4);
  SharedManager::SetpreviousMostWins(7);
  // 320 passes both requirements of the road, 100 and 300, so the card takes the rank of the
  // second entry.
  Save().SetIntFromCore(TrophyRoadManager::TrophiesHighestAmountKey, 320);
  // The table runs in class order: the Reaper comes before the Mage.
  shared->trophiesPerClass = {{EnumClass::WeaponShield, 10}, {EnumClass::Mage, 50}, {EnumClass::Reaper, 50}};
  // Reads all the sources again; the card was first filled when the screen opened.
  card->SetProfileInformations();
  EXPECT_EQ(card->spriteHighestPosition->SpriteName(), "badge5");
  EXPECT_EQ(Text(card->labelMostWins), "7");
  EXPECT_EQ(Text(card->labelHighestTrophies), "320");
  EXPECT_TRUE(Shown(card->spriteHighestRank));
  EXPECT_EQ(card->spriteHighestRank->SpriteName(), "trophyRoadRankSilver3") << "the last threshold reached";
  EXPECT_EQ(card->avatarFavoriteCharacter->currentClass, EnumClass::Reaper) << "the first of a tie";

  // A negative id falls back to the simple picture, while 7 goes straight into the sprite's name.
  card->SetAvatar(-1);
  EXPECT_EQ(card->spritePlayerAvatar->SpriteName(), "playerAvatarSimple1");
  card->SetAvatar(7);
  EXPECT_EQ(card->spritePlayerAvatar->SpriteName(), "playerAvatar7");
  CloseAll();
}

TEST_F(TrophyRoadHubTest, TheCardsFrameBadgeAndNameColourFollowTheSubscriptionAndVipLevel) {
  auto* shop = Own<ShopManager>("Shop");
  auto* vip = Own<VipManager>("Vip");
  // Nine entries, because the cases go up to level 8 and the level is used as an index.
  vip->vipLevels.resize(9);
  // The bonus is a float that serves as an index into the colour table: 2.7 is cut to 2, not
  // rounded to 3.
  vip->vipLevels[5].bonuses[BonusType::DifferentNickNameColorOnChats] = 2.7f;
  vip->vipLevels[6].bonuses[BonusType::DifferentNickNameColorOnChats] = 9;
  // Level data beyond any colour, and beyond an int.
  vip->vipLevels[7].bonuses[BonusType::DifferentNickNameColorOnChats] = 1e20f;
  // Converting a float outside the range of int is undefined in C++, so the range has to be
  // checked before the conversion, not after it. This and 1e20 both have to end in white.
  vip->vipLevels[8].bonuses[BonusType::DifferentNickNameColorOnChats] = std::numeric_limits<float>::infinity();
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  UITrophyRoadProfile* card = screen->sectionsController->trophyRoadPlayerProfile.Get();
  struct Case {
    int32_t frameType, vipLevel;
    bool badge;
    Engine::Color name;
  };
  const Case cases[] = {
      {-1, 4, false, Engine::Color::white()},                        // below the badge limit, no colour bonus
      {2, 5, true, VARNConstants::vipNameColor.at(2)},               // 2.7 takes entry 2
      {0, 6, true, Engine::Color::white()},                          // past the table: white
      {0, 7, true, Engine::Color::white()},                          // past an int: white
      {0, 8, true, Engine::Color::white()},                          // infinite: white
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vipLevel);
    shop->subscriptionAvatarFrameType = c.frameType;
    vip->currentVipLevel = c.vipLevel;
    // One call sets the frame, the badge and the name's colour, so each row checks all three. A
    // frame type of -1 hides the frame, and the badge appears from level 5.
    card->SetAvatarFrame();
    EXPECT_EQ(Shown(card->spritePlayerAvatarFrame), c.frameType >= 0);
    if (c.frameType >= 0) EXPECT_EQ(card->spritePlayerAvatarFrame->SpriteName(), "playerAvatarFrameType" + std::to_string(c.frameType));
    EXPECT_EQ(Shown(card->vipBadge.Get()), c.badge);
    if (c.badge) EXPECT_EQ(Text(card->vipLvl), std::to_string(c.vipLevel));
    EXPECT_EQ(card->labelPlayerNickname->Color(), c.name);
  }
  CloseAll();
}

TEST_F(TrophyRoadHubTest, TheRankIsTheLastThresholdReachedInStoredOrder) {
  const std::map<TrophyRoadRank, int32_t> thresholds = {
      {TrophyRoadRank::Bronze3, 100}, {TrophyRoadRank::Bronze2, 200}, {TrophyRoadRank::Silver3, 150}};
  EXPECT_EQ(UITrophyRoadProfile::GetHighestRank(99, thresholds), TrophyRoadRank::None);
  // 160 reaches 100, misses 200 and reaches 150. The search must not stop at the first threshold
  // missed, or the answer would be Bronze3.
  EXPECT_EQ(UITrophyRoadProfile::GetHighestRank(160, thresholds), TrophyRoadRank::Silver3);
  // All three are reached. The last in the map's order wins, not the one with the highest number,
  // which is Bronze2 with 200.
  EXPECT_EQ(UITrophyRoadProfile::GetHighestRank(250, thresholds), TrophyRoadRank::Silver3);
  EXPECT_EQ(UITrophyRoadProfile::GetHighestRank(180, {}), TrophyRoadRank::None);
}

// ---------------------------------------------------------------- motion

TEST_F(TrophyRoadHubTest, APressHidesTheTooltipAndItsShowWaitsForTheHidesEnd) {
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  TrophyRoadPopupTweens& tweens = *screen->tweensController;
  screen->buttonSeasonEndInfo->SimulateClick();
  EXPECT_TRUE(tweens.tooltipSeasonEndActive);
  EXPECT_TRUE(Shown(tweens.containerTooltipSeasonEnd));
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(tweens.containerTooltipSeasonEnd->LocalScale().x, 1);
  // The frame between touch and release is needed for the tooltip to notice the press.
  keys->BeginTouch(0, {20, 20});
  Step();
  keys->EndTouch(0);
  // Asked for while the hide is still running. The active flag stays up until the hide ends, and
  // that is what turns this call down.
  tweens.TooltipSeasonEndShow();
  Step();
  EXPECT_TRUE(tweens.tooltipSeasonEndActive) << "still hiding";
  StepSeconds(0.3);
  EXPECT_FALSE(tweens.tooltipSeasonEndActive);
  EXPECT_FALSE(Shown(tweens.containerTooltipSeasonEnd)) << "the show asked meanwhile was refused";
  CloseAll();
}

TEST_F(TrophyRoadHubTest, AToastAskedForDuringTheEntranceWaitsAndThenPlaysItsWholeRun) {
  // A season reset waiting when the road opens: the strip resets while the
  // entrance plays and asks for the toast, which must wait for its end.
  road->SetSeasonResetAvailable(true);
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  TrophyRoadPopupTweens& tweens = *screen->tweensController;
  EXPECT_FALSE(road->SeasonResetAvailable()) << "the strip took the reset";
  EXPECT_TRUE(tweens.showSeasonEndToast);
  // The predicate runs on every frame of the wait, so it also checks that the toast stays away
  // throughout the entrance. It returns before that check once the entrance is over, when the
  // toast may appear.
  ASSERT_TRUE(host.RunUntil(
      [&] {
        if (!tweens.popupIsTweening) return true;
        EXPECT_FALSE(Shown(tweens.containerSeasonEndToast)) << "not during the entrance";
        return false;
      },
      200));
  ASSERT_TRUE(Shown(tweens.containerSeasonEndToast)) << "shown at the entrance's end";
  EXPECT_FALSE(tweens.showSeasonEndToast);
  // The checks fall at about 1.0, 2.8 and 3.3 s of the toast's run: in place, still there, and
  // gone after its end at 3.2 s.
  StepSeconds(1.0);
  EXPECT_NEAR(tweens.containerSeasonEndToast->LocalPosition().y, tweens.ePosContainerSeasonEndToast, 1e-3);
  EXPECT_FLOAT_EQ(tweens.containerSeasonEndToast->LocalScale().x, 1);
  StepSeconds(1.8);
  EXPECT_TRUE(Shown(tweens.containerSeasonEndToast)) << "until 3.2 s";
  StepSeconds(0.5);
  EXPECT_FALSE(Shown(tweens.containerSeasonEndToast));
  CloseAll();
}

TEST_F(TrophyRoadHubTest, ShakeLevelsOutsideTwoToFourShakeAsLevelOne) {
  const CameraShakeSpec one = CameraShakeOfLevel(1);
  // One level just below the range, one just above and one negative.
  for (int level : {0, 5, -3}) {
    const CameraShakeSpec spec = CameraShakeOfLevel(level);
    EXPECT_EQ(spec.positionStrength, one.positionStrength) << level;
    EXPECT_EQ(spec.rotationStrength, one.rotationStrength) << level;
    EXPECT_EQ(spec.fadeOut, one.fadeOut) << level;
  }
  EXPECT_EQ(one.rotationStrength, 3);
  EXPECT_EQ(one.positionStrength, 10);
  // Shows that a level inside the range really differs, 25 against 10. Otherwise the comparison
  // above would prove nothing.
  EXPECT_EQ(CameraShakeOfLevel(4).positionStrength, 25);

  // The screen itself: the main camera standing when it is made is the one
  // shaken, mildly (at most 10 units and 3 degrees) and for the whole half
  // second, where level 2 would stop at 0.3 s, then back at rest.
  auto* camera = Own<Engine::Camera>("Eye");
  Engine::GameObject* eye = camera->GetGameObject();
  // The tag has to be set before the screen opens, since the screen picks up the main camera when
  // it is made.
  eye->SetTag("MainCamera");
  // Away from the origin, so a shake that put the camera back to zero instead of to its own place
  // would be noticed.
  const Engine::Vector3 rest{0, 40, -300};
  eye->GetTransform()->SetLocalPosition(rest);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  TrophyRoadPopupTweens& tweens = *screen->tweensController;
  EXPECT_EQ(tweens.camera.Get(), camera);
  for (int level : {0, 5}) {
    SCOPED_TRACE(level);
    tweens.ShakeCamera(level);
    float farthest = 0, turned = 0, lastMove = 0;
    const float start = Engine::Time::CurrentTime();
    // Runs past the half second, so the values read after the loop are those of a finished shake.
    while (Engine::Time::CurrentTime() - start < 0.7f) {
      Step();
      const Engine::Vector3 by = camera->ViewShakeOffset();
      const float away = std::max(std::abs(by.x), std::abs(by.y));
      // Keeps the time of the last visible movement. It must lie beyond 0.35 s, which a shake
      // stopping at 0.3 s could not reach.
      if (away > 1e-4f) lastMove = Engine::Time::CurrentTime() - start;
      farthest = std::max(farthest, away);
      turned = std::max(turned, std::abs(camera->ViewShakeRotation()));
    }
    EXPECT_GT(farthest, 0);
    EXPECT_LE(farthest, one.positionStrength + 1e-3f);
    EXPECT_LE(turned, one.rotationStrength + 1e-3f);
    EXPECT_GT(lastMove, 0.35f);
    // The shake is an offset of the view, which must return to exactly zero. The transform itself
    // has to be where it was.
    EXPECT_EQ(camera->ViewShakeOffset(), Engine::Vector3::zero());
    EXPECT_EQ(eye->GetTransform()->LocalPosition(), rest);
  }
  CloseAll();
}

TEST_F(TrophyRoadHubTest, TheScreensTextsExistInEveryLanguage) {
  auto* locale = Orvandel::Core::Locale();
  // The list below is checked through a reference to this service, so a null must end the test
  // here.
  ASSERT_NE(locale, nullptr);
  TestSupport::ExpectTextsInEveryLanguage(
      *locale,
      {"ID_DAYS", "ID_HEALING_HAS_NO_EFFECT", "ID_COMING_SOON", "ID_TROPHY_ROAD_SEASON_END_DESC",
       "ID_TROPHY_ROAD_SPECIAL_RULE", "ID_TROPHY_ROAD_GAMES_LIMIT_DESC", "ID_TROPHY_ROAD_SEASON_ENDS",
       "ID_TROPHY_ROAD_FAVORITE", "ID_TROPHY_ROAD_HIGHEST_RANK"},
      true);
}

}  // namespace
}  // namespace Quenthal
