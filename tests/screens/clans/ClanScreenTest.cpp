// The clan screen as the popup manager shows it over the shipped template:
// the first view and the bars' highlight, switching and its no-op, a clan
// lost while the screen is open, the locked raids and clan-wars buttons with
// their toasts, the clan-wars mark, and the motion of the close button, the
// bars and the views.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/utils/CharactersManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/server/Clan.h"
#include "net/server/MultiplayerState.h"
#include "net/server/api/Configuration.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanPopupTweens.h"
#include "screens/clans/ClanView.h"
#include "screens/clans/RequestManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using View = ClanContentView;
using WarsInfo = RequestManager::TwoPhaseClanWarsInfo;

// A view that says what the screen asked of it.
class RecordingView final : public ClanView {
 public:
  // Notes the ask before the base class acts on it, then hands the callback on, so the screen's
  // switching runs on as it would with a plain view.
  void Show(Callback callback = {}) override {
    asked.push_back("show");
    ClanView::Show(callback);
  }
  void Hide(Callback callback = {}) override {
    asked.push_back("hide");
    ClanView::Hide(callback);
  }
  // Order and repeats are kept, so a test compares the whole list and one show too many fails it.
  std::vector<std::string> asked;
};

// A clan of that donation sum.
std::shared_ptr<OPLUX::Clan> ClanWith(int64_t donations) {
  // CU_HP is the one upgrade given points, so the clan's donation sum is exactly the number passed
  // in.
  auto clan = std::make_shared<OPLUX::Clan>();
  clan->ClanID = "C-1";
  clan->ClanName = "Wolves";
  clan->ClansUpgradeDonations["CU_HP"] = donations;
  return clan;
}

class ClanScreenTest : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    host.Step(2);
    // The lambda reads this fixture's table at the time of each lookup, so a test may change the
    // table between two openings. A key the table lacks reads as an empty string.
    PMBindings::PM_RemoteParameters::SetSource([this](const std::string& key) {
      auto found = remote.find(key);
      return found == remote.end() ? std::string() : found->second;
    });
    OPLUX::Configuration::SetPlayerId("P-5");
    // Kept suggestions: the join view asks nothing of the absent game server.
    ClanManager::searchClans = {OPLUX::Clan{}};
  }
  // The parameter source holds a pointer to this fixture, so it is replaced before the fixture
  // goes. The player id is likewise reset for the next test.
  void TearDown() override {
    PMBindings::PM_RemoteParameters::SetSource({});
    OPLUX::Configuration::SetPlayerId("");
    PopupFixture::TearDown();
  }

  // The screen once its entrance and first view are in; `before` runs on
  // the screen as it is set up, before the entrance.
  ClanPopupController* Open(const std::function<void(ClanPopupController&)>& before = {}) {
    popups->ShowClanPopup();
    // One step lets the popup come up before its instance is asked for. A test must check the
    // returned pointer, which is null when no screen came.
    Step();
    screen = ClanPopupController::Instance();
    EXPECT_NE(screen, nullptr);
    if (!screen) return nullptr;
    tweens = screen->tweensController.Get();
    // At this point no view has been asked to show yet, so a view swapped in here also receives
    // the very first show.
    if (before) before(*screen);
    // Length stands for no view yet. Waiting for it to change, and then 0.6 seconds more, keeps a
    // test from pressing buttons in the middle of the entrance.
    EXPECT_TRUE(host.RunUntil([&] { return tweens->currentView != View::Length; }, 200));
    StepSeconds(0.6);
    return screen;
  }
  RecordingView* Record(View entry) {
    // The recorder sits on the same object as the view it replaces and takes over its slot in the
    // screen's list. The screen must already be set, so this is called from the hook of Open or
    // after it.
    auto* view = screen->views[static_cast<size_t>(entry)]->GetGameObject()->AddComponent<RecordingView>();
    screen->views[static_cast<size_t>(entry)] = view;
    return view;
  }
  void Press(const Engine::Handle<Engine::UIItem>& button) {
    // A failed assertion here leaves only this helper; the test that called it goes on, marked as
    // failed.
    ASSERT_TRUE(button);
    button->SimulateClick();
    StepSeconds(0.6);
  }
  // This bar marks its button by swapping the sprite's name, while the bar for clan members
  // switches a highlight sprite on, hence two different readings.
  std::vector<std::string> NoClanSlots() const {
    std::vector<std::string> names;
    for (const auto& sprite : screen->bottomHudNoClan) names.push_back(sprite->SpriteName());
    return names;
  }
  std::vector<bool> ClanSlots() const {
    std::vector<bool> enabled;
    for (const auto& sprite : screen->bottomHudClan) enabled.push_back(sprite->Enabled());
    return enabled;
  }
  // A missing transform counts as not active, so the check never follows a null handle.
  static bool Active(const Engine::Handle<Engine::Transform>& t) { return t && t->GetGameObject()->ActiveSelf(); }
  static bool Shown(const Engine::Handle<Engine::UIItem>& item) { return item && item->GetGameObject()->ActiveSelf(); }

  SharedManager* shared = nullptr;
  ClanPopupController* screen = nullptr;
  ClanPopupTweens* tweens = nullptr;
  std::map<std::string, std::string> remote;
};

