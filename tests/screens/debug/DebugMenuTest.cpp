// The developer debug menu opened over the hub as its template builds it:
// its read-outs and switch labels, the tutorial switch, the stage stepper
// and the number fields, the real-time switches, its grants, states, offers,
// reloads and the release build's refusal.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/EnumPopup.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "balance/calculator/Chests.h"
#include "balance/calculator/DataHandler.h"
#include "balance/constants/VARNConstants.h"
#include "balance/loader/ShopDataHandler.h"
#include "balance/skills/SkillsManager.h"
#include "balance/types/EnumSkeleton.h"
#include "combat/fight/GameManager.h"
#include "balance/types/EnumClass.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/RosterSave.h"
#include "combat/records/SpecialGameEventType.h"
#include "combat/realtime/RealTimeInputController.h"
#include "combat/records/StoryManager.h"
#include "config/analytics/ShopEnums.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/ScopedDeveloperBuild.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "screens/clans/RequestManager.h"
#include "screens/hub/OptionsController.h"
#include "screens/shop/ShopManager.h"
#include "screens/social/MailboxManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/HeldServerRequests.h"
#include "tests/support/HubScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedShopData.h"
#include "tools/debug/VARNDebugManager.h"

namespace Quenthal {
namespace {

using Testing::LogCapture;

// The text a label was given (the mesh shows it wrapped to the button).
std::string Text(const VARNDebugManager::Label& label) {
  // An empty handle reads as a visible word, so a label the template did not build fails its
  // comparison and does not crash the test.
  const auto* mesh = label.Get();
  return mesh ? mesh->labelController.nonLocalizedText : std::string("<none>");
}

// Each test boots the hub anew and opens the menu through the popup manager. The menu is then
// driven by simulated clicks, and the results are read from the labels, the save and the static
// switches.
class DebugMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Testing::BootToHub(host));
    shared = SharedManager::Instance();
    ASSERT_NE(shared, nullptr);
    SharedManager::IsSetupComplete = true;
    popups = VARNPopupManager::Instance();
    ASSERT_NE(popups, nullptr);
  }
  void TearDown() override {
    // Tweens, run-wide state and the time scale are global and would reach the next test. TearDown
    // runs before the fixture's members are destroyed, so the host still exists while they are
    // cleared.
    Engine::Tweens::KillAll();
    Engine::RunWideState::Reset();
    Engine::Time::SetTimeScale(1);
  }

  // Opens the menu as the mailbox's command does and waits for its entrance.
  VARNDebugManager* Open() {
    // The instance can exist before its popup is set, visible and at rest, so the wait checks
    // these in turn. Null comes back when that takes too long or the menu was never opened, and
    // the tests assert on it.
    popups->ShowDebugMenu();
    const bool shown = host.RunUntil(
        [] {
          VARNDebugManager* menu = VARNDebugManager::Instance();
          PopupController* popup = menu ? menu->popupController.Get() : nullptr;
          return popup && popup->IsVisible() && !popup->IsWhileAnimation();
        },
        300);
    return shown ? VARNDebugManager::Instance() : nullptr;
  }
  // Clicks the menu's own button and waits until the instance is gone. The pointer passed in must
  // not be used after this.
  void Close(VARNDebugManager* menu) {
    menu->buttonClose->SimulateClick();
    host.RunUntil([] { return VARNDebugManager::Instance() == nullptr; }, 300);
  }
  // The front-most popup once the queue has shown it.
  PopupController* Front(EnumPopup kind) {
    host.RunUntil(
        [&] {
          PopupController* popup = popups->GetCurrentPopup();
          return popup && popup->Type == kind && popup->IsVisible() && !popup->IsWhileAnimation();
        },
        300);
    // Fetched again, because the wait may have run out with no popup, or one of another kind, in
    // front; the result is then null.
    PopupController* popup = popups->GetCurrentPopup();
    return popup && popup->Type == kind ? popup : nullptr;
  }
  // Taps "Confirm" or "Cancel" on the confirmation popup in front.
  bool Answer(const char* button) {
    // False means that no confirmation came to the front or that it has no button of that name, so
    // each caller asserts on the answer. The 0.6 s at the end let what the click set off run
    // before the test looks at the outcome.
    PopupController* popup = Front(EnumPopup::Confirmation);
    if (!popup) return false;
    Engine::Transform* answer = popup->Content->GetTransform()->Find(button);
    if (!answer) return false;
    answer->GetGameObject()->GetComponent<Engine::UIItem>()->SimulateClick();
    host.StepSeconds(0.6);
    return true;
  }
  // Reads the text the popup was given and not its mesh, which may be wrapped. A missing popup or
  // label gives an empty text.
  static std::string Title(PopupController* popup) {
    return popup && popup->Title ? popup->Title->labelController.nonLocalizedText : "";
  }
  static std::string Body(PopupController* popup) {
    return popup && popup->Body ? popup->Body->labelController.nonLocalizedText : "";
  }

  // A fixed frame of 1/60 s makes the timed tests repeatable. The host is declared first, so it is
  // destroyed after the members below it.
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  SharedManager* shared = nullptr;
  VARNPopupManager* popups = nullptr;
  // Bound when the fixture is constructed, so before SetUp boots the hub.
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
};

