// The clan upgrades over the shipped clan screen, against the loopback game
// server: the tiers offered in gold or diamonds and greyed out beyond
// today's points, an upgrade at its maximum, the one open details panel
// and the list's length, and donations charged only once the server takes
// them, in the currency they were offered in.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "net/server/MultiplayerState.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanUpgradeEntryController.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewUpgradesController.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "state/SharedManager.h"
#include "tests/screens/clans/ClanServerFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using Entry = ClanUpgradeEntryController;

class ClanUpgradesTest : public ClanTests::ClanServerFixture {
 protected:
  void SetUp() override {
    ClanServerFixture::SetUp();
    // The base set-up starts the fake server, so this further endpoint can be declared only after
    // it.
    ASSERT_TRUE(fake->DeclareAnyValuesFromTable("DonateClanUpgrade"));
    UseRemoteTable();
    clans = MakeClanManager();
    // MakeClanManager leaves this flag false when it returns, so it must be set after that call
    // and not before.
    OPLUX::MultiplayerState::isInitialized = true;
    auto clan = std::make_shared<OPLUX::Clan>();
    clan->ClanID = "C-7";
    clan->ClanName = "Wolves";
    OPLUX::ClanMember me;
    me.PlayerID = "P-5";
    me.PlayerRole = OPLUX::ClanMemberRole::Leader;
    clan->Leader = me;
    // Attack speed at its 25th and last level.
    clan->ClansUpgradeDonations = {{"CU_DMG", 0}, {"CU_ATS", ClanUtils::GetClanUpgradeSumDonationCostPerLevel(25)}};
    ClanManager::myClan = clan;
    // The points are added after the leader was stored in the clan, so only the player's own
    // member record carries the 500.
    me.DonationsAvailable = 500;
    ClanManager::myMember = std::make_shared<OPLUX::ClanMember>(me);
  }
  void TearDown() override {
    // The flag is static and outlives the fixture, so it is put back for the tests that follow.
    OPLUX::MultiplayerState::isInitialized = false;
    ClanServerFixture::TearDown();
  }
  // Gives null when no screen came up or the upgrades slot holds another type, so callers assert
  // on the result first.
  ClanViewUpgradesController* OpenUpgrades() {
    popups->ShowClanPopup();
    Step();
    screen = ClanPopupController::Instance();
    if (!screen) return nullptr;
    // The button is pressed only once the first view is in and its motion has had time to end.
    EXPECT_TRUE(host.RunUntil([&] { return screen->tweensController->currentView != ClanContentView::Length; }, 200));
    StepSeconds(0.6);
    Press(screen->buttonUpgrades);
    return dynamic_cast<ClanViewUpgradesController*>(screen->views[static_cast<size_t>(ClanContentView::Upgrades)].Get());
  }
  static std::vector<Entry*> Entries(ClanViewUpgradesController& view) {
    // Rows come in the order of the container's children, so index 0 is damage, 1 health and 2
    // attack speed. Rows already on their way out are skipped, or they would shift these indices.
    std::vector<Entry*> entries;
    for (Engine::Transform* child : view.ClanUpgradeEntriesContainer->Children())
      if (!child->GetGameObject()->IsBeingDestroyed()) entries.push_back(child->GetGameObject()->GetComponent<Entry>());
    return entries;
  }
  static bool Shown(const Engine::Handle<Engine::GameObject>& part) { return part && part->ActiveSelf(); }
  static bool Shown(const Engine::Handle<Engine::UIItem>& part) { return part && part->GetGameObject()->ActiveSelf(); }

  ClanManager* clans = nullptr;
  ClanPopupController* screen = nullptr;
};

