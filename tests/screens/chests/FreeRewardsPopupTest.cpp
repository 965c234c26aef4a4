/*
 * Checks the free rewards popup from the stored position to the granted reward: how the four slots
 * are drawn while waiting, available or collected, how a watched video pays out and moves the
 * step, and how the countdown and the search for a video repeat over time. A test stores a
 * position, which makes the manager, then builds the popup and calls its Setup. A click leaves a
 * video callback that the test answers itself, and the manager's refresh redraws the slots. The
 * countdown's text, the hub button and the drawing of an item reward are covered as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "config/binding/PluginManagerBinding.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIParts.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/ChestCountdownText.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/FreeRewardsManager.h"
#include "screens/chests/FreeRewardsPopupController.h"
#include "screens/chests/IncentiveRewardsData.h"
#include "screens/chests/UIButtonFreeRewards.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;

// A label as the builders make one.
Orvandel::Localization::TextMeshOutline* MakeLabel(Engine::GameObject* object) {
  return AddUILabel(object, 20, 200, 40);
}
using namespace Quenthal::IncentiveRewards;
using OPLUX::MultiplayerState;
using Slot = FreeRewardsPopupController::FreeReward;
using Label = FreeRewardsPopupController::Label;

// The value goes in as a byte, so it has to stay within 0 to 255.
Engine::Color Gray(int v) { return Engine::Color::FromBytes(v, v, v, 255); }

// Diamonds, skill points, a chest, more diamonds: rewards that need no
// balance tables.
constexpr const char* kCycles = R"({"cycles":[
  [{"tId":0,"stId":1,"qty":10},{"tId":1,"qty":3},{"tId":2,"stId":1,"qty":1},{"tId":0,"stId":1,"qty":20}],
  [{"tId":0,"stId":1,"qty":30},{"tId":0,"stId":1,"qty":40},{"tId":0,"stId":1,"qty":50},{"tId":0,"stId":1,"qty":60}]]})";

// The popup's controller with four slots as its template lays them out, over
// the shipped core with a video fake, the central state's wallet, the free
// rewards' position and cycles. No popup manager: claim popups are skipped.
class FreeRewardsPopup : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion in SetUp keeps the test body from running, so no test goes on over a core
    // that did not start.
    ASSERT_TRUE(core.Started());
    // The callback is static. One left by an earlier test would satisfy the checks that a click
    // has asked for a video.
    PluginManagerBinding::VideoCallback = nullptr;
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    MultiplayerState::day = 100;
    // The cycles are in place before a popup is made, since its Setup reads the rewards of the
    // current cycle.
    data = Engine::GameObject::Create("IncentiveRewardsData")->AddComponent<IncentiveRewardsData>();
    data->SetData(Engine::JsonReader::Parse(kCycles).value);
  }
  void TearDown() override {
    PluginManagerBinding::VideoCallback = nullptr;
    Engine::RunWideState::Reset();
  }

  // The text is stored first because the manager reads it as it is made. Call this once and before
  // MakePopup: what the slots show depends on the position.
  void Position(const char* stored) {
    VARNSaveLoadManager::Instance().SetStringFromCore(FreeRewardsManager::SaveKey, stored);
    manager = Engine::GameObject::Create("FreeRewardsManager")->AddComponent<FreeRewardsManager>();
  }

  // The popup comes back shown but without its Setup, so a test can choose the position and
  // whether a video is available before the first drawing.
  FreeRewardsPopupController* MakePopup() {
    Engine::GameObject* root = Engine::GameObject::Create("FreeRewardsPopup");
    // Built inactive, as a template is, so the buttons are bound when it shows.
    root->SetActive(false);
    auto* c = root->AddComponent<FreeRewardsPopupController>();
    // Seven different greys, 10, 40, 70 and so on up to 190, so that a colour found on a slot
    // names one index. The tests meet 0 and 1 as the background of an available and a waiting
    // slot, 2 as the name of a collected one, and 5 and 6 as the name and outline of a waiting
    // one.
    for (int i = 0; i < 7; ++i) c->colors.push_back(Gray(10 + 30 * i));
    Slot* slots[4] = {&c->freeReward1, &c->freeReward2, &c->freeReward3, &c->freeReward4};
    for (Slot* s : slots) {
      Engine::Transform* t = Engine::GameObject::Create("Slot", root->GetTransform())->GetTransform();
      // The lambda takes the slot's transform by value, so every child made in this pass hangs
      // under its own slot.
      auto child = [t](const char* name) { return Engine::GameObject::Create(name, t); };
      s->bgSprite = child("Bg")->AddComponent<Engine::Sprite>();
      // The watch button is a UIItem because the tests click it; its greyed twin is just shown or
      // hidden.
      s->collectActive = child("Watch")->AddComponent<Engine::UIItem>();
      s->collectDeactivate = child("Greyed");
      s->collectedObject = child("Collected");
      s->nameLabel = MakeLabel(child("Name"));
      s->Currency_Container = child("Currency");
      s->CurrencySprite = child("CurrencySprite")->AddComponent<Engine::Sprite>();
      s->Chest_Container = child("Chest");
      s->ChestSprite = child("ChestSprite")->AddComponent<Engine::Sprite>();
      s->Item_Container = child("Item");
      s->Skill_Container = child("Skill");
      s->SkillSprite = child("SkillSprite")->AddComponent<Engine::Sprite>();
    }
    c->resetIn_Label = MakeLabel(Engine::GameObject::Create("ResetIn", root->GetTransform()));
    // Comes last, when the slots, the colours and the label are filled in, since showing the popup
    // is what binds the buttons.
    root->SetActive(true);
    return c;
  }

  // An empty handle counts as not active. A check for false therefore passes for an object that
  // was never made too, which is why MakePopup fills in every part that is asked about.
  static bool Active(const Engine::Handle<Engine::GameObject>& o) { return o && o->ActiveSelf(); }
  static bool Active(const Engine::Handle<Engine::UIItem>& o) { return o && o->GetGameObject()->ActiveSelf(); }
  static std::string ResetParameter(FreeRewardsPopupController* c) {
    auto& parameters = c->resetIn_Label->Parameters();
    return parameters.empty() ? "<none>" : parameters[0];
  }

  // The host stands before the core, which is built on it: members are destroyed in reverse order,
  // so the host outlives the core.
  Engine::TestHost host;
  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake pm;
  SharedManager* shared = nullptr;
  IncentiveRewardsData* data = nullptr;
  FreeRewardsManager* manager = nullptr;
};

TEST_F(FreeRewardsPopup, AWaitingCycleShowsFourComingSlotsAndCountsDownToTheNextDay) {
  // Cycle 1 at step 0 for day 101, with the server at day 100: the one kind of position that
  // waits.
  Position("1,0,101");
  MultiplayerState::remainingDayTime = 61;
  // A video is on offer here, so the missing watch buttons below come from the waiting and not
  // from a lack of videos.
  pm.videoAvailable = true;
  FreeRewardsPopupController* popup = MakePopup();
  popup->Setup();
  Slot* slots[4] = {&popup->freeReward1, &popup->freeReward2, &popup->freeReward3, &popup->freeReward4};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(popup->StateOf(i), FreeRewardsPopupController::SlotState::Waiting);
    EXPECT_EQ(slots[i]->bgSprite->GetColor(), popup->colors[1]);
    EXPECT_EQ(slots[i]->nameLabel->Color(), popup->colors[5]);
    EXPECT_EQ(slots[i]->nameLabel->OutlineColor(), popup->colors[6]);
    EXPECT_FLOAT_EQ(slots[i]->CurrencySprite->GetColor().a, 0.7f);
    EXPECT_FALSE(Active(slots[i]->collectActive)) << "no watch button while waiting";
    EXPECT_TRUE(Active(slots[i]->collectDeactivate));
    EXPECT_FALSE(Active(slots[i]->collectedObject));
  }
  EXPECT_TRUE(popup->resetIn_Label->GetGameObject()->ActiveSelf());
  // 61 seconds are one minute and one second, with the seconds padded to two digits.
  EXPECT_EQ(ResetParameter(popup), "1m 01s");

  // Each second the label reads the day's remaining time again.
  MultiplayerState::remainingDayTime = 59;
  // A little more than a second, so that the label's next reading surely falls inside the step.
  host.StepSeconds(1.05f);
  // The day's time counts on by itself from when it was set.
  EXPECT_TRUE(ResetParameter(popup) == "59s" || ResetParameter(popup) == "58s") << ResetParameter(popup);

  // The server day comes: the manager's Refresh redraws step 0 available.
  MultiplayerState::day = 101;
  // The test calls neither Setup nor a step after the day is set: the change runs from the server
  // state through the manager to the popup at once.
  EXPECT_EQ(popup->StateOf(0), FreeRewardsPopupController::SlotState::Available);
  EXPECT_EQ(popup->freeReward1.bgSprite->GetColor(), popup->colors[0]);
  EXPECT_TRUE(Active(popup->freeReward1.collectActive));
  EXPECT_FALSE(popup->resetIn_Label->GetGameObject()->ActiveSelf());
}

TEST_F(FreeRewardsPopup, AWatchedVideoGrantsTheStepAndAnUnwatchedOneNothing) {
  Position("0,0,100");
  pm.videoAvailable = true;
  // The balance is read before anything is granted and the checks compare differences, so the
  // wallet's starting amount does not matter.
  const int32_t diamonds = shared->Diamonds();
  FreeRewardsPopupController* popup = MakePopup();
  popup->Setup();
  ASSERT_TRUE(Active(popup->freeReward1.collectActive));
  EXPECT_FALSE(Active(popup->freeReward2.collectActive)) << "only the available slot's button";
  EXPECT_EQ(popup->freeReward1.nameLabel->Color(), (Engine::Color{1, 1, 1, 1}));
  // The third entry has "tId" 2, a chest, so its slot shows the chest's container in place of the
  // currency's.
  EXPECT_TRUE(Active(popup->freeReward3.Chest_Container));
  EXPECT_FALSE(Active(popup->freeReward3.Currency_Container));

  popup->freeReward1.collectActive->SimulateClick();
  ASSERT_TRUE(PluginManagerBinding::VideoCallback);
  // A refused answer must leave the step, the wallet and the button as they were, which the second
  // click then relies on.
  PluginManagerBinding::AnswerVideo(false);
  EXPECT_EQ(FreeRewardsManager::currentStep, 0) << "a declined video moves nothing";
  EXPECT_EQ(shared->Diamonds(), diamonds);

  popup->freeReward1.collectActive->SimulateClick();
  ASSERT_TRUE(PluginManagerBinding::VideoCallback);
  PluginManagerBinding::AnswerVideo(true);
  // Within a cycle just the step moves, from 0 to 1; the day stays 100, so the next slot is open
  // at once.
  EXPECT_EQ(FreeRewardsManager::PositionText(), "0,1,100");
  EXPECT_EQ(shared->Diamonds(), diamonds + 10);
  EXPECT_TRUE(Active(popup->freeReward1.collectedObject));
  EXPECT_EQ(popup->freeReward1.nameLabel->Color(), popup->colors[2]);
  EXPECT_TRUE(Active(popup->freeReward2.collectActive));

  // Skill points next.
  const int32_t points = SharedManager::skillPoints();
  popup->freeReward2.collectActive->SimulateClick();
  PluginManagerBinding::AnswerVideo(true);
  // The second entry is of type 1 with a quantity of 3, so the points grow by three and the wallet
  // is not involved.
  EXPECT_EQ(SharedManager::skillPoints(), points + 3);
}

// The reward and the redraw belong to different cycles here. The step pays cycle 0's last entry,
// 20 diamonds, although the position has moved to "1,0,101" by the time the slots are drawn again;
// paying from the new list would give another amount.
TEST_F(FreeRewardsPopup, CollectingTheLastStepRedrawsTheNextCycleWaiting) {
  Position("0,3,100");
  pm.videoAvailable = true;
  const int32_t diamonds = shared->Diamonds();
  FreeRewardsPopupController* popup = MakePopup();
  popup->Setup();
  popup->freeReward4.collectActive->SimulateClick();
  PluginManagerBinding::AnswerVideo(true);
  EXPECT_EQ(shared->Diamonds(), diamonds + 20);
  EXPECT_EQ(FreeRewardsManager::PositionText(), "1,0,101");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(popup->StateOf(i), FreeRewardsPopupController::SlotState::Waiting);
  ASSERT_EQ(popup->incentiveReward.size(), 4u);
  // The popup has to fetch its rewards anew on the rollover: 30 is the first quantity of the
  // second cycle, where the old list began with 10.
  EXPECT_EQ(popup->incentiveReward[0].quantity, 30) << "the next cycle's rewards";
  EXPECT_TRUE(popup->resetIn_Label->GetGameObject()->ActiveSelf());
}

TEST_F(FreeRewardsPopup, WithoutAVideoTheButtonIsGreyedAndAskedAgainEveryFiveSeconds) {
  Position("0,0,100");
  pm.videoAvailable = false;
  FreeRewardsPopupController* popup = MakePopup();
  popup->Setup();
  EXPECT_FALSE(Active(popup->freeReward1.collectActive));
  EXPECT_TRUE(Active(popup->freeReward1.collectDeactivate));
  // Nothing announces that a video has come in, so the popup finds out just by asking again. After
  // 4.5 seconds it has not yet asked; 0.7 more make 5.2, past the five.
  pm.videoAvailable = true;
  host.StepSeconds(4.5f);
  EXPECT_FALSE(Active(popup->freeReward1.collectActive)) << "not before five seconds";
  host.StepSeconds(0.7f);
  EXPECT_TRUE(Active(popup->freeReward1.collectActive));
  EXPECT_FALSE(Active(popup->freeReward1.collectDeactivate));
}

TEST(ChestCountdown, TimesReadInHoursMinutesOrSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  // The two largest units are shown and the lower one is padded: 3700 seconds are 1 h 1 min 40 s
  // and read "1h 01m", with the seconds dropped; 307 read "5m 07s". Below a minute the seconds
  // stand alone without padding. Less than one second, minus infinity and a value that is not a
  // number give an empty text.
  const Case cases[] = {
      {59, "59s"},       {61, "1m 01s"},      {3700, "1h 01m"}, {3 * 3600 + 5 * 60 + 7, "3h 05m"},
      {5 * 60 + 7, "5m 07s"}, {7, "7s"},      {0.5f, ""},       {-std::numeric_limits<float>::infinity(), ""},
      {std::nanf(""), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ChestCountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(FreeRewardsPopup, TheHubButtonLeavesAFlyingChampionsPointAloneUnlessForced) {
  auto* chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
  auto* button = Engine::GameObject::Create("ButtonFreeRewards")->AddComponent<UIButtonFreeRewards>();
  Engine::GameObject* champion = Engine::GameObject::Create("Champion", button->GetTransform());
  Engine::GameObject* sponsor = Engine::GameObject::Create("Sponsor", button->GetTransform());
  // The two containers are handed over by the test, so the state change can be followed without
  // the hub around the button.
  button->containerChampionChest = champion;
  button->containerSponsorChest = sponsor;
  chests->addChampionsChestPoint = true;
  champion->SetActive(true);
  sponsor->SetActive(true);
  // The state set here, with both chests shown and the highlight on, is one that a real update
  // would change. That way an update that was skipped can be seen.
  button->highlighted = true;

  button->SetCurrentButtonState();
  EXPECT_TRUE(sponsor->ActiveSelf()) << "nothing changes while the point flies";
  EXPECT_TRUE(button->highlighted);

  // Forcing overrides the flying point: the champion's chest stays, the sponsor's goes and the
  // highlight is cleared.
  button->SetCurrentButtonState(true);
  EXPECT_TRUE(champion->ActiveSelf());
  EXPECT_FALSE(sponsor->ActiveSelf());
  EXPECT_FALSE(button->highlighted) << "fewer wins than needed: the plain look";
}

// "stId" 2 reads as Basic in the record, and the step resolves to a Common
// item of the type drawn for it, as every rarity outside the four does.
TEST_F(FreeRewardsPopup, ABasicItemStepIsACommonItemOfTheDrawnType) {
  Engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
  // The inventory's entries the item is chosen from: one of every type for every hero.
  for (int32_t c = 0; c < static_cast<int32_t>(EnumClass::Count); ++c)
    for (int32_t t = 0; t < static_cast<int32_t>(EnumItemType::Count); ++t)
      shared->allItemsInInventory.push_back(Testing::InventoryRecord(
          static_cast<EnumClass>(c), static_cast<EnumItemType>(t), EnumItemRarity::Common, 0, 0, 1, 1));
  // One item step and three diamond steps fill the cycle to the four entries a slot row needs.
  // Diamonds take no draw, so the two numbers scripted for each pass go to the item step.
  data->SetData(Engine::JsonReader::Parse(R"({"cycles":[[{"tId":3,"stId":2,"qty":2},{"tId":0,"stId":1,"qty":1},)"
                                          R"({"tId":0,"stId":1,"qty":1},{"tId":0,"stId":1,"qty":1}]]})")
                    .value);
  auto random = std::make_shared<Engine::ScriptedRandom>(5);
  // The random source is shared by the whole process, so it is handed back at the end of the test.
  Engine::Random::SetSource(random);
  for (const EnumItemType type : {EnumItemType::Helmet, EnumItemType::Armor, EnumItemType::Weapon,
                                EnumItemType::AdditionalGear}) {
    SCOPED_TRACE(static_cast<int>(type));
    // The step's type draw, then the party slot the item is looked for in.
    random->PushInts({static_cast<int32_t>(type), 0});
    // Resolving the cycle draws anew on every call. One call for each pair of scripted numbers
    // keeps the draws in step with the type being tested.
    const std::vector<IncentiveReward> rewards = data->GetIncentiveRewards(0);
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards[0].itemRarity, EnumItemRarity::Basic) << "the record keeps the data's rarity";
    ASSERT_TRUE(rewards[0].entityItem);
    EXPECT_EQ(rewards[0].entityItem->Rarity, EnumItemRarity::Common);
    EXPECT_EQ(rewards[0].entityItem->Type, type);
    EXPECT_EQ(rewards[0].quantity % 5, 0) << "Common parts come in fives";
  }
  Engine::Random::SetSource(nullptr);
}

}  // namespace