// ---------------------------------------------------------------- opening

TEST_F(DebugMenu, OpensWithTheRevisionsTheStageAndEachSwitchsLabel) {
  using DataLoader = Engine::SceneSingleton<GMCalculator::DataHandler, Engine::Registration::WhenFound>;
  using ShopLoader = Engine::SceneSingleton<ShopDataHandler, Engine::Registration::WhenFound>;
  // The loaders the game makes as it applies its data sets.
  GMCalculator::DataHandler::Instance();
  ShopDataHandler::Instance();
  // Looked up through the scene singletons, to be sure that the two calls above left a loader in
  // place whose revision can be set.
  ASSERT_NE(DataLoader::Instance(), nullptr);
  ASSERT_NE(ShopLoader::Instance(), nullptr);
  // The read-out joins the two revisions, the game data first and the shop data second: 12.3 and 4
  // give #12.3.4, with no decimals on the whole number.
  DataLoader::Instance()->jsonRevisionNumber = 12.3f;
  ShopLoader::Instance()->jsonRevisionNumber = 4;
  // The menu shows the stage to play next, one above the last one passed: 14 reads as stage 15.
  // The switch's key is also stored before opening, since the labels are filled then.
  StoryManager::SetLastPassedLevelMain(14);
  save.SetBool("force_guaranteed_skin", true);
  LogCapture log;
  VARNDebugManager* menu = Open();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Text(menu->labelGameMechanicsDataRevisionNumber), "#12.3.4");
  EXPECT_EQ(Text(menu->labelCurrentStage), "Current Stage: 15");
  EXPECT_TRUE(log.Contains("Debug menu: opened, data #12.3.4, stage 15"));
  EXPECT_EQ(Text(menu->GuaranteedSkin), "FORCE SKINS:\nYES");
  EXPECT_EQ(Text(menu->UIInGame), "UI IN GAME: YES");
  EXPECT_EQ(Text(menu->Tutorial), "USE TUTORIAL:\nYES");
  EXPECT_EQ(Text(menu->LockCameraButton), "Camera Lock: false");
  EXPECT_EQ(Text(menu->EnvironmentInGameplayButton), "Environment:\nYES");
  EXPECT_FALSE(menu->SpecialOffersContainer->ActiveSelf()) << "the offers wait for their button";

  // A press words the label differently from the opening, "FORCE SKIN:" and not "FORCE SKINS:", so
  // both texts are matched exactly.
  menu->buttonForceSkin->SimulateClick();
  EXPECT_EQ(Text(menu->GuaranteedSkin), "FORCE SKIN:\nNO");
  // The fallback is true, so false can only come from a value that was really stored. The flag the
  // chests use has to follow the saved key in the same press.
  EXPECT_FALSE(save.GetBool("force_guaranteed_skin", true));
  EXPECT_FALSE(GMCalculator::Chests::forceGuaranteedSkinOnly);

  // The camera lock writes its own label and no other.
  std::map<std::string, std::string> before;
  // A snapshot of each label in the button table, taken by member pointer. Entries without a label
  // are skipped here and below.
  for (const auto& entry : VARNDebugManager::MenuButtons())
    if (entry.label) before[entry.field] = Text(menu->*entry.label);
  menu->buttonCameraLock->SimulateClick();
  EXPECT_TRUE(SharedManager::cameraLock);
  EXPECT_TRUE(log.Contains("Debug menu: buttonCameraLock, Camera Lock: true"));
  for (const auto& entry : VARNDebugManager::MenuButtons()) {
    if (!entry.label) continue;
    const std::string now = Text(menu->*entry.label);
    if (std::string(entry.field) == "buttonCameraLock")
      EXPECT_EQ(now, "Camera Lock: true");
    else
      EXPECT_EQ(now, before[entry.field]) << entry.field;
  }
}