constexpr const char* kYellow = "buttonSlicedBigYellow";
constexpr const char* kBlue = "buttonSlicedBigBlue";

TEST_F(ClanScreenTest, ItOpensOnJoinWithoutAClanAndOnMembersWithOneEachBarMarkingItsButton) {
  Testing::LogCapture log;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(screen->currentView, View::Join);
  // The slots follow the bar's order: the first belongs to the join view and the third to the
  // rankings, as the press further down shows.
  EXPECT_EQ(NoClanSlots(), (std::vector<std::string>{kYellow, kBlue, kBlue}));
  EXPECT_TRUE(Active(tweens->containerDownSide_NoClan));
  EXPECT_FALSE(Active(tweens->containerDownSide_Clan));
  EXPECT_TRUE(log.Contains("Clan screen: opened"));
  EXPECT_TRUE(log.Contains("Clan view: Join"));

  // The rankings would ask the absent game server, and its error popup would take the back key.
  Record(View::Ranks);
  Press(screen->buttonRanking);
  EXPECT_EQ(NoClanSlots(), (std::vector<std::string>{kBlue, kBlue, kYellow}));
  EXPECT_TRUE(Active(tweens->containerRankView));
  EXPECT_FALSE(Active(tweens->containerJoinView)) << "the leaving view is put away";
  PressBack();
  // The screen leaves with a motion, so its instance is gone only after some time has passed.
  StepSeconds(1);
  EXPECT_EQ(ClanPopupController::Instance(), nullptr) << "the back key closes it";

  EXPECT_TRUE(back->BackActions().empty()) << "nothing of it left on the back key";

  // The clan has to be in place before opening, because the first view and the bar are chosen from
  // it: join without one, members with one.
  ClanManager::myClan = ClanWith(0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(screen->currentView, View::Members);
  // The bar for members has six slots, exactly one of them lit. Slot 0 is the settings form, slot
  // 1 the members and slot 3 the rankings.
  EXPECT_EQ(ClanSlots(), (std::vector<bool>{false, true, false, false, false, false}));
  EXPECT_TRUE(Active(tweens->containerDownSide_Clan));
  EXPECT_FALSE(Active(tweens->containerDownSide_NoClan));
  Testing::LogCapture closing;
  screen->buttonClose->SimulateClick();
  StepSeconds(1);
  EXPECT_EQ(ClanPopupController::Instance(), nullptr) << "the close button closes it";
  EXPECT_TRUE(closing.Contains("Clan screen: closed"));
  EXPECT_TRUE(back->BackActions().empty()) << "nothing of it left on the back key";
}

TEST_F(ClanScreenTest, PressingTheButtonOfTheViewShowingChangesNothing) {
  ClanManager::myClan = ClanWith(0);
  RecordingView* members = nullptr;
  // The recorder goes in through the hook, before the entrance. Put in after Open, it would have
  // missed the first show and its list would start empty.
  ASSERT_NE(Open([&](ClanPopupController&) { members = Record(View::Members); }), nullptr);
  EXPECT_EQ(members->asked, (std::vector<std::string>{"show"})) << "shown once the first view came in";
  Testing::LogCapture log;
  Press(screen->buttonMembers);
  EXPECT_EQ(members->asked, (std::vector<std::string>{"show"}));
  // The prefix without a name matches the line of whichever view might have been switched to.
  EXPECT_FALSE(log.Contains("Clan view:"));
  EXPECT_EQ(tweens->currentView, View::Members);
  // The rankings get a recorder too, which lets the test see both sides of one switch: a single
  // hide for the view left and a single show for the view entered.
  RecordingView* ranks = Record(View::Ranks);
  Press(screen->buttonRanking2);
  EXPECT_EQ(members->asked, (std::vector<std::string>{"show", "hide"}));
  EXPECT_EQ(ranks->asked, (std::vector<std::string>{"show"}));
  EXPECT_EQ(ClanSlots(), (std::vector<bool>{false, false, false, true, false, false}));
}

TEST_F(ClanScreenTest, LeavingTheClanFromTheSettingsFormRoutesToJoinAndTheNoClanBar) {
  ClanManager::myClan = ClanWith(0);
  ASSERT_NE(Open(), nullptr);
  Press(screen->buttonSettings);
  // Inside a clan the settings button leads to the Create view, the form named here being shared
  // by both uses.
  EXPECT_EQ(screen->currentView, View::Create);
  EXPECT_EQ(ClanSlots(), (std::vector<bool>{true, false, false, false, false, false}));

  // The clan is cleared before the event is raised; a listener told earlier would still find the
  // old clan and have no reason to leave the form.
  ClanManager::myClan = nullptr;
  ClanManager::MyClanUpdate.Raise();
  StepSeconds(0.6);
  EXPECT_EQ(screen->currentView, View::Join);
  // The screen and its tweens each keep a current view, and both must have followed the switch.
  EXPECT_EQ(tweens->currentView, View::Join);
  EXPECT_TRUE(Active(tweens->containerDownSide_NoClan));
  EXPECT_FALSE(Active(tweens->containerDownSide_Clan));
  EXPECT_EQ(NoClanSlots(), (std::vector<std::string>{kYellow, kBlue, kBlue}));
}

TEST_F(ClanScreenTest, TheRaidsButtonOpensAtTheRequiredWholePower) {
  struct Case {
    float power;
    bool open;
  };
  // The first case tells cutting from rounding: 399.9 rounds to 400 but its whole part is 399, so
  // the button must stay locked.
  for (const Case& c : {Case{399.9f, false}, Case{400.0f, true}}) {
    SCOPED_TRACE(c.power);
    ClanManager::myClan = ClanWith(0);
    shared->lastTeamPower = c.power;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Shown(screen->buttonRaids), c.open);
    // The open and the locked button stand in for each other, so exactly one of the two is shown.
    EXPECT_EQ(Shown(screen->buttonRaidsLocked), !c.open);
    if (!c.open) {
      screen->buttonRaidsLocked->SimulateClick();
      EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_TEAM_POWER_TOO_LOW"));
    }
    // Each case needs a screen opened under its own power, so this one must be gone before the
    // next turn.
    PressBack();
    StepSeconds(1);
  }
}

