// The trophy road's reward views and their two claims, on the shipped
// templates: what each view shows (quantities, kilo texts, the hero's and
// chest's name labels by the section's state, a currency outside the table,
// the sparks), and what the trophy road's claim and the mailbox's grant,
// record, save and release.

#include "screens/league/UITrophyRoadRewards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "balance/utils/VARNExtensions.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/utility/TextUtility.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "game/content/CurrencyFlyInContent.h"
#include "game/content/RewardIconPrefabs.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/league/ItemIconAllInOne.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/shop/ShopManager.h"
#include "state/ItemResourcesManager.h"
#include "tests/screens/hub/TopHudFixture.h"
#include "tests/screens/league/TrophyRoadFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using State = TrophyRoadRewardState;
using Label = Orvandel::Localization::TextMeshOutline;
using Tickets = RewardClaimPopupController::RewardType;

// 0: the Spearman, 100: 500 gold, 200: skill points paid as a currency
// (which the claim does not pay), 300: three big chests, 400: five basic
// item cards.
constexpr const char* kRoad = R"({"jsonRevision":1,"settings":{},"trophyRoad":[
  {"id":0,"trophiesReq":0,"rank":0,"reward":3,"character":5,"fallId":-1},
  {"id":1,"trophiesReq":100,"rank":0,"reward":0,"currency":0,"quantity":500,"fallId":-1},
  {"id":2,"trophiesReq":200,"rank":0,"reward":0,"currency":2,"quantity":5,"fallId":-1},
  {"id":3,"trophiesReq":300,"rank":0,"reward":1,"chest":1,"quantity":3,"fallId":-1},
  {"id":4,"trophiesReq":400,"rank":0,"reward":2,"itemRarity":0,"quantity":5,"fallId":-1}],
  "fallbacks":[]})";

class TrophyRoadRewardViewsTest : public TrophyRoadTests::TrophyRoadScreenFixture {
 protected:
  void SetUp() override {
    TrophyRoadScreenFixture::SetUp();
    Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
    analytics = std::make_unique<Testing::AnalyticsRecorder>();
    RegisterCurrencyFlyInTemplates();
  }
  void TearDown() override {
    bar.reset();
    UnregisterCurrencyFlyInTemplates();
    analytics.reset();
    TrophyRoadScreenFixture::TearDown();
  }
  // A hidden top bar whose counters the claims' fly-ins reach.
  void WithTopBar() {
    bar.emplace();
    flyIns = BuildCurrencyAnimationManager(*bar->bar->GetTransform());
    for (auto* to : {&flyIns->transformCoinTo, &flyIns->transformDiamondTo, &flyIns->transformRubyTo,
                     &flyIns->transformSkipTokensTo})
      *to = Engine::GameObject::Create("Counter", bar->bar->GetTransform())->GetTransform();
    bar->hud->currencyAnimationManager = flyIns;
    Step();
  }
  bool Flying(CurrencyAnimationManager::Kind kind) const { return !flyIns->State(kind).objectsQueue.empty(); }
  template <class View>
  static View* Make(const char* name) {
    Engine::GameObject* object = Engine::Templates::Instantiate(std::string(kTrophyRoadRewardFolder) + name);
    return object ? object->GetComponent<View>() : nullptr;
  }
  static std::string Upper(const std::string& s) { return Orvandel::Utility::TextUtility::ToUpper(s); }
  static bool Painted(Label* label, Engine::Color colour, Engine::Color outline) {
    return label->Color() == colour && label->OutlineColor() == outline;
  }
  static bool Blue(Label* l) { return Painted(l, UIConstants::colorUIButtonBlueLabel, UIConstants::colorUIButtonBlueLabelOutline); }
  static bool Green(Label* l) {
    return Painted(l, UIConstants::colorUIButtonGreenLabel, UIConstants::colorUIButtonGreenLabelOutline);
  }
  // A claim's end counted on the fixture, which outlives any popup holding it.
  UITrophyRoadReward::Callback Count() {
    return UITrophyRoadReward::Callback([this] { ++ends; });
  }
  static bool InputOn() { return Engine::UIManager::Instance()->InputEnabled(); }
  static bool BackLocked() { return VARNBackButtonManager::IsLockedNow(); }

