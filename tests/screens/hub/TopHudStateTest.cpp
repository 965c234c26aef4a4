// The top bar's facade and state machine: which sequence each request
// starts in each state, where the containers start and end, the depth move
// of a toggle, and the facade's subscriptions.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/XPLevelManager.h"
#include "state/SharedManager.h"
#include "tests/screens/hub/TopHudFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;
using Mode = EnumTopHudTweenMode;
using State = EnumTopHudState;

// The bar is built in the fixture's constructor, after the host of the base. It starts hidden,
// with no sequence running.
class TopHudState : public Testing::TopHudFixture {
 protected:
  // Puts the bar in a state as the game reaches it.
  void Reach(State state) {
    // Expects a hidden bar with nothing running, which is why Hidden needs no work. Currencies
    // only is reached by a real sequence, waited out in 0.5 s; Tweening is a full show left 0.1 s
    // after its start.
    switch (state) {
      case State::Hidden: return;
      case State::VisibleFull: t.tweens->InHudFullInstantly(); return;
      case State::VisibleCurrenciesOnly:
        t.tweens->TweenHUD(Mode::ShowCurrenciesOnly);
        host.StepSeconds(0.5);
        return;
      case State::Tweening:
        // The request that follows replaces this show, so its callback counts into interrupted,
        // which has to stay at 0.
        t.tweens->TweenHUD(Mode::ShowFull, Count(interrupted));
        host.StepSeconds(0.1);
        return;
    }
  }
  // The delegate refers to the counter and does not copy it, so the counter has to outlive the
  // sequence it is given to.
  static ::Engine::Delegate<void()> Count(int& calls) {
    return ::Engine::Delegate<void()>([&calls] { ++calls; });
  }

  int interrupted = 0;
  Testing::TopBar t;
};

TEST_F(TopHudState, EachStateAndModeStartsTheTablesSequenceAndEndsInItsState) {
  struct Case {
    State from;
    Mode mode;
    const char* sequence;  // empty: nothing starts
    State end;
  };
  // Four states times three modes, so every pair has a row. From Tweening all three modes start
  // something, even a repeated full show: a hide or a currencies-only request uses the same
  // sequence as from VisibleFull, and a full show the same as from Hidden.
  const Case cases[] = {
      {State::Hidden, Mode::Hide, "", State::Hidden},
      {State::Hidden, Mode::ShowFull, "InHudFull", State::VisibleFull},
      {State::Hidden, Mode::ShowCurrenciesOnly, "InHudCurrenciesOnly", State::VisibleCurrenciesOnly},
      {State::VisibleFull, Mode::Hide, "OutHudFull", State::Hidden},
      {State::VisibleFull, Mode::ShowFull, "", State::VisibleFull},
      {State::VisibleFull, Mode::ShowCurrenciesOnly, "OutHudAllWithoutCurrencies", State::VisibleCurrenciesOnly},
      {State::VisibleCurrenciesOnly, Mode::Hide, "OutHudCurrenciesOnly", State::Hidden},
      {State::VisibleCurrenciesOnly, Mode::ShowFull, "InHudAllWithoutCurrencies", State::VisibleFull},
      {State::VisibleCurrenciesOnly, Mode::ShowCurrenciesOnly, "", State::VisibleCurrenciesOnly},
      {State::Tweening, Mode::Hide, "OutHudFull", State::Hidden},
      {State::Tweening, Mode::ShowFull, "InHudFull", State::VisibleFull},
      {State::Tweening, Mode::ShowCurrenciesOnly, "OutHudAllWithoutCurrencies", State::VisibleCurrenciesOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.from)) + " asked " + std::to_string(static_cast<int>(c.mode)));
    // Clears what the previous row left: the bar is put back to hidden, running sequences are
    // killed, and only then is the count of interrupted callbacks set to zero.
    t.tweens->PrepareHUD(false);
    t.tweens->KillTweens();
    interrupted = 0;
    Reach(c.from);
    // Without this check a row could pass from the wrong starting state, because several rows
    // share a sequence and an end.
    ASSERT_EQ(t.State(), c.from);
    int calls = 0;
    t.tweens->TweenHUD(c.mode, Count(calls));
    const bool starts = *c.sequence != '\0';
    // Running gives an empty string when nothing runs, so the rows that start nothing need no
    // branch here.
    EXPECT_EQ(Testing::TopBar::Running(), c.sequence);
    EXPECT_EQ(t.State(), starts ? State::Tweening : c.from);
    host.StepSeconds(0.5);
    EXPECT_EQ(t.State(), c.end);
    // A request that starts nothing makes no callback at all, not even an immediate one. A caller
    // that waits for it has to check the state first.
    EXPECT_EQ(calls, starts ? 1 : 0);
    EXPECT_EQ(interrupted, 0) << "an interrupted sequence never calls back";
    host.StepSeconds(0.5);
    EXPECT_EQ(calls, starts ? 1 : 0) << "at most once";
  }
}