TEST_F(ClanScreenTest, TheClanWarsButtonOpensAtTheThresholdAndStaysLockedWhereSwitchedOff) {
  struct Case {
    const char* name;
    std::optional<WarsInfo> info;
    bool switchedOff;  // for realm 3
    int64_t donations;
    bool open;
    // For a locked button the caption is a localization key with its parameters, and the toast is
    // a key as well; both stay empty where the button is open.
    std::string caption;
    std::vector<std::string> captionParameters;
    std::string toast;
  };
  // 600 donated is clan level 3 (100 ends level 1, 500 level 2).
  const Case cases[] = {
      {"at the threshold", WarsInfo{.week = 2, .donationsThreshold = 600}, false, 600, true, "", {}, ""},
      {"below it", WarsInfo{.week = 2, .donationsThreshold = 600}, false, 599, false, "ID_CLAN_DONATIONS_REQUIRED_X",
       {"3"}, "ID_TEAM_DONATIONS_TOO_LOW"},
      {"switched off for the realm", WarsInfo{.week = 2, .donationsThreshold = 600}, true, 100000, false, "ID_COMING_SOON",
       {}, "ID_COMING_SOON"},
      {"no clan-wars information", std::nullopt, false, 100000, false, "ID_COMING_SOON", {}, "ID_COMING_SOON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OPLUX::MultiplayerState::twoPhaseClanWarsInfo = c.info;
    SharedManager::SetrealmId(3);
    // Without clearing, the switch set by the third case would still lock the fourth, which is
    // meant to be locked by the missing information alone.
    remote.clear();
    // The realm enters the key as two digits, so realm 3 reads the entry ending in 03.
    if (c.switchedOff) remote["_GAME_CLAN_WARS_DEACTIVATED_03"] = "true";
    // The two cases with 100000 points lie far above the threshold of 600, so too few donations
    // cannot be what locks them.
    ClanManager::myClan = ClanWith(c.donations);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Shown(screen->buttonClanWars), c.open);
    EXPECT_EQ(Shown(screen->buttonClanWarsLocked), !c.open);
    if (!c.open) {
      // Key and parameters are compared instead of the drawn text. The parameter for the threshold
      // of 600 is the clan level "3", not the number of points.
      const auto& caption = screen->clanWarsLockedLabel->labelController;
      EXPECT_EQ(caption.localizedStringKey, c.caption);
      EXPECT_EQ(caption.parameters, c.captionParameters);
      screen->buttonClanWarsLocked->SimulateClick();
      EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized(c.toast));
    }
    PressBack();
    StepSeconds(1);
  }
}