  std::unique_ptr<Testing::AnalyticsRecorder> analytics;
  std::optional<Testing::TopBar> bar;
  CurrencyAnimationManager* flyIns = nullptr;
  int ends = 0;
};

TEST_F(TrophyRoadRewardViewsTest, QuantitiesShowAsEachKindWritesThem) {
  auto* none = Make<UITrophyRoadRewardChest>("UITrophyRoadRewardChest");
  none->SetupReward(0, EnumChestType::Regular, 0, false);
  EXPECT_FALSE(none->labelQuantity->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Blue(none->labelName.Get())) << "outside the road a chest's name is blue";
  auto* one = Make<UITrophyRoadRewardChest>("UITrophyRoadRewardChest");
  one->SetupReward(0, EnumChestType::Grand, 1, false);
  EXPECT_TRUE(one->labelQuantity->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Text(one->labelQuantity.Get()), "x1");
  EXPECT_EQ(one->spriteChest->SpriteName(), "chestGrand");

  auto* full = Make<UITrophyRoadRewardTickets>("UITrophyRoadRewardTickets");
  full->SetupReward(Tickets::SurvivalTicket, -1);
  EXPECT_EQ(Text(full->labelQuantity.Get()), VARNPopupManager::Localized("ID_FULL_STAMINA"));
  EXPECT_EQ(full->spriteRewardMain->SpriteName(), "iconTowerTicket");
  auto* many = Make<UITrophyRoadRewardTickets>("UITrophyRoadRewardTickets");
  many->SetupReward(Tickets::SpecialEventTicket, 1500);
  EXPECT_EQ(Text(many->labelQuantity.Get()), VARNExtensions::KiloFormat(1500));

  // A currency outside the table keeps the template's look but not its plain label.
  auto* points = Make<UITrophyRoadRewardCurrency>("UITrophyRoadRewardCurrency");
  const std::string picture = points->spriteRewardMain->SpriteName();
  const Engine::Color colour = points->labelQuantity->Color();
  points->SetupReward(0, EnumCurrencyType::SkillPoints, 2500, false);
  EXPECT_EQ(points->spriteRewardMain->SpriteName(), picture);
  EXPECT_EQ(points->labelQuantity->Color(), colour);
  EXPECT_EQ(points->labelQuantity->OutlineColor(), UITrophyRoadReward::DarkOutline);
  EXPECT_EQ(Text(points->labelQuantity.Get()), VARNExtensions::KiloFormat(2500));
  points->SetEnableParticles(true);
  EXPECT_EQ(points->psPointSparks->StartColor(), Engine::MinMaxGradient(Engine::Color::white(), Engine::Color::white()));
  EXPECT_TRUE(points->psPointSparks->IsPlaying());
}

TEST_F(TrophyRoadRewardViewsTest, SparksSwitchedOnWhileHiddenStartWhenTheViewShows) {
  auto* gold = Make<UITrophyRoadRewardCurrency>("UITrophyRoadRewardCurrency");
  gold->SetupReward(0, EnumCurrencyType::Gold, 10, false);
  gold->GetGameObject()->SetActive(false);
  gold->SetEnableParticles(true);
  EXPECT_FALSE(gold->psWanderingSparks->IsPlaying());
  gold->GetGameObject()->SetActive(true);
  EXPECT_TRUE(gold->psWanderingSparks->IsPlaying());
  EXPECT_EQ(gold->colorPsSparks, Engine::MinMaxGradient(Engine::Color::FromBytes(255, 234, 178),
                                                         Engine::Color::FromBytes(255, 185, 0)));
}