TEST_F(TopHudState, AFullShowWhileFullStartsNothingYetRefreshesTheCounters) {
  // The manager and the hub are made before the request, so the refresh has a wallet to read and a
  // badge to set.
  auto* shared = ::Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  shared->SetGold(500);
  auto* hub = ::Engine::GameObject::Create("Hub")->AddComponent<MainMenuController>();
  // The skill-point badge starts the other way round from what the refresh shows.
  ::Engine::GameObject* skillsBadge = ::Engine::GameObject::Create("SkillsBadge", hub->GetTransform());
  hub->containerSkillsIndicator = skillsBadge;
  const bool pointsToSpend = SharedManager::skillPoints() >= 1;
  // With a point to spend the badge starts off and has to come on, without one the other way
  // round. In both cases an untouched badge fails the check.
  skillsBadge->SetActive(!pointsToSpend);
  t.tweens->InHudFullInstantly();
  int calls = 0;
  t.menu->ToggleTopHUD(State::VisibleFull, Count(calls));
  EXPECT_EQ(Testing::TopBar::Running(), "");
  // The label is read a frame after the request, which leaves the refresh that frame to arrive.
  host.Step();
  EXPECT_EQ(Testing::TopBar::Text(t.hud->labelCurrencyGold), "500");
  EXPECT_EQ(skillsBadge->ActiveSelf(), pointsToSpend) << "the hub's badges too";
  host.StepSeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(t.State(), State::VisibleFull);
}

TEST_F(TopHudState, AHideDuringAnInSequenceSlidesOutFromWhereThingsAre) {
  int shown = 0, hidden = 0;
  t.menu->ToggleTopHUD(State::VisibleFull, Count(shown));
  host.StepSeconds(0.2);
  const float stripY = Testing::TopBar::Y(t.tweens->containerCurrencies);
  // Makes sure the strip is caught on its way. The hidden place lies above the shown one, so a
  // strip sliding in is below sPos and one sliding out gains height again.
  ASSERT_LT(stripY, t.tweens->sPosContainerCurrencies);
  ASSERT_NE(stripY, t.tweens->ePosContainerCurrencies);
  t.menu->ToggleTopHUD(State::Hidden, Count(hidden));
  EXPECT_EQ(Testing::TopBar::Running(), "OutHudFull");
  EXPECT_EQ(Testing::TopBar::Y(t.tweens->containerCurrencies), stripY) << "no jump";
  host.Step();
  EXPECT_GT(Testing::TopBar::Y(t.tweens->containerCurrencies), stripY);
  host.StepSeconds(0.5);
  // The show was replaced before its end, so only the hide calls back.
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(t.State(), State::Hidden);
  EXPECT_FLOAT_EQ(Testing::TopBar::Y(t.tweens->containerCurrencies), t.tweens->sPosContainerCurrencies);
  EXPECT_FALSE(Testing::TopBar::Active(t.tweens->containerCurrencies));
  EXPECT_FALSE(Testing::TopBar::Active(t.tweens->containerSocialButtons)) << "a full hide puts the socials away";
}

