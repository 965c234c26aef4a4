// The world boss fight's countdown bar: its time label, its fill, its end
// event, a stop without it, and the damage line.

#include "combat/fight/TimerInGameplay.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/records/CurrentFight.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextMesh.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIProgressBar.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using Orvandel::Localization::TextMeshOutline;

class CountdownBar : public ::testing::Test {
 protected:
  // The fight type is set before any test activates the timer, since activation is when the
  // duration is chosen. The object gets a bar and two labels, all wired by hand, and ends counts
  // how often the end event is raised.
  void SetUp() override {
    CurrentFight::CurrentGameType = GameType::WorldBoss;
    CurrentFight::IsBigEvent = false;
    Engine::GameObject* object = Engine::GameObject::Create("TimerInGameplay");
    timer = object->AddComponent<TimerInGameplay>();
    Engine::GameObject* bar = Engine::GameObject::Create("Bar", object->GetTransform());
    timer->progressBarObject = bar;
    timer->progressBar = bar->AddComponent<Engine::UIProgressBar>();
    timer->labelTime = Label("Time", bar);
    timer->labelDamageDone = Label("Damage", bar);
    timer->OnTimeEnd.Add(Engine::Delegate<void()>([this] { ++ends; }));
  }
  // The fight type and the big event flag are static and outlive the fixture, so they are put back
  // for whatever test runs next.
  void TearDown() override {
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
    CurrentFight::IsBigEvent = false;
  }
  // The outline is added after the text mesh on the same object, and the label's text is later
  // read back from the outline's labelController.
  static TextMeshOutline* Label(const char* name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent->GetTransform());
    object->AddComponent<Engine::TextMesh>();
    return object->AddComponent<TextMeshOutline>();
  }
  std::string Time() const { return timer->labelTime->labelController.nonLocalizedText; }

  // Frames of a tenth of a second: 59.9 s is reached exactly.
  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.1f}};
  Testing::RemoteParametersFake remote;
  TimerInGameplay* timer = nullptr;
  int ends = 0;
};

TEST_F(CountdownBar, TheLabelCountsWholeSecondsDownFromTheRemoteFightTime) {
  timer->SetActive(true);
  // No remote value is set in this test, so 120 is what a world boss fight gets by default.
  EXPECT_FLOAT_EQ(timer->duration, 120);
  EXPECT_EQ(Time(), "2:00");
  EXPECT_TRUE(timer->progressBarObject->ActiveSelf());
  timer->StartTimer();
  host.Step(1);
  EXPECT_EQ(Time(), "2:00") << "the first step shows the whole time";
  host.Step(1);
  // The second step has 119.9 s left. The fraction is dropped, not rounded, so the label already
  // reads 119 seconds.
  EXPECT_EQ(Time(), "1:59") << "below 120 s";
  // The value grows as time passes: after 0.1 s of 120 it is just above 0, and at the end it is
  // close to 1.
  EXPECT_GT(timer->TimeLeftPercent(), 0);

  struct Case {
    const char* expected;
    int32_t seconds;
  };
  // Minutes are not padded but seconds are, as in 605 = 10 x 60 + 5. Whole hours fall away: 3601 s
  // is 60 minutes and 1 second and reads 0:01.
  for (const Case& c : {Case{"0:59", 59}, Case{"0:00", 0}, Case{"10:05", 605}, Case{"0:01", 3601}})
    EXPECT_EQ(TimerInGameplay::TimeText(c.seconds), c.expected) << c.seconds;
}

TEST_F(CountdownBar, TheEndRaisesOnTimeEndOnceAndTheLastLabelShowsZero) {
  // The remote value is text and must be in place before SetActive, which reads the duration.
  remote.remote["_GAME_WORLD_BOSS_TIME"] = "60";
  timer->SetActive(true);
  timer->StartTimer();
  // The n-th step shows 60 - (n - 1) / 10 seconds.
  host.Step(2);
  EXPECT_EQ(Time(), "0:59") << "59.9 s left";
  // This makes 597 steps in all, and 60 - 596 / 10 = 0.4 s. The label shows zero before the time
  // is up, and the event has to wait for the real end.
  host.Step(595);
  EXPECT_EQ(Time(), "0:00") << "0.4 s left";
  EXPECT_EQ(ends, 0);
  // Zero is due at step 601 and this goes on to step 603, which leaves room for rounding in the
  // summed frame times.
  host.Step(6);
  EXPECT_EQ(ends, 1);
  // The bar keeps its last running value and is not set to a full 1; with 0.1 s left it stands at
  // 59.9 / 60, about 0.998.
  EXPECT_LT(timer->TimeLeftPercent(), 1);
  EXPECT_GT(timer->TimeLeftPercent(), 0.99f);
  host.StepSeconds(2);
  EXPECT_EQ(ends, 1) << "once";
}

TEST_F(CountdownBar, AStopEndsTheCountdownWithoutTheEventAndKeepsItsLastValues) {
  timer->SetActive(true);
  timer->StartTimer();
  host.StepSeconds(10);
  const std::string shown = Time();
  const float filled = timer->TimeLeftPercent();
  timer->StopTimer();
  // 200 s is more than the whole 120 s, so a countdown still running in the background would raise
  // the event here.
  host.StepSeconds(200);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(Time(), shown);
  EXPECT_FLOAT_EQ(timer->TimeLeftPercent(), filled);
  EXPECT_FALSE(timer->IsRunning());
}

TEST_F(CountdownBar, AnotherFightTypeKeepsTheComponentsDuration) {
  CurrentFight::CurrentGameType = GameType::ArenaBattle;
  timer->SetActive(true);
  // Outside a world boss fight the remote time is not used, and the 3 s is the component's own
  // value.
  EXPECT_FLOAT_EQ(timer->duration, 3);
  EXPECT_EQ(Time(), "0:03");
  timer->SetActive(false);
  EXPECT_FALSE(timer->progressBarObject->ActiveSelf());
}

TEST_F(CountdownBar, TheDamageLineShowsTheDamageShortenedAndNeverBelowZero) {
  struct Case {
    bool bigEvent;
    float damage;
    const char* key;
    const char* shown;
  };
  // Thousands are cut to at most two decimals with no trailing zeros, so 12345 becomes 12.35k and
  // 150000 becomes 150k. 800 is below a thousand and stays whole; -5 is raised to 0. The big event
  // flag changes only the text's key.
  const Case cases[] = {{false, -5, "ID_DAMAGE_DEALT_X", "0"},
                        {false, 12345, "ID_DAMAGE_DEALT_X", "12.35k"},
                        {false, 150000, "ID_DAMAGE_DEALT_X", "150k"},
                        {true, 800, "ID_DAMAGE_TO_BE_DONE", "800"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    CurrentFight::IsBigEvent = c.bigEvent;
    timer->SetDamageDone(c.damage);
    const auto& controller = timer->labelDamageDone->labelController;
    EXPECT_EQ(controller.localizedStringKey, c.key);
    // This must hold before the first parameter is read on the next line, so a failure stops the
    // test there.
    ASSERT_EQ(controller.parameters.size(), 1u);
    EXPECT_EQ(controller.parameters[0], c.shown);
  }
}

}  // namespace