// The hero's name: "UNLOCK: NAME" in blue until reached, green on reaching
// with the prefix kept, the name alone once claimed; set up reached (or
// outside the road) the name alone in green.
TEST_F(TrophyRoadRewardViewsTest, AHerosNameTellsItsStateAndItsClaimUnlocksRecordsAndSaves) {
  Strip* strip = Open(kRoad, 0, 0);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 300));
  Settle();
  UITrophyRoadSectionRewardController* box = Box(*strip, 0);
  UITrophyRoadRewardCharacter* hero = box->rewardControllerCharacter.Get();
  ASSERT_NE(hero, nullptr);
  const std::string name = Upper(VARNPopupManager::Localized("ID_CHARACTER_CLASS_SPEARMAN"));
  const std::string prefixed = Upper(VARNPopupManager::Localized("ID_UNLOCK")) + ": " + name;
  ASSERT_EQ(box->currentRewardState, State::Reached) << "the first section asks for 0";
  EXPECT_EQ(Text(hero->labelCharacterName.Get()), name) << "set up reached";
  EXPECT_TRUE(Green(hero->labelCharacterName.Get()));

  box->SetRewardState(State::NotReached, false);
  EXPECT_EQ(Text(hero->labelCharacterName.Get()), prefixed);
  EXPECT_TRUE(Blue(hero->labelCharacterName.Get()));
  box->SetRewardState(State::Reached, true);
  StepSeconds(1);
  EXPECT_TRUE(Green(hero->labelCharacterName.Get()));
  EXPECT_EQ(Text(hero->labelCharacterName.Get()), prefixed) << "the prefix stays until the claim";

  analytics->Clear();
  box->buttonClaimReward->OnClick.Raise();
  EXPECT_EQ(Text(hero->labelCharacterName.Get()), name) << "the prefix goes at once";
  EXPECT_TRUE(CharactersManager::CheckIfClassIsUnlocked(EnumClass::Spearman));
  EXPECT_EQ(road->GetFallbackState(0), 0);
  EXPECT_EQ(box->currentRewardState, State::Claimed);
  EXPECT_NE(Save().GetStringFromCore(TrophyRoadManager::SectionsStatesKey, "").find(R"("0":2)"), std::string::npos);
  EXPECT_NE(Save().GetStringFromCore(TrophyRoadManager::FallbacksStatesKey, "").find(R"("0":0)"), std::string::npos);
  ASSERT_EQ(analytics->Named("trophy_road_reward").size(), 1u);
  ASSERT_TRUE(host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::RewardClaim; }, 200));

  auto* outside = Make<UITrophyRoadRewardCharacter>("UITrophyRoadRewardCharacter");
  UITrophyRoadSectionsController* kept = UITrophyRoadSectionsController::instance();
  ASSERT_NE(kept, nullptr);
  outside->SetupReward(99, EnumClass::Mage, false);
  EXPECT_TRUE(Green(outside->labelCharacterName.Get())) << "no such section: the name alone";
}

// The bar is up at once (no top bar here): the gold paid, the claim
// recorded, input and back key given back.
TEST_F(TrophyRoadRewardViewsTest, AGoldClaimPaysRecordsAndReleases) {
  Testing::LogCapture log;
  Strip* strip = Open(kRoad, 300, 300);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 300));
  Settle();
  const float gold = shared->Gold();
  analytics->Clear();
  Box(*strip, 1)->buttonClaimReward->OnClick.Raise();
  EXPECT_FLOAT_EQ(shared->Gold(), gold + 500);
  // The report goes out before the gold's own.
  const std::vector<std::string> names = analytics->Names();
  const auto report = std::find(names.begin(), names.end(), "trophy_road_reward");
  EXPECT_NE(report, names.end());
  EXPECT_NE(std::find(report, names.end(), "reward"), names.end());
  EXPECT_EQ(std::find(names.begin(), report, "reward"), report);
  EXPECT_EQ(Box(*strip, 1)->currentRewardState, State::Claimed);
  EXPECT_TRUE(log.Contains("Trophy road: claimed section 1, Currency Gold 500"));
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(BackLocked());

}

