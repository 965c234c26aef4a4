/*
 * Checks two small pieces of popup UI: labels that follow the wallet in the shared state, and a
 * ranking row filled from texts. The label tests change the wallet and read the label text; ingots
 * also need simulated time, because their label waits and then counts towards the new value. The
 * row tests build a complete row by hand, fill it through Setup and compare its texts, colour,
 * crown and reward slots. Both groups need a running test host before they create objects.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/popups/generic/CurrencyValue.h"
#include "app/popups/generic/RankingEntryUIController.h"
#include "balance/utils/VARNExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Quenthal::CurrencyValue;
using Quenthal::EnumCurrencyType;
using Quenthal::RankingEntryUIController;
using Quenthal::SharedManager;

// A wallet and one counter label per currency, after their first frame.
class CurrencyValueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shared = GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    // The fraction is there to show that gold is cut down and not rounded: 12340.9 becomes 12,340.
    shared->SetGold(12340.9f, "test");
    shared->SetDiamonds(999, "test");
    shared->Setingots(100);
    gold = Counter(EnumCurrencyType::Gold);
    diamonds = Counter(EnumCurrencyType::Diamonds);
    ingots = Counter(EnumCurrencyType::Ingots);
    // The first frame lets the labels take over the starting amounts, so later changes are
    // measured from known values such as 100 ingots.
    host.Step();
  }

  CurrencyValue* Counter(EnumCurrencyType type) {
    GameObject* object = GameObject::Create("Counter");
    // The object is inactive while the component is added, so the currency type and the text mesh
    // are in place before the label is enabled and reads them.
    object->SetActive(false);
    auto* counter = object->AddComponent<CurrencyValue>();
    counter->myType = type;
    counter->text = object->AddComponent<Engine::TextMesh>();
    object->SetActive(true);
    return counter;
  }
  static std::string Shown(const CurrencyValue* c) { return c->text->Text(); }
  // Stores the amount and then raises the change event by hand, as the label starts its count on
  // the event.
  void SetIngots(int64_t value) {
    shared->Setingots(value);
    shared->OnIngotsChanged();
  }

  // A member, so it exists before SetUp creates the first object and lasts until the test is over.
  Engine::TestHost host;
  SharedManager* shared = nullptr;
  CurrencyValue *gold = nullptr, *diamonds = nullptr, *ingots = nullptr;
};

TEST_F(CurrencyValueTest, GoldAndDiamondsShowInTheKiloFormatAndFollowTheWalletWhileEnabled) {
  EXPECT_EQ(Shown(gold), "12.34k");  // 12,340 after truncation
  EXPECT_EQ(Shown(diamonds), "999");
  EXPECT_EQ(Shown(ingots), "100");

  // 1,500 is written out with a separator while 12,340 above is shortened, so the short form
  // begins somewhere between these amounts.
  shared->SetDiamonds(1500, "test");
  EXPECT_EQ(Shown(diamonds), "1,500");

  // A disabled label keeps its old text when the wallet changes. Enabling it reads the wallet
  // again, so the missed change from 12,340 to 250 appears at once.
  gold->SetEnabled(false);
  shared->SetGold(250, "test");
  EXPECT_EQ(Shown(gold), "12.34k");
  gold->SetEnabled(true);
  EXPECT_EQ(Shown(gold), "250");
}

TEST_F(CurrencyValueTest, AnIngotChangeWaitsASecondThenCountsForASecond) {
  SetIngots(150);
  // At 0.95 s the one second wait is not over and the label shows 100. At 1.45 s it is inside the
  // counting second, between 100 and 150, and at 2.05 s it has arrived and lastIngots has moved to
  // 150.
  host.StepSeconds(0.95);
  EXPECT_EQ(Shown(ingots), "100");
  EXPECT_EQ(ingots->lastIngots, 100);
  host.StepSeconds(0.5);
  const int shown = std::stoi(Shown(ingots));
  EXPECT_GT(shown, 100);
  EXPECT_LT(shown, 150);
  host.StepSeconds(0.6);
  EXPECT_EQ(Shown(ingots), "150");
  EXPECT_EQ(ingots->lastIngots, 150);

  // Disabled meanwhile: enabling again counts from the settled value.
  ingots->SetEnabled(false);
  // Set without the event, as the label is disabled. Enabling it has to find the difference itself
  // and count down from 150 to 90, which takes the same two seconds.
  shared->Setingots(90);
  ingots->SetEnabled(true);
  host.StepSeconds(2.1);
  EXPECT_EQ(Shown(ingots), "90");
}

TEST_F(CurrencyValueTest, IngotsBeyondThe32BitRangeCountWithoutWrapping) {
  // Both amounts exceed 2,147,483,647. Cut to 32 bits, the first would become -1,294,967,296,
  // which the search for a minus sign finds halfway. The second would become 705,032,704, with no
  // sign to give it away, so its final text is compared instead.
  const int64_t big = 3'000'000'000, bigger = 5'000'000'000;
  SetIngots(big);
  host.StepSeconds(1.5);
  const std::string halfway = Shown(ingots);
  EXPECT_EQ(halfway.find('-'), std::string::npos) << halfway;
  host.StepSeconds(0.6);
  EXPECT_EQ(Shown(ingots), Quenthal::VARNExtensions::KiloFormat(big));
  EXPECT_EQ(ingots->lastIngots, big);

  SetIngots(bigger);
  host.StepSeconds(2.1);
  EXPECT_EQ(Shown(ingots), Quenthal::VARNExtensions::KiloFormat(bigger));
}

// ------------------------------------------------------------ ranking row

struct Row {
  RankingEntryUIController* row = nullptr;
  GameObject *diamonds = nullptr, *boost = nullptr, *gold = nullptr, *none = nullptr;
  std::array<GameObject*, 3> crowns{};

  // Three different colours, so the background tells whether the even one, the odd one or none was
  // applied.
  static constexpr Color kEven{0.2f, 0.2f, 0.2f, 1};
  static constexpr Color kOdd{0.8f, 0.8f, 0.8f, 1};
  static constexpr Color kTemplate{0.5f, 0, 0, 1};

  Row() {
    GameObject* object = GameObject::Create("RankingEntry");
    row = object->AddComponent<RankingEntryUIController>();
    // Children start inactive, so one found active later was switched on by Setup. The three
    // reward slots get different x positions, so that a moved slot can be told from one left in
    // place.
    auto child = [&](const char* name, Engine::Vector3 at = {}) {
      GameObject* c = GameObject::Create(name, object->GetTransform());
      c->GetTransform()->SetLocalPosition(at);
      c->SetActive(false);
      return c;
    };
    auto label = [&](const char* name, GameObject* parent) {
      GameObject* c = GameObject::Create(name, (parent ? parent : object)->GetTransform());
      return c->AddComponent<Engine::TextMesh>();
    };
    row->BG = object->AddComponent<Engine::Sprite>();
    row->BG->SetColor(kTemplate);
    row->Label_Rank = label("Rank", nullptr);
    row->Label_PVPPoints = label("Points", nullptr);
    row->Label_Name = label("Name", nullptr);
    diamonds = child("Diamonds", {200, 5, -1});
    boost = child("Boost", {300, 5, -1});
    gold = child("Gold", {400, 5, -1});
    none = child("None");
    row->RewardDiamondsObject = diamonds;
    row->RewardPVPBoostObject = boost;
    row->RewardGoldObject = gold;
    row->RewardDiamonds_Label = label("Amount", diamonds);
    row->RewardPVPBoost_Label = label("Amount", boost);
    row->RewardGold_Label = label("Amount", gold);
    row->Reward_NONE_Object = none;
    for (int i = 0; i < 3; ++i) {
      crowns[static_cast<size_t>(i)] = child("Crown");
      row->Crowns[static_cast<size_t>(i)] = crowns[static_cast<size_t>(i)];
    }
    // The index is the rank modulo 2: rank 2 takes the first colour and rank 7 the second.
    row->Colors = {kEven, kOdd};
  }
  // Gives the place the crown stands for, counted from 1, or 0 if none is shown.
  int CrownShown() const {
    for (int i = 0; i < 3; ++i)
      if (crowns[static_cast<size_t>(i)]->ActiveSelf()) return i + 1;
    return 0;
  }
};

TEST(RankingEntryTest, RankColourCrownAndRewardsFollowTheTexts) {
  Engine::TestHost host;
  struct Case {
    const char* rank;
    const char* rewards[3];
    std::string rankLabel;
    Color bg;
    int crown;
    // which slots show, and the x of a lone one
    bool diamonds, boost, gold, none;
    // Compared when a single slot shows: 90 for diamonds, 75 for boost or gold. With two slots, as
    // for rank 3, they keep their template positions.
    float loneX;
  };
  // The odd texts have a purpose: "#1" counts as rank 1 but keeps its sign in the label, " 10" is
  // read despite the space, and "0", "-5" and "abc" show no reward. "99999999999" does not fit in
  // 32 bits and is treated like a text without a rank.
  const Case cases[] = {
      {"7", {"", "", ""}, "7.", Row::kOdd, 0, false, false, false, true, 0},
      {"2", {"", "", ""}, "2.", Row::kEven, 2, false, false, false, true, 0},
      {"#1", {"500", "abc", ""}, "#1.", Row::kOdd, 1, true, false, false, false, 90},
      {"12", {"0", " 10", "-5"}, "12.", Row::kEven, 0, false, true, false, false, 75},
      {"3", {"0", "10", "1500"}, "3.", Row::kOdd, 3, false, true, true, false, 0},
      // an empty rank hides every reward, whatever the texts say
      {"", {"500", "10", "1500"}, "-", Row::kTemplate, 0, false, false, false, true, 0},
      // no rank number in it: shown as given, no colour, no crown
      {"abc", {"", "", "20"}, "abc", Row::kTemplate, 0, false, false, true, false, 75},
      {"99999999999", {"", "", ""}, "99999999999", Row::kTemplate, 0, false, false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("rank '") + c.rank + "'");
    // A new row for each case, because Setup does not switch off what an earlier fill switched on.
    Row r;
    r.row->Setup(c.rank, "1,234", "Brannoc", 40, c.rewards[0], c.rewards[1], c.rewards[2]);
    EXPECT_EQ(r.row->Label_Rank->Text(), c.rankLabel);
    EXPECT_EQ(r.row->Label_PVPPoints->Text(), "1,234");
    EXPECT_EQ(r.row->Label_Name->Text(), "Brannoc");
    EXPECT_EQ(r.row->BG->GetColor(), c.bg);
    EXPECT_EQ(r.CrownShown(), c.crown);
    EXPECT_EQ(r.diamonds->ActiveSelf(), c.diamonds);
    EXPECT_EQ(r.boost->ActiveSelf(), c.boost);
    EXPECT_EQ(r.gold->ActiveSelf(), c.gold);
    EXPECT_EQ(r.none->ActiveSelf(), c.none);
    const int shown = c.diamonds + c.boost + c.gold;
    GameObject* slots[] = {r.diamonds, r.boost, r.gold};
    const float templateX[] = {200, 300, 400};
    for (int i = 0; i < 3; ++i) {
      // Hidden slots are skipped, as their position does not matter. For the shown ones y must
      // still be 5, so centring a lone reward may change x alone.
      if (!slots[i]->ActiveSelf()) continue;
      const Engine::Vector3 at = slots[i]->GetTransform()->LocalPosition();
      EXPECT_FLOAT_EQ(at.x, shown == 1 ? c.loneX : templateX[i]) << i;
      EXPECT_FLOAT_EQ(at.y, 5) << i;
    }
  }
}

TEST(RankingEntryTest, AmountsUseThousandSeparatorsAndTheBoostAPercentSign) {
  Engine::TestHost host;
  Row r;
  r.row->Setup("4", "10", "Ysolde", 1, "1500", "10", "25000");
  EXPECT_EQ(r.row->RewardDiamonds_Label->Text(), "+1,500");
  EXPECT_EQ(r.row->RewardPVPBoost_Label->Text(), "+10%");
  EXPECT_EQ(r.row->RewardGold_Label->Text(), "+25,000");
  // A second fill hides nothing the first one showed.
  r.row->Setup("5", "10", "Ysolde", 1, "", "", "");
  // The diamonds are left from the first fill and the marker for no reward comes from the second,
  // so both are active together.
  EXPECT_TRUE(r.diamonds->ActiveSelf());
  EXPECT_TRUE(r.none->ActiveSelf());
}

}  // namespace
