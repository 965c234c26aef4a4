// The top bar's five currency counters: the first value at once, later
// ones counted up after a delay, and the shortened number forms.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/screens/hub/TopHudFixture.h"

namespace {

using namespace Quenthal;

class TopHudCounters : public Testing::TopHudFixture {
 protected:
  std::string Gold() const { return Testing::TopBar::Text(t.hud->labelCurrencyGold); }
  std::string Diamonds() const { return Testing::TopBar::Text(t.hud->labelCurrencyDiamonds); }

  Testing::TopBar t;
};

TEST_F(TopHudCounters, TheFirstValueShowsAtOnceAndTheSameValueDoesNothing) {
  t.hud->SetGold(100);
  EXPECT_EQ(Gold(), "100");
  EXPECT_EQ(t.hud->lastGold, 100);
  const int running = ::Engine::Tweens::ActiveCount();
  t.hud->SetGold(100);
  EXPECT_EQ(::Engine::Tweens::ActiveCount(), running);
  // A first value of 0 is a value too.
  t.hud->SetDiamonds(0);
  EXPECT_EQ(Diamonds(), "0");
  EXPECT_EQ(t.hud->lastDiamond, 0);
}

TEST_F(TopHudCounters, ALaterValueCountsUpAfterOneSecondOverOneSecond) {
  t.hud->SetGold(100);
  t.hud->SetGold(300);
  host.StepSeconds(0.98);
  EXPECT_EQ(Gold(), "100") << "the old text during the delay";
  host.StepSeconds(0.5);
  const float shown = std::stof(Gold());
  EXPECT_GT(shown, 100);
  EXPECT_LT(shown, 300);
  EXPECT_EQ(t.hud->lastGold, 100) << "the last value moves only at the end";
  host.StepSeconds(0.55);
  EXPECT_EQ(Gold(), "300");
  EXPECT_EQ(t.hud->lastGold, 300);
}

TEST_F(TopHudCounters, TwoChangesHalfASecondApartEndAtTheSecond) {
  t.hud->SetDiamonds(10);
  t.hud->SetDiamonds(20);
  host.StepSeconds(0.5);
  t.hud->SetDiamonds(30);
  host.StepSeconds(1.4);
  // Both count now, from the last completed value; the later one writes
  // last, and the last value waits for a tween to end.
  const int shown = std::stoi(Diamonds());
  EXPECT_GT(shown, 10);
  EXPECT_LT(shown, 30);
  EXPECT_EQ(t.hud->lastDiamond, 10);
  host.StepSeconds(1.2);
  EXPECT_EQ(Diamonds(), "30");
  EXPECT_EQ(t.hud->lastDiamond, 30);
}

TEST_F(TopHudCounters, EachCounterShowsItsShortenedForm) {
  struct Case {
    const char* name;
    std::function<void()> set;
    std::function<std::string()> shown;
    const char* text;
  };
  const Case cases[] = {
      {"diamonds 9,999", [&] { t.hud->SetDiamonds(9999); }, [&] { return Diamonds(); }, "9,999"},
      {"gold 12,300", [&] { t.hud->SetGold(12300); }, [&] { return Gold(); }, "12.3k"},
      {"gold 1.5e9", [&] { t.hud->SetGold(1.5e9f); }, [&] { return Gold(); }, "1.5B"},
      {"rubies 1.5e9", [&] { t.hud->SetRubies(1'500'000'000); },
       [&] { return Testing::TopBar::Text(t.hud->labelCurrencyRubies); }, "1500M"},
      {"skip tokens 250", [&] { t.hud->SetSkipTokens(250); },
       [&] { return Testing::TopBar::Text(t.hud->labelCurrencySkipTokens); }, "250"},
      {"shared currency 120,000", [&] { t.hud->SetSharedCurrency(120'000); },
       [&] { return Testing::TopBar::Text(t.hud->labelCurrencySharedCurrency); }, "120k"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.hud->lastGold = -1;  // each a first value, shown at once
    c.set();
    EXPECT_EQ(c.shown(), c.text);
  }
}

}  // namespace