TEST_F(ClanUpgradesTest, EachTierIsOfferedInGoldWhenItIsThereAndGreyedBeyondTodaysPoints) {
  // 150 gold covers the first tier's 100 but not the second's 1,000, and 90 points cover the first
  // tier's 10 only. Both are set before opening, so the rows are built from them.
  shared->SetGold(150, "test");
  ClanManager::myMember->DonationsAvailable = 90;
  ClanViewUpgradesController* view = OpenUpgrades();
  ASSERT_NE(view, nullptr);
  const std::vector<Entry*> entries = Entries(*view);
  ASSERT_EQ(entries.size(), 14u);
  // Closed rows lie 140 apart going down, so the third one stands at -280.
  for (size_t i = 0; i < entries.size(); ++i)
    EXPECT_FLOAT_EQ(entries[i]->GetTransform()->LocalPosition().y, -140.0f * static_cast<float>(i));
  Entry& damage = *entries[0];
  EXPECT_EQ(Text(damage.Title), "Damage");
  // The prices show in the open panel.
  Press(damage.buttonUpgrade);
  const struct {
    bool gold, greyed;
    const char* goldPrice;
    const char* diamondPrice;
  } tiers[] = {{true, false, "100", "5"}, {false, true, "1,000", "50"}, {false, true, "10,000", "500"}};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(Shown(damage.ButtonsGold[k]), tiers[k].gold);
    // Currency and greying are separate choices: the second and third tiers show their diamonds
    // button and are greyed out as well.
    EXPECT_EQ(Shown(damage.ButtonsDiamonds[k]), !tiers[k].gold);
    EXPECT_EQ(Shown(damage.ButtonsGrayedOut[k]), tiers[k].greyed);
    // The button shown draws its price.
    if (tiers[k].gold)
      EXPECT_EQ(Text(damage.UpgradeButtonsLabels[k]), tiers[k].goldPrice);
    else
      EXPECT_EQ(Text(damage.UpgradeButtonsDiamondsLabels[k]), tiers[k].diamondPrice);
  }
  // A missing id stands at level 0.
  Entry& health = *entries[1];
  EXPECT_EQ(Text(health.currentAndMaxLevelLabel), "Level 0 / 1000");
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the next level's value open.
  EXPECT_EQ(Text(health.CurrentUpgradeValue).rfind("+0.0% -> ", 0), 0u) << Text(health.CurrentUpgradeValue);
  EXPECT_NE(Text(view->MaxDonationInformation).find("<color=#32FF6BFF>90</color>"), std::string::npos);
  Close();
}

TEST_F(ClanUpgradesTest, AnUpgradeAtItsMaximumShowsOnlyItsBonusAndClosesItsPanel) {
  ClanViewUpgradesController* view = OpenUpgrades();
  ASSERT_NE(view, nullptr);
  Entry& speed = *Entries(*view)[2];
  EXPECT_TRUE(speed.maxLeveReached);
  // With no next level there is no arrow and no second value, just the level 25 bonus in colour.
  EXPECT_EQ(Text(speed.CurrentUpgradeValue),
            "<color=#F1FF08FF>+" + Entry::BonusText(EnumItemStat::AttackSpeed, 25) + "%</color>");
  EXPECT_FALSE(Shown(speed.buttonUpgrade));
  EXPECT_TRUE(Shown(speed.maxContent));
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_FALSE(Shown(speed.ButtonsGold[k]));
    EXPECT_FALSE(Shown(speed.ButtonsDiamonds[k]));
  }
  // An open panel of an upgrade that reaches its maximum closes.
  Entry& damage = *Entries(*view)[0];
  damage.ShowDetails();
  StepSeconds(0.3);
  ASSERT_TRUE(damage.IsDetailsVisible());
  // Setting up the row again with the points for level 250 brings damage to its maximum while its
  // panel is open, which must close the panel without a click.
  damage.Setup(view, ClanUtils::GetClanUpgradeSumDonationCostPerLevel(250), 0, EnumItemStat::Damage,
               "iconBaseStatisticDamage");
  StepSeconds(0.3);
  EXPECT_FALSE(damage.IsDetailsVisible());
  // The state flag and the panel's object are checked apart, since the object could stay on screen
  // after the flag has changed.
  EXPECT_FALSE(Shown(damage.DetailsContent));
  Close();
}

TEST_F(ClanUpgradesTest, OpeningASecondPanelClosesTheFirstAndTheListEnds65Longer) {
  ClanViewUpgradesController* view = OpenUpgrades();
  ASSERT_NE(view, nullptr);
  // Taken while no panel is open, as the base for the length compared at the end.
  const float closed = view->ClanUpgradeEntriesArea->ContentLength();
  std::vector<Entry*> entries = Entries(*view);
  entries[0]->buttonUpgrade->SimulateClick();
  StepSeconds(0.3);
  ASSERT_TRUE(entries[0]->IsDetailsVisible());
  // An open panel pushes the rows below it down by 63, so row 1 goes from -140 to -203.
  EXPECT_NEAR(entries[1]->GetTransform()->LocalPosition().y, -140 - 63, 1e-3f);
  entries[3]->buttonUpgrade->SimulateClick();
  StepSeconds(0.6);
  EXPECT_FALSE(entries[0]->IsDetailsVisible());
  EXPECT_TRUE(entries[3]->IsDetailsVisible());
  EXPECT_EQ(view->CurrentClanUpgradeListEntry.Get(), entries[3]);
  // Two panels were opened in turn, yet the list is longer by 65 once and not by 130, because the
  // first gave its room back.
  EXPECT_NEAR(view->ClanUpgradeEntriesArea->ContentLength(), closed + 65, 1e-3f);
  EXPECT_NEAR(entries[1]->GetTransform()->LocalPosition().y, -140, 1e-3f) << "above the open one, back in place";
  // Row 4 lies below the open row 3, so it stands at -560 - 63 = -623.
  EXPECT_NEAR(entries[4]->GetTransform()->LocalPosition().y, -140 * 4 - 63, 1e-3f);
  Close();
}