// A currency the claim does not pay: one line, no report and no "claimed"
// line, nothing held and the bar left down; tapped again, the same.
TEST_F(TrophyRoadRewardViewsTest, AnUnpaidCurrencyLogsOneLineAndStaysReached) {
  WithTopBar();
  Strip* strip = Open(kRoad, 300, 300);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 300));
  Settle();
  UITrophyRoadSectionRewardController* points = Box(*strip, 2);
  analytics->Clear();
  Testing::LogCapture log;
  for (int tap = 0; tap < 2; ++tap) {
    points->buttonClaimReward->OnClick.Raise();
    StepSeconds(1);
    EXPECT_EQ(points->currentRewardState, State::Reached);
    EXPECT_FALSE(points->rewardControllerCurrency->ClaimHoldsInput());
    EXPECT_EQ(bar->menu->currentTopHudState(), EnumTopHudState::Hidden);
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(BackLocked());
  }
  std::vector<std::string> lines;
  for (const auto& line : log.Lines())
    if (line.message.find("section 2") != std::string::npos) lines.push_back(line.message);
  EXPECT_EQ(lines, (std::vector<std::string>(2, "Trophy road: section 2 pays no SkillPoints; nothing granted")));
  EXPECT_TRUE(analytics->Names().empty());
}

// The gold is saved with its section Claimed before the coins fly: a quit
// during the fly-in leaves nothing to be paid again. The fly-in's end only
// hides the bar and gives input back.
TEST_F(TrophyRoadRewardViewsTest, AGoldClaimIsSavedClaimedBeforeItsCoinsFly) {
  WithTopBar();
  Strip* strip = Open(kRoad, 300, 300);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 300));
  Settle();
  const float gold = shared->Gold();
  UITrophyRoadSectionRewardController* box = Box(*strip, 1);
  box->buttonClaimReward->OnClick.Raise();
  ASSERT_TRUE(host.RunUntil([&] { return shared->Gold() > gold; }, 300)) << "the bar comes up, then the gold";
  EXPECT_EQ(box->currentRewardState, State::Claimed);
  EXPECT_NE(Save().GetStringFromCore(TrophyRoadManager::SectionsStatesKey, "").find(R"("1":2)"), std::string::npos);
  EXPECT_TRUE(box->rewardControllerCurrency->ClaimHoldsInput()) << "the look goes on";

  ASSERT_TRUE(host.RunUntil([&] { return Flying(CurrencyAnimationManager::Kind::Coin); }, 60));
  ASSERT_TRUE(host.RunUntil([&] { return !box->rewardControllerCurrency->ClaimHoldsInput(); }, 600));
  EXPECT_FLOAT_EQ(shared->Gold(), gold + 500) << "paid once";
  ASSERT_TRUE(host.RunUntil([&] { return bar->menu->currentTopHudState() == EnumTopHudState::Hidden; }, 300));
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(BackLocked());
}

// While the coins fly the bar stands above the road at the claim's depth;
// afterwards it is as it was: a bar the claim brought up goes, one already
// showing (the clan screen's) stays, both back where they stood.
TEST_F(TrophyRoadRewardViewsTest, AGoldClaimRaisesTheBarWhileTheCoinsFlyAndLeavesItAsItWas) {
  WithTopBar();
  Engine::Transform* top = bar->hud->topContainer.Get();
  top->SetPosition({0, 0, -7});
  for (const EnumTopHudState before : {EnumTopHudState::Hidden, EnumTopHudState::VisibleCurrenciesOnly}) {
    SCOPED_TRACE(before == EnumTopHudState::Hidden ? "hidden before" : "showing before");
    if (before != EnumTopHudState::Hidden) bar->menu->ToggleTopHUD(before);
    ASSERT_TRUE(host.RunUntil([&] { return bar->menu->currentTopHudState() == before; }, 300));
    auto* gold = Make<UITrophyRoadRewardCurrency>("UITrophyRoadRewardCurrency");
    gold->SetupReward(0, EnumCurrencyType::Gold, 50, false);
    const float paid = shared->Gold() + 50;
    gold->ClaimReward();
    ASSERT_TRUE(host.RunUntil([&] { return shared->Gold() >= paid; }, 300));
    EXPECT_FLOAT_EQ(top->Position().z, -83);
    ASSERT_TRUE(host.RunUntil([&] { return !gold->ClaimHoldsInput(); }, 600));
    StepSeconds(1);
    EXPECT_EQ(bar->menu->currentTopHudState(), before);
    EXPECT_FLOAT_EQ(top->Position().z, -7);
  }
}

