// The clan screen's motion on a bare screen: where everything waits, the
// close button's entrance, the first view with its bar and its follow-up,
// the bars between views of one bar and of the other, the close from Join,
// a switch to the view already in, and the ranking rows' staggered exit.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupTweens.h"

namespace Quenthal {
namespace {

using Engine::Transform;
using View = ClanContentView;
using Callback = ClanPopupTweens::Callback;

class ClanPopupTweensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    clans = Engine::GameObject::Create("Clans")->AddComponent<ClanManager>();
    tweens = Engine::GameObject::Create("Clan")->AddComponent<ClanPopupTweens>();
    tweens->buttonClose = Part("ButtonClose", {0, 0, 0});
    tweens->containerDownSide_NoClan = Part("BottomNoClan");
    tweens->containerDownSide_Clan = Part("BottomClan");
    tweens->containerJoinView = Part("Join");
    tweens->containerCreateView = Part("Create");
    tweens->containerMembersView = Part("Members");
    tweens->containerUpgradesView = Part("Upgrades");
    tweens->containerClanWarsView = Part("ClanWars");
    tweens->containerRankView = Part("Ranks");
    tweens->containerRaidsView = Part("Raids");
    for (int i = 0; i < 6; ++i) tweens->containerRanksObjects.push_back(Part("Row", {}, tweens->containerRankView.Get()));
    tweens->Prepare();
    host.Step();
  }
  void TearDown() override { Engine::RunWideState::Reset(); }

  Transform* Part(const char* name, Engine::Vector3 at = {0, 0, 0}, Transform* parent = nullptr) {
    Engine::GameObject* part = Engine::GameObject::Create(name);
    part->GetTransform()->SetParent(parent ? parent : tweens->GetTransform(), false);
    part->GetTransform()->SetLocalPosition(at);
    return part->GetTransform();
  }
  static float Y(const Engine::Handle<Transform>& t) { return t->LocalPosition().y; }
  static float Scale(const Engine::Handle<Transform>& t) { return t->LocalScale().x; }
  static bool Active(const Engine::Handle<Transform>& t) { return t->GetGameObject()->ActiveSelf(); }
  void Seconds(double s) { host.StepSeconds(s); }
  // A switch whose follow-up counts its runs.
  void SwitchTo(View view) {
    tweens->TweenScreen(view, Callback([this] { ++followUps; }));
  }

  Engine::TestHost host{{.frameTime = 0.02f}};
  ClanManager* clans = nullptr;
  ClanPopupTweens* tweens = nullptr;
  int followUps = 0;
};

TEST_F(ClanPopupTweensTest, EverythingWaitsHiddenAndTheCloseButtonComesInOverItsTime) {
  EXPECT_FALSE(Active(tweens->buttonClose));
  EXPECT_EQ(tweens->buttonClose->LocalPosition(), (Engine::Vector3{43, 120, 0}));
  EXPECT_FLOAT_EQ(Scale(tweens->buttonClose), 0.7f);
  for (const auto* part : {&tweens->containerDownSide_NoClan, &tweens->containerDownSide_Clan}) {
    EXPECT_FALSE(Active(*part));
    EXPECT_FLOAT_EQ(Y(*part), -53);
    EXPECT_FLOAT_EQ(Scale(*part), 0.7f);
  }
  for (const auto* part : {&tweens->containerJoinView, &tweens->containerMembersView, &tweens->containerClanWarsView}) {
    EXPECT_FALSE(Active(*part));
    EXPECT_FLOAT_EQ(Y(*part), 500);
  }
  EXPECT_FALSE(Active(tweens->containerRankView));
  EXPECT_FLOAT_EQ(Y(tweens->containerRanksObjects[0]), 630);

  int done = 0;
  tweens->TweenScreen(ClanPopupTweens::EnumTweenDirection::In, Callback([&] { ++done; }));
  EXPECT_TRUE(Active(tweens->buttonClose));
  // Halfway through, OutBack is already past the end (120 to -39): a linear
  // or plain ease-out move would not be.
  // Counted in 0.02 s frames: a run of short steps by seconds drifts by one.
  host.Step(6);
  EXPECT_LT(Y(tweens->buttonClose), -39);
  host.Step(4);
  EXPECT_EQ(done, 0) << "0.24 s";
  host.Step(3);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(Y(tweens->buttonClose), -39);
  EXPECT_FLOAT_EQ(Scale(tweens->buttonClose), 1);
}