TEST_F(TopHudState, AFullShowDuringAHideJumpsToHiddenThenSlidesIn) {
  t.tweens->InHudFullInstantly();
  t.menu->ToggleTopHUD(State::Hidden);
  host.StepSeconds(0.1);
  t.menu->ToggleTopHUD(State::VisibleFull);
  EXPECT_EQ(Testing::TopBar::Running(), "InHudFull");
  // The opposite of a hide during a show: the full show does not go on from where things are. The
  // containers are set to their hidden places and the counters to a scale of 0.7 within the
  // request, before a frame has passed.
  EXPECT_FLOAT_EQ(Testing::TopBar::Y(t.tweens->containerCurrencies), t.tweens->sPosContainerCurrencies);
  EXPECT_FLOAT_EQ(Testing::TopBar::Y(t.tweens->containerAdditionalButtons), t.tweens->sPosContainerAdditionalButtons);
  EXPECT_FLOAT_EQ(Testing::TopBar::Scale(t.tweens->containerCurrencyGold), 0.7f);
  host.StepSeconds(0.5);
  EXPECT_EQ(t.State(), State::VisibleFull);
  EXPECT_FLOAT_EQ(Testing::TopBar::Y(t.tweens->containerCurrencies), t.tweens->ePosContainerCurrencies);
  EXPECT_FLOAT_EQ(Testing::TopBar::Y(t.tweens->containerAdditionalButtons), t.tweens->ePosContainerAdditionalButtons);
  EXPECT_FLOAT_EQ(Testing::TopBar::Scale(t.tweens->containerCurrencyDiamonds), 1);
  // The social buttons sit 47 to either side of the fixture's shown x: 100 + 47 = 147 for chat and
  // 100 - 47 = 53 for friends.
  EXPECT_FLOAT_EQ(Testing::TopBar::X(t.tweens->containerChatButton), 147);
  EXPECT_FLOAT_EQ(Testing::TopBar::X(t.tweens->containerFriendsButton), 53);
  EXPECT_FLOAT_EQ(Testing::TopBar::X(t.tweens->containerClanButton), 100);
}

TEST_F(TopHudState, CurrenciesOnlyDuringASequenceLeavesTheStripWhereItStood) {
  t.menu->ToggleTopHUD(State::VisibleFull);
  host.StepSeconds(0.15);
  const float stripY = Testing::TopBar::Y(t.tweens->containerCurrencies);
  t.menu->ToggleTopHUD(State::VisibleCurrenciesOnly);
  EXPECT_EQ(Testing::TopBar::Running(), "OutHudAllWithoutCurrencies");
  host.StepSeconds(0.5);
  EXPECT_EQ(t.State(), State::VisibleCurrenciesOnly);
  // Compared exactly, because this sequence leaves the currencies out and nothing moves the strip
  // any more. It stays at the height reached after 0.15 s, although the state already says that
  // the currencies are visible.
  EXPECT_EQ(Testing::TopBar::Y(t.tweens->containerCurrencies), stripY);
  EXPECT_FALSE(Testing::TopBar::Active(t.tweens->containerAdditionalButtons));
  EXPECT_FALSE(Testing::TopBar::Active(t.tweens->containerSocialButtons));
}

TEST_F(TopHudState, AHideWithForcedSocialsKeepsThemOnScreen) {
  for (bool force : {true, false}) {
    SCOPED_TRACE(force ? "forced" : "not forced");
    t.tweens->InHudFullInstantly();
    // After the state come the callback, whether to move the bar in depth, the depth to move to,
    // whether a hide returns it, and whether the socials are kept.
    t.menu->ToggleTopHUD(State::Hidden, {}, false, 0, false, force);
    host.StepSeconds(0.5);
    // Keeping the socials does not change the outcome: the state is Hidden with them still on
    // screen, so Hidden alone does not tell whether they are gone.
    EXPECT_EQ(t.State(), State::Hidden);
    EXPECT_EQ(Testing::TopBar::Active(t.tweens->containerSocialButtons), force);
    EXPECT_EQ(Testing::TopBar::Active(t.tweens->containerClanButton), force);
    if (force) {
      EXPECT_FLOAT_EQ(Testing::TopBar::X(t.tweens->containerClanButton), 100);
    }
  }
}