// No shop to pick an owned item: the tap shows nothing and logs why; the
// cards stay to be claimed, with no report and nothing saved Claimed.
TEST_F(TrophyRoadRewardViewsTest, ItemCardsWithNoItemFoundStayReachedAndUnreported) {
  ASSERT_EQ(ShopManager::instance(), nullptr);
  Testing::LogCapture log;
  Strip* strip = Open(kRoad, 400, 400);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 300));
  Settle();
  UITrophyRoadSectionRewardController* box = Box(*strip, 4);
  ASSERT_EQ(box->currentRewardState, State::Reached);
  analytics->Clear();
  box->buttonClaimReward->OnClick.Raise();
  StepSeconds(0.5);
  EXPECT_TRUE(log.Contains("Trophy road: section 4 pays no Basic item cards"));
  EXPECT_FALSE(log.Contains("claimed section 4"));
  EXPECT_TRUE(analytics->Named("trophy_road_reward").empty());
  EXPECT_EQ(box->currentRewardState, State::Reached);
  EXPECT_EQ(Save().GetStringFromCore(TrophyRoadManager::SectionsStatesKey, "").find(R"("4":2)"), std::string::npos);
  EXPECT_FALSE(Front() && Front()->Type == EnumPopup::RewardClaim) << "no popup of cards never given";
  EXPECT_TRUE(InputOn());
}

TEST_F(TrophyRoadRewardViewsTest, AChestClaimOfThreeQueuesThemBeforeThePendingAndOpensTheOldest) {
  SharedManager::SetspecialOffertChestSave({static_cast<int32_t>(EnumChestType::Grand),
                                            static_cast<int32_t>(EnumChestType::Boss)});
  Strip* strip = Open(kRoad, 300, 300);
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return EntranceOver(); }, 300));
  Settle();
  Box(*strip, 3)->buttonClaimReward->OnClick.Raise();
  const int32_t big = static_cast<int32_t>(EnumChestType::Big);
  const std::vector<int32_t> pending = SharedManager::specialOffertChestSave();
  ASSERT_GE(pending.size(), 4u);
  EXPECT_EQ(std::vector<int32_t>(pending.begin(), pending.begin() + 3), (std::vector<int32_t>{big, big, big}));
  EXPECT_EQ(pending[3], static_cast<int32_t>(EnumChestType::Grand));
  EXPECT_EQ(Box(*strip, 3)->currentRewardState, State::Claimed);
  ASSERT_TRUE(host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::OpenChest; }, 200));
  const auto* opening = Front()->GetComponent<ChestOpenPopupController>();
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(opening->currentChestType, EnumChestType::Boss) << "the last of those already waiting";
  EXPECT_TRUE(opening->isBought);
}

// An opening already queued: a second one would be dropped, so a single
// chest waits among the pending bought chests for the queued opening to take
// it, and the mailbox's claim ends at once rather than waiting on a hide that
// never comes.
TEST_F(TrophyRoadRewardViewsTest, ASingleChestWhoseOpeningWouldBeDroppedWaitsAmongThePending) {
  SharedManager::SetspecialOffertChestSave({});
  popups->ShowChestOpen(EnumChestType::Regular, {}, {}, false, false, false, 0, false);
  ASSERT_TRUE(popups->IsDroppedAsDuplicate(EnumPopup::OpenChest, false));
  int done = 0;
  auto* mailed = Make<UITrophyRoadRewardChest>("UITrophyRoadRewardChest");
  mailed->SetupReward(0, EnumChestType::Grand, 1, false);
  mailed->ClaimReward_Base("mailbox", UITrophyRoadReward::Callback([&] { ++done; }));
  EXPECT_EQ(done, 1);
  auto* road = Make<UITrophyRoadRewardChest>("UITrophyRoadRewardChest");
  road->SetupReward(0, EnumChestType::Boss, 1, false);
  road->ClaimReward();
  EXPECT_EQ(SharedManager::specialOffertChestSave(),
            (std::vector<int32_t>{static_cast<int32_t>(EnumChestType::Boss), static_cast<int32_t>(EnumChestType::Grand)}));
}