// Every button of the table is built, named by its field, and bound once:
// a second opening after a close acts once per press.
TEST_F(DebugMenu, ASecondCommandOpensNothingAndAReopenedMenuActsOncePerPress) {
  VARNDebugManager* first = Open();
  ASSERT_NE(first, nullptr);
  // The table pairs each field's name with a pointer to the member, so a button added to the table
  // is checked here without further code. The object's name is the field's with a capital first
  // letter: buttonAddGold sits on ButtonAddGold.
  for (const auto& entry : VARNDebugManager::MenuButtons()) {
    Engine::UIItem* item = (first->*entry.button).Get();
    ASSERT_NE(item, nullptr) << entry.field;
    std::string object = entry.field;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    object[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(object[0])));
    EXPECT_EQ(item->GetGameObject()->Name(), object);
  }
  EXPECT_EQ(first->offerButtons.size(), 33u);
  // The plug-in manager's row in the grid's free cells holds its two buttons.
  Engine::Transform* sdk = first->popupController->Content->GetTransform()->Find("SdkButtons");
  ASSERT_NE(sdk, nullptr);
  ASSERT_EQ(sdk->ChildCount(), 2);
  for (const auto& [button, name] : {std::pair{&first->ButtonCrossPromo, "ButtonCrossPromo"},
                                     std::pair{&first->ButtonMoreGames, "ButtonMoreGames"}}) {
    ASSERT_NE(button->Get(), nullptr) << name;
    EXPECT_EQ((*button)->GetGameObject()->GetTransform()->Parent(), sdk);
    EXPECT_EQ((*button)->GetGameObject()->Name(), name);
  }
  // A second "debug" mail while the menu is shown, as the mailbox runs it.
  Zuli2Social::MailboxManager::ExecuteCommand({"", "", "debug", "", 0});
  // Time enough for a wrongly queued second menu to show itself. The queue is checked as well,
  // because a popup waiting behind the first would open only once that one closes.
  host.StepSeconds(1);
  EXPECT_EQ(VARNDebugManager::Instance(), first) << "the shown menu stays the only one";
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
  EXPECT_TRUE(popups->Queue().empty());
  Close(first);

  VARNDebugManager* second = Open();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // Handlers bound twice would add 20,000 here.
  const float gold = shared->Gold();
  second->buttonAddGold->SimulateClick();
  EXPECT_EQ(shared->Gold(), gold + 10000);
  // A toggle shows a double binding in another way: two handlers would switch it on and straight
  // off again.
  second->buttonGreenScreen->SimulateClick();
  EXPECT_TRUE(SharedManager::greenScreen) << "pressed once, so on";
}

// ---------------------------------------------------------------- the tutorial switch

TEST_F(DebugMenu, TheTutorialSwitchAsksBeforeItWipesAndSwitchesOffWithoutAsking) {
  VARNDebugManager* menu = Open();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Text(menu->Tutorial), "USE TUTORIAL:\nYES") << "an absent key reads as on";
  // A key the menu knows nothing of, there to show that confirming wipes the whole device store
  // and not just the tutorial's keys.
  Engine::PlayerPrefs::SetInt("a_players_key", 3);
  menu->buttonTutorial->SimulateClick();
  PopupController* ask = Front(EnumPopup::Confirmation);
  ASSERT_NE(ask, nullptr) << "an absent key asks first";
  EXPECT_EQ(Title(ask), "WARNING");
  ASSERT_TRUE(Answer("Confirm"));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("a_players_key")) << "every device key went";
  // Both keys have to be written after the wipe, or they would have gone with the rest. The
  // fallback of -1 tells a stored 0 from an absent key.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("is_tutorial_disabled", -1), 0);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("ignore_is_tutorial_disabled_define", -1), 1);
  EXPECT_EQ(Text(menu->Tutorial), "USE TUTORIAL:\nYES");
  PopupController* info = Front(EnumPopup::Information);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(Title(info), "INFO");
  EXPECT_EQ(Body(info), "Restart game for fresh experience");
}

TEST_F(DebugMenu, TheTutorialSwitchStoredOffTurnsItOnWithoutAPopup) {
  // The key holds the opposite of what the label says: false reads as YES, and the press stores
  // true and shows NO. An absent key also reads as YES, yet there the press asks first, so the key
  // has to be stored for this case.
  save.SetBool("is_tutorial_disabled", false);
  VARNDebugManager* menu = Open();
  ASSERT_NE(menu, nullptr);
  // The number of popups is compared with the one before the press, and the second that follows
  // gives a queued one time to appear.
  const int32_t shown = popups->NumberOfVisiblePopups();
  menu->buttonTutorial->SimulateClick();
  host.StepSeconds(1);
  EXPECT_TRUE(save.GetBool("is_tutorial_disabled", false));
  EXPECT_EQ(Text(menu->Tutorial), "USE TUTORIAL:\nNO");
  EXPECT_EQ(popups->NumberOfVisiblePopups(), shown);
  EXPECT_TRUE(popups->Queue().empty());
}