TEST_F(TopHudState, ASequenceWithSocialOutLastsTheInTime) {
  struct Case {
    bool forceSocials;
    float lasts;
  };
  // The length is bracketed from both sides. With the socials going out it is still running at
  // 0.35 s and over by 0.42 s, with them kept still running at 0.25 s and over by 0.32 s.
  for (const Case c : {Case{false, 0.4f}, Case{true, 0.3f}}) {
    SCOPED_TRACE(c.forceSocials ? "socials kept" : "socials out");
    t.tweens->InHudFullInstantly();
    t.menu->ToggleTopHUD(State::Hidden, {}, false, 0, false, c.forceSocials);
    host.StepSeconds(c.lasts - 0.05f);
    EXPECT_EQ(t.State(), State::Tweening);
    host.StepSeconds(0.07);
    EXPECT_EQ(t.State(), State::Hidden);
  }
}

TEST_F(TopHudState, ADepthMoveHappensAtOnceAndComesBackOnlyAfterAHideAskingForIt) {
  ::Engine::Transform* top = t.hud->topContainer.Get();
  // Uneven values for x and y, so a move that touched more than the depth would show.
  top->SetPosition({5, 300, -2});
  struct Case {
    const char* name;
    std::function<void()> arrange;
    State asked;
  };
  // The rows run on one bar. The first leaves it full, which is why the second arranges nothing;
  // neither starts a sequence, so the depth move cannot depend on one.
  const Case cases[] = {
      {"the state it is in", [&] { t.tweens->InHudFullInstantly(); }, State::VisibleFull},
      {"tweening", [] {}, State::Tweening},
      {"a hide", [&] { t.tweens->InHudFullInstantly(); }, State::Hidden},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row before left the depth at -83, and without this the check would pass with no move at
    // all.
    top->SetPosition({5, 300, -2});
    c.arrange();
    t.menu->ToggleTopHUD(c.asked, {}, true, -83, false);
    EXPECT_EQ(top->Position().z, -83);
    EXPECT_EQ(top->Position().x, 5);
    EXPECT_EQ(top->Position().y, 300);
    host.StepSeconds(0.5);
    EXPECT_EQ(top->Position().z, -83) << "without returnHudToOriginalPos it stays";
  }
  t.tweens->InHudFullInstantly();
  top->SetPosition({5, 300, -2});
  // Asking for the return along with a full show does not bring the bar back by itself. It takes
  // the later hide, which asks for it again.
  t.menu->ToggleTopHUD(State::VisibleFull, {}, true, -100, true);
  EXPECT_EQ(top->Position().z, -100);
  t.menu->ToggleTopHUD(State::Hidden, {}, false, 0, true);
  host.StepSeconds(0.2);
  // Still -100 in the middle of the hide. The hide lasts 0.4 s, so after 0.2 + 0.3 = 0.5 s it has
  // ended and the bar is back at -2, the depth it had before the move.
  EXPECT_EQ(top->Position().z, -100);
  host.StepSeconds(0.3);
  EXPECT_EQ(top->Position().z, -2);
}