TEST_F(ClanUpgradesTest, ADonationTakesOnlyTheCurrencyItWasOfferedInOnceTheServerTakesIt) {
  // With 150 gold the offer is 100 gold, leaving 50. With 50 gold the offer turns to 5 diamonds,
  // leaving 15 of 20 and the gold untouched. A refusal leaves both as they were.
  const struct {
    const char* name;
    float gold;
    int32_t diamonds;
    bool refused;
    float goldAfter;
    int32_t diamondsAfter;
    const char* line;
  } cases[] = {
      {"in gold", 150, 20, false, 50, 20, "Clan donate: CU_DMG 10 points for 100 gold"},
      {"in diamonds", 50, 20, false, 50, 15, "Clan donate: CU_DMG 10 points for 5 diamonds"},
      {"refused", 150, 20, true, 150, 20, nullptr},
  };
  // Made once, outside the loop, so its progress adds up over the cases: 10, then 20, and still 20
  // after the refusal.
  auto* missions = Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
  missions->Init();
  int32_t donated = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shared->SetGold(c.gold, "test");
    shared->SetDiamonds(c.diamonds, "test");
    ClanViewUpgradesController* view = OpenUpgrades();
    ASSERT_NE(view, nullptr);
    Entry& damage = *Entries(*view)[0];
    Press(damage.buttonUpgrade);
    fake->Script("DonateClanUpgrade", c.refused ? Fake::Reply::Failure("900") : Fake::Reply::Success("{}"));
    // The scripted clan keeps the id C-7 and the player as leader, so it still fits the player's
    // state when it is read. Its total is 10 in each case, while the quest must reach 20.
    fake->Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"C-7","CN":"Wolves","Dons":{"CU_DMG":10},)"
                                                     R"("CLD":{"Id":"P-5","N":"Leader","CPos":"leader"}})"));
    Testing::LogCapture log;
    // The server's exchanges pile up over the loop, so each case counts from its own start. A
    // refused donation is still one request.
    const size_t before = Requests("DonateClanUpgrade");
    (c.gold >= 100 ? damage.buttonPayGoldTier1 : damage.buttonPayDiamondsTier1)->SimulateClick();
    // The clock stands still while the reply is awaited; the game time that follows lets the
    // results settle before they are read.
    ASSERT_TRUE(WaitNet([&] { return !view->IsLoading(); }));
    Pass(0.3);
    EXPECT_EQ(Requests("DonateClanUpgrade"), before + 1);
    EXPECT_EQ(Last("DonateClanUpgrade").Field("Upg"), "CU_DMG");
    EXPECT_EQ(Last("DonateClanUpgrade").Field("DonC"), "10");
    EXPECT_FLOAT_EQ(shared->Gold(), c.goldAfter);
    EXPECT_EQ(shared->Diamonds(), c.diamondsAfter);
    // The refused case has no line to look for, so nothing is asked of the log there.
    if (c.line) EXPECT_TRUE(log.Contains(c.line));
    // The day's quest and the achievement count the points given.
    donated += c.refused ? 0 : 10;
    EXPECT_EQ(missions->dailyQuests.at(EnumDailyQuest::UpgradeClan).currentProgress, donated);
    EXPECT_EQ(missions->Progress(EnumAchievement::AddExpInClan), donated);
    Close();
  }
}

TEST_F(ClanUpgradesTest, TooLittleGoldOrDiamondsSendsNothingAndAGreyTierOnlySaysSo) {
  shared->SetGold(10, "test");
  shared->SetDiamonds(0, "test");
  ClanViewUpgradesController* view = OpenUpgrades();
  ASSERT_NE(view, nullptr);
  Entry& damage = *Entries(*view)[0];
  const size_t before = Requests("DonateClanUpgrade");
  // The arguments are the id, the points, the gold price and the diamond price, with 0 for the
  // currency not used. The first call wants 100 gold against 10 held, the second 5 diamonds
  // against none.
  damage.ClickUpgrade("CU_DMG", 10, 100, 0);
  damage.ClickUpgrade("CU_DMG", 10, 0, 5);
  damage.ClickUpgradeNotAvailable();
  // A request sent by mistake needs time to reach the server, so the count is compared only after
  // this wait.
  Pass(0.5);
  EXPECT_EQ(Requests("DonateClanUpgrade"), before);
  EXPECT_FLOAT_EQ(shared->Gold(), 10);
  Close();
}

}  // namespace
}  // namespace Quenthal