// ---------------------------------------------------------------- stepper and fields

TEST_F(DebugMenu, AQuickTapStepsOnceAndSavesAHeldButtonSpeedsUpAndDownStopsAtOne) {
  StoryManager::SetLastPassedLevelMain(10);
  VARNDebugManager* menu = Open();
  ASSERT_NE(menu, nullptr);
  // Both flags are given the opposite of what a step leaves behind, so the checks below can't pass
  // on values that were there already.
  shared->SetarenaEntry(true);
  shared->SetjustWinBestArena(false);
  // Press and release are raised separately with one frame between them, which makes a quick tap.
  // The half second after it gives the stepping time to end and save.
  menu->buttonStageIncrease->OnDown.Raise();
  host.Step();
  menu->buttonStageIncrease->OnRelease.Raise();
  host.StepSeconds(0.5);
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 11);
  EXPECT_EQ(Text(menu->labelCurrentStage), "Current Stage: 12");
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(VARNConstants::Quenthal_Save_LastPassedLevel(), 0), 11);
  EXPECT_EQ(save.GetIntFromCore(VARNConstants::Quenthal_Save_LastPassedLevel(), 0), 11) << "the cloud's copy too";
  EXPECT_FALSE(shared->arenaEntry());
  EXPECT_TRUE(shared->justWinBestArena());

  // Held: each step waits 0.05 s; the sizes run 1 x 6, 2 x 5, then 3.
  std::vector<int32_t> levels;
  menu->buttonStageIncrease->OnDown.Raise();
  // At 0.05 s a step, steps lie about three frames apart, so each difference is one step's size.
  // Thirteen of them cover the six ones, the five twos and the first two threes, which add up to
  // 22 stages.
  int32_t last = StoryManager::LastPassedLevelMain();
  host.RunUntil(
      [&] {
        const int32_t now = StoryManager::LastPassedLevelMain();
        if (now != last) levels.push_back(now - last);
        last = now;
        return levels.size() >= 13;
      },
      600);
  menu->buttonStageIncrease->OnRelease.Raise();
  host.StepSeconds(0.5);
  EXPECT_EQ(levels, (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3}));

  // At 1 a step down sets 1 again, saves it and ends, the read-out untouched.
  const std::string label = Text(menu->labelCurrentStage);
  StoryManager::SetLastPassedLevelMain(1);
  menu->buttonStageDecrease->OnDown.Raise();
  // Holding for a second leaves time for twenty steps, yet the level must not fall below 1.
  host.StepSeconds(1);
  menu->buttonStageDecrease->OnRelease.Raise();
  host.StepSeconds(0.2);
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 1);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(VARNConstants::Quenthal_Save_LastPassedLevel(), 0), 1);
  EXPECT_EQ(Text(menu->labelCurrentStage), label);
}

TEST_F(DebugMenu, LettersInTheArenaSizeFieldStoreAndShowZero) {
  SharedManager::ArenaSize = 50;
  VARNDebugManager* menu = Open();
  ASSERT_NE(menu, nullptr);
  UITextOutlineInput* field = menu->ArenaSizeField.Get();
  ASSERT_NE(field, nullptr);
  // The field shows the current value as its empty text, so it can be read without typing.
  EXPECT_EQ(field->emptyDisplayText, "50");
  struct Case {
    const char* typed;
    int32_t stored;
  };
  // The whole text has to be a number, so "12x" gives 0 and not 12, while a minus sign is
  // accepted.
  for (const Case& c : {Case{"abc", 0}, Case{"120", 120}, Case{"-40", -40}, Case{"12x", 0}}) {
    field->SetText(c.typed);
    // Typing alone stores nothing; the value is taken when the field loses focus. The field is
    // then rewritten with what was stored, so "abc" turns into "0" before the tester's eyes.
    field->OnFocusChange.Raise(false);
    EXPECT_EQ(SharedManager::ArenaSize, c.stored) << c.typed;
    EXPECT_EQ(field->Text(), std::to_string(c.stored)) << c.typed;
  }
  UITextOutlineInput* scale = menu->CameraScaleField.Get();
  ASSERT_NE(scale, nullptr);
  scale->SetText("3,5");
  scale->OnFocusChange.Raise(false);
  EXPECT_FLOAT_EQ(SharedManager::CameraScale, 3.5f) << "a comma reads as a point";
}

// ---------------------------------------------------------------- real-time switches