TEST_F(TrophyRoadRewardViewsTest, TheMailboxGrantsChestsAndTicketsUnderItsSource) {
  Testing::LogCapture log;
  auto* chests = Make<UITrophyRoadRewardChest>("UITrophyRoadRewardChest");
  chests->SetupReward(0, EnumChestType::Big, 3, false);
  chests->ClaimReward_Base("mailbox", Count());
  EXPECT_EQ(analytics->Named("chest_interaction").size(), 3u);
  EXPECT_TRUE(log.Contains("Reward icon: granted Chest Big 3 from mailbox"));

  SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  ASSERT_NE(tower, nullptr);
  tower->SetTickets(1);
  auto* tickets = Make<UITrophyRoadRewardTickets>("UITrophyRoadRewardTickets");
  tickets->SetupReward(Tickets::SurvivalTicket, -1);
  tickets->ClaimReward_Base("mailbox", Count());
  EXPECT_EQ(tower->tickets(), tower->ticketsLimit());

}

// What the mailbox cannot pay (a currency it does not handle, item cards
// with no item found, as here with no shop): one line each time, nothing
// reported or shown, the chain goes on and the reward may be collected again.
TEST_F(TrophyRoadRewardViewsTest, TheMailboxGrantsNothingItCannotPay) {
  ASSERT_EQ(ShopManager::instance(), nullptr);
  auto* points = Make<UITrophyRoadRewardCurrency>("UITrophyRoadRewardCurrency");
  points->SetupReward(0, EnumCurrencyType::SkillPoints, 5, false);
  auto* cards = Make<UITrophyRoadRewardItem>("UITrophyRoadRewardItem");
  cards->SetupReward(0, EnumItemRarity::Basic, 5, false);
  const std::pair<UITrophyRoadReward*, std::string> cases[] = {
      {points, "Reward icon: pays no SkillPoints from mailbox; nothing granted"},
      {cards, "Reward icon: pays no Basic item cards (the shop found no item) from mailbox; nothing granted"},
  };
  for (const auto& [view, line] : cases) {
    SCOPED_TRACE(line);
    Testing::LogCapture log;
    analytics->Clear();
    ends = 0;
    view->ClaimReward_Base("mailbox", Count());
    view->ClaimReward_Base("mailbox", Count());
    EXPECT_EQ(ends, 2);
    std::vector<std::string> lines;
    for (const auto& l : log.Lines())
      if (l.message.find("Reward icon") != std::string::npos) lines.push_back(l.message);
    EXPECT_EQ(lines, std::vector<std::string>(2, line));
    EXPECT_TRUE(analytics->Names().empty());
    EXPECT_FALSE(view->ClaimHoldsInput());
    EXPECT_FALSE(Front() && Front()->Type == EnumPopup::RewardClaim) << "no popup of nothing given";
  }
}

// A reward-claim popup already up: the next would be dropped, so claims that
// end at its hide end at once, paid, with input and back key given back.
TEST_F(TrophyRoadRewardViewsTest, ClaimsWaitingOnADroppedPopupEndAtOncePaid) {
  popups->ShowRewardClaimPopup(RewardClaimPopupRequest::Neutral(EnumRewardType::Gold, 1));
  ASSERT_TRUE(popups->RewardClaimWouldBeDropped());
  ItemResourcesManager* resources = ItemResourcesManager::Instance();
  const int32_t before = resources->GetItemResource(ItemResourceType::Beast);
  int done = 0;
  auto* mailed = Make<UITrophyRoadRewardResources>("UITrophyRoadRewardResources");
  mailed->SetupReward(0, ItemResourceType::Beast, 4, false);
  mailed->ClaimReward_Base("mailbox", UITrophyRoadReward::Callback([&] { ++done; }));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(resources->GetItemResource(ItemResourceType::Beast), before + 4);

  // The road's own claim holds input and the back key until the hide that
  // would pay it: a fresh view, so the claim runs.
  Testing::LogCapture log;
  auto* road = Make<UITrophyRoadRewardResources>("UITrophyRoadRewardResources");
  road->SetupReward(0, ItemResourceType::Beast, 6, false);
  road->ClaimReward();
  EXPECT_TRUE(log.Contains("Trophy road: claimed section 0, Resources Beast 6"));
  EXPECT_EQ(resources->GetItemResource(ItemResourceType::Beast), before + 10);
  EXPECT_FALSE(road->ClaimHoldsInput());
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(BackLocked());
}