TEST_F(ClanPopupTweensTest, TheFirstViewComesInWithItsBarAndItsFollowUpRunsAtOnce) {
  SwitchTo(View::Join);
  EXPECT_EQ(followUps, 1) << "no out-phase, and the follow-up does not wait for the entrance";
  EXPECT_EQ(tweens->currentView, View::Join);
  EXPECT_TRUE(clans->lockButtons) << "locked until the view is in";
  EXPECT_TRUE(Active(tweens->containerDownSide_NoClan));
  Seconds(0.3);
  EXPECT_FALSE(clans->lockButtons);
  EXPECT_FLOAT_EQ(Y(tweens->containerDownSide_NoClan), 50);
  EXPECT_FLOAT_EQ(Scale(tweens->containerDownSide_NoClan), 0.8f);
  EXPECT_FLOAT_EQ(Y(tweens->containerJoinView), -5);
  EXPECT_FLOAT_EQ(Scale(tweens->containerJoinView), 1);

  SwitchTo(View::Join);
  EXPECT_EQ(followUps, 1) << "a switch to the view already in does nothing";
  EXPECT_FALSE(clans->lockButtons);
}

TEST_F(ClanPopupTweensTest, TheBarsGoOnlyBetweenViewsOfTheOtherBarTheNoClanOneWithATween) {
  ClanManager::myClan = std::make_shared<OPLUX::Clan>();
  SwitchTo(View::Join);
  Seconds(0.3);

  // Join to Members: the no-clan bar slides out with the join view.
  SwitchTo(View::Members);
  EXPECT_EQ(followUps, 1) << "the follow-up waits for the out-phase";
  Seconds(0.1);
  EXPECT_TRUE(Active(tweens->containerDownSide_NoClan));
  EXPECT_LT(Y(tweens->containerDownSide_NoClan), 50);
  EXPECT_GT(Y(tweens->containerJoinView), -5);
  Seconds(0.1);
  EXPECT_EQ(followUps, 2);
  EXPECT_FALSE(Active(tweens->containerDownSide_NoClan));
  EXPECT_FALSE(Active(tweens->containerJoinView));
  EXPECT_TRUE(Active(tweens->containerDownSide_Clan));
  Seconds(0.3);
  EXPECT_FLOAT_EQ(Y(tweens->containerDownSide_Clan), 50);

  // Members to Upgrades: one bar, which stays where it is.
  SwitchTo(View::Upgrades);
  Seconds(0.1);
  EXPECT_TRUE(Active(tweens->containerDownSide_Clan));
  EXPECT_FLOAT_EQ(Y(tweens->containerDownSide_Clan), 50);
  Seconds(0.4);
  EXPECT_TRUE(Active(tweens->containerDownSide_Clan));
  EXPECT_TRUE(Active(tweens->containerUpgradesView));

  // The clan left: Upgrades to Join takes the clan bar away at once.
  ClanManager::myClan = nullptr;
  SwitchTo(View::Join);
  EXPECT_FALSE(Active(tweens->containerDownSide_Clan));
  Seconds(0.5);
  EXPECT_TRUE(Active(tweens->containerDownSide_NoClan));
  EXPECT_EQ(tweens->currentView, View::Join);
}