TEST_F(DebugMenu, TheRealTimeSwitchesShowTheirDefaultsAndAPressInvertsOne) {
  VARNDebugManager* menu = Open();
  ASSERT_NE(menu, nullptr);
  // Read before any press, so these are the defaults. The two presses that follow each have to
  // change their own value and label.
  EXPECT_EQ(Text(menu->labelUseFixedUpdate), "Fixed Update: YES");
  EXPECT_EQ(Text(menu->labelSynchronizationOnMasterSide), "Sync Master Side: NO");
  EXPECT_EQ(Text(menu->labelUseFpsBasedMovement), "Fps Movement: NO") << "the remote key is absent";
  EXPECT_EQ(Text(menu->labelUseDoubleConfirmationOnAction), "Double check: YES");
  menu->PvP_SynchronizationOnMasterSide->SimulateClick();
  EXPECT_TRUE(RealTimeInputController::SynchronizationOnMasterSide);
  EXPECT_EQ(Text(menu->labelSynchronizationOnMasterSide), "Sync Master Side: YES");
  EXPECT_TRUE(RealTimeInputController::UseFixedUpdate) << "the others keep their values";
  menu->PvP_UseFpsBasedMovement->SimulateClick();
  // This switch is read through a function, unlike the plain variables beside it, because its
  // value comes from a remote key. The press has to win over the absent key.
  EXPECT_TRUE(RealTimeInputController::UseFpsBasedMovement());
  EXPECT_EQ(Text(menu->labelUseFpsBasedMovement), "Fps Movement: YES");
}

// ---------------------------------------------------------------- actions

TEST_F(DebugMenu, TheGrantsPayAndTheDestructiveActionsAskFirst) {
  VARNDebugManager* menu = Open();
  ASSERT_NE(menu, nullptr);
  // Created after the menu has opened, so the rewards it records come from the presses below.
  Testing::AnalyticsRecorder analytics;
  // Splits the recorded rewards in two: true gives those of type "resources", false the others,
  // each as "type source". An absent field reads as "-", and a value that is no text is given as
  // JSON.
  const auto rewards = [&](bool resources) {
    std::vector<std::string> seen;
    for (const auto* event : analytics.Named("reward")) {
      const auto field = [&](std::string_view key) {
        const auto* value = event->own.Find(key);
        return !value ? std::string("-") : value->Text() ? *value->Text() : value->ToJson();
      };
      if ((field("type") == "resources") == resources) seen.push_back(field("type") + " " + field("source"));
    }
    return seen;
  };
  const float gold = shared->Gold();
  const int32_t diamonds = shared->Diamonds(), rubies = shared->Rubies();
  menu->buttonAddGold->SimulateClick();
  menu->buttonAddDiamonds->SimulateClick();
  menu->buttonAddRubies->SimulateClick();
  EXPECT_EQ(shared->Gold(), gold + 10000);
  EXPECT_EQ(shared->Diamonds(), diamonds + 1000);
  EXPECT_EQ(shared->Rubies(), rubies + 100);
  const std::vector<std::string> paid = rewards(false);
  ASSERT_EQ(paid.size(), 3u);
  for (const std::string& reward : paid) EXPECT_TRUE(reward.ends_with(" Redeem")) << reward;

  ItemResourcesManager* resources = ItemResourcesManager::Instance();
  ASSERT_NE(resources, nullptr);
  // The amounts of types 0 to 14 before the press, kept by index. One press has to add 5 to each
  // of the fifteen and report fifteen rewards.
  std::vector<int32_t> held;
  for (int32_t type = 0; type <= 14; ++type)
    held.push_back(resources->GetItemResource(static_cast<ItemResourceType>(type)));
  menu->buttonAddResources->SimulateClick();
  for (int32_t type = 0; type <= 14; ++type)
    EXPECT_EQ(resources->GetItemResource(static_cast<ItemResourceType>(type)), held[type] + 5) << type;
  EXPECT_EQ(rewards(true).size(), 15u) << "one reward per resource";

  // A state asks; "Cancel" changes nothing, "Confirm" loads it.
  StoryManager::SetLastPassedLevelMain(3);
  LogCapture log;
  menu->buttonBossFight3->SimulateClick();
  ASSERT_TRUE(Answer("Cancel"));
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 3);
  EXPECT_TRUE(log.Contains("Debug menu: buttonBossFight3, cancelled"));
  menu->buttonBossFight3->SimulateClick();
  ASSERT_TRUE(Answer("Confirm"));
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 100);
  EXPECT_EQ(Text(menu->labelCurrentStage), "Current Stage: 101");
  menu->buttonArena1->SimulateClick();
  ASSERT_TRUE(Answer("Confirm"));
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 8);
  // The two fallbacks differ, empty for the save and "?" for the file, so a missing save and a
  // missing file can't match each other.
  EXPECT_EQ(save.GetStringFromCore(SkillsManager::SaveKey, ""),
            Engine::Resources::LoadText("JSONs/Players/playerSkills9").value_or("?"));

  // The progress reset asks too; cancelled, every key stays.
  Engine::PlayerPrefs::SetInt("a_players_key", 3);
  menu->buttonResetProgress->SimulateClick();
  ASSERT_TRUE(Answer("Cancel"));
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("a_players_key"));
  EXPECT_TRUE(log.Contains("Debug menu: buttonResetProgress, cancelled"));
}