// With no VIP tiers queued (another listener took them) the widget never
// calls back: both VIP claims end at once, the points added.
TEST_F(TrophyRoadRewardViewsTest, VipPointClaimsWithNothingQueuedEndAtOnce) {
  Engine::GameObject::Create("VipBadge")->AddComponent<UIVipProgressMini>();
  VipManager* vip = VipManager::Instance();
  ASSERT_NE(vip, nullptr);
  const Engine::Delegate<void()> drained([vip] { vip->queuePointTiersOfAchievedLevels.clear(); });
  VipManager::OnVipPointsChange.Add(drained);
  const int32_t before = vip->vipPoints();
  int done = 0;
  auto* mailed = Make<UITrophyRoadRewardVipPoints>("UITrophyRoadRewardVipPoints");
  mailed->SetupReward(0, 7, false);
  mailed->ClaimReward_Base("mailbox", UITrophyRoadReward::Callback([&] { ++done; }));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(mailed->ClaimHoldsInput());
  auto* road = Make<UITrophyRoadRewardVipPoints>("UITrophyRoadRewardVipPoints");
  road->SetupReward(0, 5, false);
  road->ClaimReward();
  VipManager::OnVipPointsChange.Remove(drained);
  EXPECT_EQ(vip->vipPoints(), before + 12);
  EXPECT_FALSE(road->ClaimHoldsInput());
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(BackLocked());
}

// Outside the clan screen the skip tokens are paid at once, their button
// brought forward without its plus sign or its tap while they fly, and put
// back at the fly-in's end.
TEST_F(TrophyRoadRewardViewsTest, AMailboxSkipTokenClaimPreparesTheBarsButtonAndPutsItBack) {
  WithTopBar();
  TopHUDController& hud = *bar->hud;
  hud.buttonIndicatorSkipTokens->SetActive(true);
  int done = 0;
  auto* tokens = Make<UITrophyRoadRewardCurrency>("UITrophyRoadRewardCurrency");
  tokens->SetupReward(0, EnumCurrencyType::SkipTokens, 3, false);
  const float before = shared->SkipTokens();
  tokens->ClaimReward_Base("mailbox", UITrophyRoadReward::Callback([&] { ++done; }));
  EXPECT_FLOAT_EQ(shared->SkipTokens(), before + 3) << "paid at once";
  EXPECT_EQ(done, 0) << "the end waits for the fly-in";
  EXPECT_TRUE(tokens->ClaimHoldsInput());
  EXPECT_FALSE(hud.colliderButtonSkipTokens->IsActiveAndEnabled()) << "seen, not tapped";
  EXPECT_FALSE(hud.spritePlusSignSkipTokens->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(hud.buttonIndicatorSkipTokens->ActiveSelf());
  EXPECT_FLOAT_EQ(hud.buttonSkipTokens->GetTransform()->Position().z, -195) << "in front while they fly";

  ASSERT_TRUE(host.RunUntil([&] { return Flying(CurrencyAnimationManager::Kind::SkipTokens); }, 60));
  ASSERT_TRUE(host.RunUntil([&] { return done == 1; }, 600));
  EXPECT_FALSE(hud.buttonIndicatorSkipTokens->ActiveSelf());
  EXPECT_FALSE(hud.spritePlusSignSkipTokens->GetGameObject()->ActiveSelf()) << "the plus sign stays hidden";
  EXPECT_FLOAT_EQ(hud.buttonSkipTokens->GetTransform()->LocalPosition().z, -5) << "back at its usual depth";
  EXPECT_FALSE(tokens->ClaimHoldsInput());
}

}  // namespace
}  // namespace Quenthal