TEST_F(TopHudState, RubiesFadeInFromNothingAndOutOnlyWhileShown) {
  ::Engine::Transform* rubies = t.tweens->containerCurrencyRubies.Get();
  EXPECT_FALSE(rubies->GetGameObject()->ActiveSelf()) << "prepared inactive";
  // Hiding rubies that are not shown starts no tween, so no fade can switch the container on or
  // off later.
  t.tweens->HideCurrencyRubies();
  EXPECT_EQ(::Engine::Tweens::ActiveCount(), 0);
  t.tweens->ShowCurrencyRubies();
  EXPECT_TRUE(rubies->GetGameObject()->ActiveSelf());
  // The starting values are set within the call. If they waited for the first frame, the rubies
  // would flash up in full before fading in.
  EXPECT_EQ(t.tweens->spriteBackgroundCurrencyRubies->GetColor().a, 0);
  EXPECT_EQ(Testing::TopBar::Scale(t.tweens->spriteCurrencyIconRubies->GetTransform()), 0);
  host.StepSeconds(0.2);
  // Comes while the first fade is still under way, so the alpha has to drop back to 0 from a value
  // in between.
  t.tweens->ShowCurrencyRubies();
  EXPECT_EQ(t.tweens->labelCurrencyRubies->Alpha(), 0) << "a second show starts again from 0";
  host.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(t.tweens->spritePlusSignRubies->GetColor().a, 1);
  EXPECT_FLOAT_EQ(Testing::TopBar::Scale(t.tweens->spriteCurrencyIconRubies->GetTransform()), 1);
  t.tweens->HideCurrencyRubies();
  host.StepSeconds(0.3);
  // The container is switched off once the fade out has ended, which leaves the next show to
  // switch it on.
  EXPECT_FALSE(rubies->GetGameObject()->ActiveSelf());
}

TEST_F(TopHudState, EachStateTheBarEntersIsLoggedOnce) {
  Testing::LogCapture log;
  // Counts the lines that contain the text; the comparison adds 0 or 1 per line.
  const auto count = [&](const std::string& text) {
    size_t n = 0;
    for (const auto& line : log.Lines()) n += line.message.find(text) != std::string::npos;
    return n;
  };
  t.menu->ToggleTopHUD(State::VisibleFull);
  // The second request finds the bar in Tweening and starts the full show anew, but the state does
  // not change, so no second line is logged.
  t.menu->ToggleTopHUD(State::VisibleFull);
  host.StepSeconds(0.5);
  EXPECT_EQ(count("Top HUD: Tweening"), 1u);
  EXPECT_EQ(count("Top HUD: VisibleFull"), 1u);
}

// The wallet, missions and level subscriptions end with the facade: a bar
// gone with its scene is never called, and the next one is.
TEST_F(TopHudState, AGoneFacadeIsNoLongerCalledAndANewOneIs) {
  auto* shared = ::Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  auto* missions = ::Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
  auto* xp = ::Engine::GameObject::Create("XP")->AddComponent<XPLevelManager>();
  // The bar was built before these managers, so it cannot have found them on waking. It takes up
  // its subscriptions when the host steps.
  host.Step();
  // The managers stay alive to the end of the test, so these pointers remain good while the bars
  // come and go.
  const std::vector<const ::Engine::Event<>*> publishers{
      &shared->OnGoldChanged,  &shared->OnDiamondsChanged,        &shared->OnRubiesChanged,
      &shared->OnSkipTokensChanged, &missions->OnJustFinishDailyQuest, &missions->OnJustFinishAchievement,
      &xp->OnLevelChanged};
  for (size_t i = 0; i < publishers.size(); ++i) EXPECT_EQ(publishers[i]->Count(), 1u) << "publisher " << i;
  ::Engine::Object::Destroy(t.bar);
  // The destruction has taken effect after this step, and from here on the pointers held in t may
  // not be used.
  host.Step();
  for (size_t i = 0; i < publishers.size(); ++i) EXPECT_EQ(publishers[i]->Count(), 0u) << "publisher " << i;
  // Raising them all now reaches nothing that is gone.
  shared->SetGold(40);
  missions->OnJustFinishDailyQuest.Raise();
  missions->OnJustFinishAchievement.Raise();
  xp->OnLevelChanged.Raise();

  Testing::TopBar next;
  host.Step();
  // Exactly 1: the new bar has subscribed once, and nothing of the old one is left to make it 2.
  for (size_t i = 0; i < publishers.size(); ++i) ASSERT_EQ(publishers[i]->Count(), 1u) << "publisher " << i;
  // Differs from the 40 set while no bar was there, so the label can read "70" only if the new bar
  // took up this change.
  shared->SetGold(70);
  host.Step();
  EXPECT_EQ(Testing::TopBar::Text(next.hud->labelCurrencyGold), "70");
}

}  // namespace