TEST_F(DebugMenu, AnOfferButtonClearsTheActiveOffersFirst) {
  // The offers' parameters come from the shop data, so that has to be in use before an offer is
  // added.
  ASSERT_TRUE(Testing::UseShippedShopData());
  ShopManager* shop = ShopManager::Instance();
  ASSERT_NE(shop, nullptr);
  // The hook may be unset, so it is tested before it is called.
  if (ShopDataHandler::SetSpecialOfferParameters) ShopDataHandler::SetSpecialOfferParameters();
  for (EnumSpecialOffers offer : {EnumSpecialOffers::offerHelpWarriorSmall, EnumSpecialOffers::offerHelpArcherSmall,
                                  EnumSpecialOffers::offerHelpMageSmall})
    shop->AddNewSpecialOffer(static_cast<int32_t>(offer), false);
  ASSERT_EQ(shop->GetCurrentSpecialOffers().size(), 3u);
  VARNDebugManager* menu = Open();
  ASSERT_NE(menu, nullptr);
  menu->buttonShowSpecialOffers->SimulateClick();
  EXPECT_TRUE(menu->SpecialOffersContainer->ActiveSelf());
  // The list and offerButtons run in the same order, so an offer's position here is the index of
  // its button.
  const std::vector<EnumSpecialOffers> offers = VARNDebugManager::OffersWithButtons();
  const auto at = std::find(offers.begin(), offers.end(), EnumSpecialOffers::welcomeOfferBig) - offers.begin();
  EXPECT_EQ(menu->offerButtons[at]->GetGameObject()->Name(), "ButtonWelcomeOfferBig");
  menu->offerButtons[at]->SimulateClick();
  // The whole list is compared: the three offers added before have to be gone, and the chosen one
  // stands alone.
  EXPECT_EQ(shop->GetCurrentSpecialOffers(), std::vector<EnumSpecialOffers>{EnumSpecialOffers::welcomeOfferBig});
  // The field name doesn't follow the enumerator letter for letter, Item where the offer has
  // Items, so the lookup is checked on this one.
  EXPECT_EQ(VARNDebugManager::OfferButtonField(EnumSpecialOffers::offerItemsAndCurrencySpender2),
            "buttonOfferItemAndCurrencySpender2");
}

TEST_F(DebugMenu, TheDelayedReloadShowsTheExpiryAfterTheMenuHasClosed) {
  VARNDebugManager* menu = Open();
  ASSERT_NE(menu, nullptr);
  menu->buttonReload10s->SimulateClick();
  // Taken right after the click with no step between, so it marks the moment the delay begins.
  const float pressed = Engine::Time::CurrentTime();
  host.StepSeconds(2);
  // The menu goes two seconds into the delay, so the reload must not depend on the menu's object
  // still being there.
  Close(menu);
  EXPECT_EQ(VARNDebugManager::Instance(), nullptr);
  // Looks at 9.5 s, when nothing may show yet, and again a second later at about 10.5 s, which
  // brackets the ten seconds from both sides.
  host.RunUntil([&] { return Engine::Time::CurrentTime() - pressed >= 9.5f; }, 1200);
  PopupController* early = popups->GetCurrentPopup();
  EXPECT_TRUE(!early || early->Type != EnumPopup::Information) << "not before 10 s";
  host.StepSeconds(1);
  PopupController* expired = Front(EnumPopup::Information);
  ASSERT_NE(expired, nullptr);
  // The expected title goes through the same localization service, and without a service it is the
  // bare key.
  const auto* locale = Orvandel::Core::Locale();
  EXPECT_EQ(Title(expired), locale ? locale->GetString("ID_SESSION_EXPIRED") : std::string("ID_SESSION_EXPIRED"));
}