TEST_F(ClanPopupTweensTest, ClosingFromJoinLeavesTheNoClanBarInPlace) {
  SwitchTo(View::Join);
  Seconds(0.3);
  SwitchTo(View::Length);
  Seconds(0.3);
  EXPECT_EQ(tweens->currentView, View::Length);
  EXPECT_FALSE(Active(tweens->containerJoinView));
  EXPECT_TRUE(Active(tweens->containerDownSide_NoClan)) << "Length belongs to the no-clan bar";
  EXPECT_FLOAT_EQ(Y(tweens->containerDownSide_NoClan), 50);
  EXPECT_EQ(followUps, 2);
  EXPECT_FALSE(clans->lockButtons) << "the empty entrance's end unlocks once more";
}

TEST_F(ClanPopupTweensTest, TheRankingRowsLeaveOneAfterAnotherTheSixthAtOnce) {
  SwitchTo(View::Ranks);
  Seconds(0.5);
  for (const auto& row : tweens->containerRanksObjects) EXPECT_FLOAT_EQ(Y(row), -5);
  SwitchTo(View::Join);
  // Row i leaves over 0.18 - 0.04 i s: row 5's turn is below zero.
  EXPECT_FLOAT_EQ(Y(tweens->containerRanksObjects[5]), 500);
  EXPECT_FLOAT_EQ(Scale(tweens->containerRanksObjects[5]), 0.7f);
  EXPECT_FLOAT_EQ(Y(tweens->containerRanksObjects[0]), -5);
  Seconds(0.1);
  EXPECT_FLOAT_EQ(Y(tweens->containerRanksObjects[3]), 500) << "0.06 s";
  EXPECT_LT(Y(tweens->containerRanksObjects[0]), 500) << "0.18 s";
}

// The clan lost mid-way through Members to Ranks sends the screen to Join:
// the new switch takes over, whichever phase the old one was in.
struct TakeOverCase {
  const char* name;
  double cutAt;        // seconds into Members to Ranks (out-phase 0.18 s)
  double stillLocked;  // seconds after the cut: the old switch would have unlocked, the new has not
  int followUps;       // the first view's, Ranks' if its entrance began, Join's
  friend void PrintTo(const TakeOverCase& c, std::ostream* os) { *os << c.name; }
};

class ClanPopupTweensTakeOver : public ClanPopupTweensTest, public ::testing::WithParamInterface<TakeOverCase> {};

TEST_P(ClanPopupTweensTakeOver, ASwitchAskedForWhileAnotherPlaysTakesOverFromIt) {
  const TakeOverCase& c = GetParam();
  ClanManager::myClan = std::make_shared<OPLUX::Clan>();
  SwitchTo(View::Members);
  Seconds(0.3);
  SwitchTo(View::Ranks);
  Seconds(c.cutAt);
  ClanManager::myClan = nullptr;
  SwitchTo(View::Join);
  Seconds(c.stillLocked);
  EXPECT_TRUE(clans->lockButtons) << "the buttons wait for the new switch's end";
  Seconds(1);
  EXPECT_FALSE(clans->lockButtons);
  EXPECT_EQ(tweens->currentView, View::Join);
  EXPECT_EQ(followUps, c.followUps);
  EXPECT_TRUE(Active(tweens->containerJoinView));
  EXPECT_FLOAT_EQ(Y(tweens->containerJoinView), -5);
  EXPECT_TRUE(Active(tweens->containerDownSide_NoClan));
  for (const auto* gone : {&tweens->containerRankView, &tweens->containerMembersView, &tweens->containerDownSide_Clan})
    EXPECT_FALSE(Active(*gone)) << (*gone)->GetGameObject()->Name();
}

INSTANTIATE_TEST_SUITE_P(Phases, ClanPopupTweensTakeOver,
                         ::testing::Values(TakeOverCase{"OutPhase", 0.06, 0.3, 2}, TakeOverCase{"InPhase", 0.3, 0.36, 3}),
                         [](const ::testing::TestParamInfo<TakeOverCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Quenthal
