/*
 * Measures how long the entry animations of the league and clan screens run while game time stands
 * still, and what happens when a new animation interrupts one under way. Each screen is started
 * through a small function that returns a probe, so one loop can time screens that report their
 * end in different ways. The probes hold plain pointers to components, so an object has to live
 * until its last probe has been read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "screens/clans/ClanSmallInfoController.h"
#include "screens/clans/ClanWarsCharacterSelectPopupController.h"
#include "screens/clans/ClanWarsInfoPopupController.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "screens/league/PVPLastLeaguePopupController.h"
#include "screens/league/RankingsPopupController.h"

namespace {

using namespace Quenthal;
using Action = Engine::Delegate<void()>;

class LeagueClanStandIns : public ::testing::Test {
 protected:
  // The time scale is global and the timing test leaves it at 0. Without this, later tests would
  // start with game time stopped.
  void TearDown() override { Engine::Time::SetTimeScale(1); }
  Engine::TestHost host{{.frameTime = 0.05f}};
};

// Each screen's entry animation lasts the shared entrance time on unscaled
// time, so it plays while the game is paused; the clan card's slide is
// shorter.
TEST_F(LeagueClanStandIns, EntryAnimationsLastTheirTimeOnUnscaledTime) {
  struct Case {
    const char* name;
    float seconds;
    // Starts the entry animation on a fresh object; returns 1 once it has
    // finished, else 0.
    std::function<std::function<int()>(Engine::GameObject&)> start;
  };
  // Wraps screens that report through their isTweening flag. The returned probe captures only the
  // component pointer, by value, so it stays usable after this call has returned.
  auto tweens = [](auto* t, auto run) {
    run(*t);
    return std::function<int()>([t] { return t->isTweening ? 0 : 1; });
  };
  const Case cases[] = {
      {"last league", 0.4f,
       [&](Engine::GameObject& o) {
         return tweens(o.AddComponent<PVPLastLeaguePopupTweens>(),
                       [](auto& t) { t.TweenPopup(PVPLastLeaguePopupTweens::EnumTweenDirection::In); });
       }},
      {"rankings", 0.4f,
       [&](Engine::GameObject& o) {
         return tweens(o.AddComponent<RankingsPopupTweens>(),
                       [](auto& t) { t.TweenPopup(RankingsPopupTweens::EnumTweenDirection::In); });
       }},
      {"clan wars heroes", 0.4f,
       [&](Engine::GameObject& o) {
         return tweens(o.AddComponent<ClanWarsCharacterSelectPopupTweens>(), [](auto& t) {
           t.TweenScreen(ClanWarsCharacterSelectPopupTweens::EnumTweenDirection::In);
         });
       }},
      {"clan wars info", 0.4f,
       [&](Engine::GameObject& o) {
         return tweens(o.AddComponent<ClanWarsInfoPopupTweens>(),
                       [](auto& t) { t.TweenPopup(ClanWarsInfoPopupTweens::EnumTweenDirection::In); });
       }},
      {"league result", 0.4f,
       [](Engine::GameObject& o) {
         auto* c = o.AddComponent<PVPChangeTierPopupController>();
         c->Setup(1, 2, 3);
         return std::function<int()>([c] { return c->isTweening ? 0 : 1; });
       }},
      {"clan card", 0.15f,
       [](Engine::GameObject& o) {
         auto* card = o.AddComponent<ClanSmallInfoController>();
         // The card gets its container before Show is called, because the test builds the
         // component without the hub's prefab around it.
         card->Container = Engine::GameObject::Create("Card", o.GetTransform())->GetTransform();
         // The counter is shared because the callback and the probe both outlive this function. It
         // counts rather than sets a flag, so a callback that ran twice would give 2 and fail the
         // check for 1.
         auto finished = std::make_shared<int>(0);
         card->Show(nullptr, false, Action([finished] { ++*finished; }), {});
         return std::function<int()>([finished] { return *finished; });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Time::SetTimeScale(0);
    Engine::GameObject* object = Engine::GameObject::Create(c.name);
    auto finished = c.start(*object);
    // The two steps bracket the expected end. For 0.4 s the probe is read at 0.34 s and 0.44 s,
    // for the card's 0.15 s at 0.09 s and 0.19 s. The margins leave room for frames of 0.05 s.
    host.StepSeconds(c.seconds - 0.06);
    EXPECT_EQ(finished(), 0);
    host.StepSeconds(0.1);
    EXPECT_EQ(finished(), 1);
    Engine::Object::Destroy(object);
    host.Step();
  }
}

TEST_F(LeagueClanStandIns, ANewRunReplacesTheOneStillRunningWithoutItsCallback) {
  auto* tweens = Engine::GameObject::Create("Rankings")->AddComponent<RankingsPopupTweens>();
  std::string ran;
  tweens->TweenPopup(RankingsPopupTweens::EnumTweenDirection::In, Action([&] { ran += "in "; }));
  // The entry lasts 0.4 s, so it is about halfway through when the exit replaces it.
  host.StepSeconds(0.2);
  tweens->TweenPopup(RankingsPopupTweens::EnumTweenDirection::Out, Action([&] { ran += "out "; }));
  // Long enough for the exit and for the 0.2 s the entry had left. Had the entry survived, its
  // callback would have added "in " to the string.
  host.StepSeconds(0.5);
  EXPECT_EQ(ran, "out ");
  EXPECT_FALSE(tweens->isTweening) << "the replaced entry's end ran nothing either";
}

}  // namespace