// The server progress button: the score and player data at once, then the
// league points, the colosseum score, the clan queue's floor and world-boss
// start, then the boss result, and the reload last, 9 s after the press.
TEST_F(DebugMenu, TheServerProgressButtonQueuesTheReportsInTurnAndReloadsAfterNineSeconds) {
  // Holds the server's requests so that they can be looked up by endpoint. It has to exist before
  // the press, as the first reports go out at once.
  Testing::HeldServerRequests held;
  VARNDebugManager* menu = Open();
  ASSERT_NE(menu, nullptr);
  int reloads = 0;
  float reloadedAt = -1;
  // Counts each reload but keeps the time of the first, so a second one would show in the count
  // without moving the time.
  Engine::Delegate<void()> countReload = [&] {
    if (reloads++ == 0) reloadedAt = Engine::Time::CurrentTime();
  };
  SharedManager::ReloadingGame += countReload;
  // The event is static while the delegate refers to locals of this test. Unsubscribing in a scope
  // guard also covers the early return of a failed ASSERT, after which a later reload would write
  // to dead variables.
  const Engine::ScopeExit unsubscribe([&] { SharedManager::ReloadingGame -= countReload; });
  using H = Testing::HeldServerRequests;
  const auto field = [](const std::shared_ptr<OPLUX::OPLUXRequest>& request, const char* name) {
    return request ? H::Field(*request, name) : std::string("<none>");
  };
  const auto last = [&](const char* endpoint) {
    const auto requests = held.Of(endpoint);
    return requests.empty() ? nullptr : requests.back();
  };
  menu->buttonOPLUXProgress->SimulateClick();
  const float pressed = Engine::Time::CurrentTime();
  // The steps look at 1 s, 2.5 s and 4.5 s after the press, between the moments at which reports
  // go out, so each check sees one group arrived and the next still waiting.
  host.StepSeconds(1);
  EXPECT_TRUE(held.Of("AddLeaguePoints").empty()) << "the league points wait 2 s";

  host.StepSeconds(1.5);
  EXPECT_EQ(field(last("AddLeaguePoints"), "S"), "5");
  const auto scores = held.Of("ReportHighscore");
  // Several reports share the ReportHighscore endpoint, so they are told apart by their category
  // field.
  const auto category = [&](std::string_view name) {
    for (const auto& request : scores)
      if (H::Field(*request, "C") == name) return request;
    return std::shared_ptr<OPLUX::OPLUXRequest>();
  };
  EXPECT_EQ(field(category("colosseum"), "S"), "5");
  EXPECT_EQ(field(category(RequestManager::SurvivalFloorCategory), "S"), "1");
  EXPECT_EQ(field(last("StartWorldBossFight"), "HType"), std::to_string(static_cast<int>(EnumClass::WeaponShield)));
  EXPECT_TRUE(held.Of("ReportWorldBossFightResultAndGetHighscores").empty()) << "the result waits 2 s more";

  host.StepSeconds(2);
  EXPECT_EQ(field(last("ReportWorldBossFightResultAndGetHighscores"), "S"), "1000");
  EXPECT_EQ(reloads, 0);
  host.RunUntil([&] { return reloads > 0; }, 600);
  ASSERT_EQ(reloads, 1);
  // The reload is noticed on a frame and not at the exact time, hence the tolerance.
  EXPECT_NEAR(reloadedAt - pressed, 9, 0.2);
}


// Records what it is handed and does not pass it on to the base class, so the collection stays as
// it was and causes no save of its own.
class CountingSkins : public SkinsManager {
 public:
  void AddCollectedSkin(EnumSkeleton skeleton, int32_t count) override {
    handed.emplace_back(skeleton, count);
  }
  std::vector<std::pair<EnumSkeleton, int32_t>> handed;
};

TEST_F(DebugMenu, TheSkinsButtonHandsOutEveryBodyAndTheEvasionButtonStartsTheClimb) {
  auto* skins = Engine::GameObject::Create("CountingSkins")->AddComponent<CountingSkins>();
  // The menu has to reach this object through the singleton, so it is created first and checked to
  // be the instance.
  ASSERT_EQ(SkinsManager::Instance(), skins);
  VARNDebugManager* menu = Open();
  ASSERT_NE(menu, nullptr);
  menu->buttonUnlockSkins->SimulateClick();
  ASSERT_EQ(skins->handed.size(), 54u) << "the 51 bodies and the three dragons";
  // The last entry also fixes the order, with the dragons after the bodies, and the number of
  // parts given for each.
  EXPECT_EQ(skins->handed.back(), std::make_pair(EnumSkeleton::BlueDragon, VARNDebugManager::AllSkinsParts));

  menu->buttonSpecialEventEvesionMaster->SimulateClick();
  EXPECT_EQ(CurrentFight::CurrentGameType, GameType::SpecialGameEvent);
  EXPECT_EQ(CurrentFight::CurrentSpecialGameEventType, SpecialGameEventType::ClimbFast);
}

// With the cloud save up, the skins button saves the game once, after
// handing out every body (the collection itself saves nothing here).
class DebugMenuCloudSave : public Testing::CloudSaveFixture {};