TEST_F(ClanScreenTest, TheClanWarsMarkCountsThePlayersHeroesOnTheLines) {
  struct Case {
    const char* name;
    int32_t week;
    // One number per entry, 0 for unfought and 1 for fought. An odd week looks only at how many
    // entries there are, so {0, 1} counts as two placed and hides the mark; an even week looks for
    // a 0.
    std::vector<int32_t> fought;  // the player's entries on the lines; others' are left out
    bool battleground;
    bool shown;
  };
  const Case cases[] = {
      {"odd week, one of two heroes placed", 3, {1}, true, true},
      {"odd week, two of two placed", 3, {0, 1}, true, false},
      {"even week, one entry unfought", 4, {1, 0}, true, true},
      {"even week, all fought", 4, {1, 1}, true, false},
      {"no battleground", 3, {}, false, false},
  };
  // Two classes unlocked: the odd week wants min(3, 2) heroes placed.
  for (EnumClass cls : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage, EnumClass::Assassin,
                        EnumClass::Spearman, EnumClass::Reaper, EnumClass::Paladin, EnumClass::Shinobi})
    CharactersManager::GetCharacterInfo(cls).state =
        cls == EnumClass::WeaponShield || cls == EnumClass::Archer ? 1 : 0;
  // The odd-week cases rest on this count, so a change in which classes are available stops the
  // test here and not in a puzzling mark.
  ASSERT_EQ(CharactersManager::GetAvailableClasses(false).size(), 2u);
  ClanManager::myClan = ClanWith(0);
  ASSERT_NE(Open(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OPLUX::MultiplayerState::twoPhaseClanWarsInfo = WarsInfo{.week = c.week};
    // Cleared for each case, since the last one expects no battleground and would otherwise see
    // the one before it.
    ClanManager::getClanBattlegroundArgs = nullptr;
    if (c.battleground) {
      auto ground = std::make_shared<OPLUX::GetClanBattlegroundArgs>();
      int line = 0;
      // Each entry gets a line of its own, "0", "1" and so on, under the id that SetUp gave the
      // player.
      for (int32_t fought : c.fought) ground->linesInfo[std::to_string(line++)].push_back({"P-5", 1, 10, fought, 0});
      // Another player's unfought entry must not count. If it did, the first case would have two
      // placed and lose its mark, and the fully fought even week would gain one.
      ground->linesInfo["9"].push_back({"P-9", 1, 10, 0, 0});
      ClanManager::getClanBattlegroundArgs = ground;
    }
    // The same screen stays open through all cases, so the mark has to follow this event and not
    // only the opening.
    ClanManager::MyClanWarsUpdate.Raise();
    EXPECT_EQ(screen->clanWarsIndicator->ActiveSelf(), c.shown);
  }
}

}  // namespace
}  // namespace Quenthal