TEST_F(DebugMenuCloudSave, TheSkinsButtonSavesTheGameOnce) {
  ASSERT_NO_FATAL_FAILURE(StartCore());
  ASSERT_NE(data, nullptr);
  auto* skins = Engine::GameObject::Create("CountingSkins")->AddComponent<CountingSkins>();
  // The menu is a bare component here with no popup round it, so the test calls the method
  // directly and not through a button.
  auto* menu = Engine::GameObject::Create("VARNPopupDebug")->AddComponent<VARNDebugManager>();
  // Counted beforehand, because starting the core may already have asked for saves. Fifty-four
  // skins then have to add a single request and not one each.
  const size_t saves = data->saveRequests.size();
  menu->UnlockSkins();
  EXPECT_EQ(skins->handed.size(), 54u);
  EXPECT_EQ(data->saveRequests.size(), saves + 1);
  while (!data->pending.empty()) data->Complete(true);
}

// The six states' three files each, as the game reads them: a roster of the
// eight heroes, a skills map of all 43 skills, an inventory list.
TEST(DebugMenuStates, EachPredefinedStateHoldsARosterSkillsAndAnInventory) {
  for (int state : {9, 10, 19, 20, 29, 30}) {
    SCOPED_TRACE(state);
    const std::string n = std::to_string(state);
    const auto roster = Engine::Resources::LoadText("JSONs/Players/playersState" + n);
    // LoadText gives an optional, so the file has to be known to exist before it is dereferenced.
    ASSERT_TRUE(roster);
    const auto records = RosterSave::Parse(*roster, "test");
    ASSERT_TRUE(records);
    EXPECT_EQ(records->Items().size(), 8u);
    // A missing file becomes an empty text, which is no valid JSON, so it fails at the parse check
    // below and not on an empty optional.
    const auto skills = Engine::JsonReader::Parse(Engine::Resources::LoadText("JSONs/Players/playerSkills" + n).value_or(""));
    ASSERT_TRUE(skills.ok);
    EXPECT_EQ(skills.value.Members().size(), 43u);
    const auto inventory =
        Engine::JsonReader::Parse(Engine::Resources::LoadText("JSONs/Players/playerInventory" + n).value_or(""));
    ASSERT_TRUE(inventory.ok);
    // Only the shape is checked, because the length of the list is not fixed as the counts of
    // heroes and skills are.
    EXPECT_TRUE(inventory.value.IsArray());
  }
}

// ---------------------------------------------------------------- release build

TEST_F(DebugMenu, AReleaseBuildHidesTheButtonAndOpensNothing) {
  // Makes the run count as a release build until the end of the test. It is set before the first
  // call, so opening, the options button and each action all see it.
  const Engine::ScopedDeveloperBuild release(false);
  LogCapture log;
  popups->ShowDebugMenu();
  host.StepSeconds(1);
  EXPECT_EQ(VARNDebugManager::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("Debug menu: ShowDebugMenu is refused outside developer builds"));
  popups->ShowOptions();
  ASSERT_NE(Front(EnumPopup::Options), nullptr);
  OptionsController* options = OptionsController::Instance();
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(options->debugButton->ActiveSelf());

  // A press that reaches the menu anyway is refused once, under the
  // button's own field name, and changes nothing.
  auto* menu = Engine::GameObject::Create("VARNPopupDebug")->AddComponent<VARNDebugManager>();
  // Matches the whole message, so a refusal under another field's name does not count, and
  // comparing with 1 shows that no action logs it twice.
  const auto refusals = [&](const std::string& field) {
    return std::count_if(log.Lines().begin(), log.Lines().end(), [&](const LogCapture::Line& line) {
      return line.message == "Debug menu: " + field + " is refused outside developer builds";
    });
  };
  const bool forced = GMCalculator::Chests::forceGuaranteedSkinOnly;
  // Called on the component directly, past the hidden button and the refused popup, so each action
  // has to check the build by itself.
  menu->ClickForceSkin();
  menu->UnlockSkins();
  menu->ClickOffline();
  EXPECT_EQ(refusals("buttonForceSkin"), 1);
  EXPECT_EQ(refusals("buttonUnlockSkins"), 1);
  EXPECT_EQ(refusals("buttonOffline"), 1);
  EXPECT_EQ(GMCalculator::Chests::forceGuaranteedSkinOnly, forced);
  // A static call that needs no menu and names no button. The refusal is still logged as
  // buttonArena1, the button that loads this state: skills file 9 with stage 8 passed.
  VARNDebugManager::LoadPredefinedGameState(9, 8);
  EXPECT_EQ(refusals("buttonArena1"), 1);
}

}  // namespace
}  // namespace Quenthal
