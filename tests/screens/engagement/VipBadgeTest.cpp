// The VIP badge as the game builds it: the fill through the manager's
// queue, level by level, in shop mode and alone over its dimmer; the choice
// of the element the points fly from; the tap; and the input and back key
// it takes while it plays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/shop/NewSpecialOfferPopupController.h"
#include "state/LocalText.h"
#include "tests/screens/engagement/VipStage.h"

namespace Quenthal {
namespace {

using Source = EnumVipCurrencySource;
using Action = Engine::Delegate<void()>;

// Plays the badge on a stage that is stepped frame by frame and checks what it shows, when it
// calls back and what it gives back. AddVipPoints on the manager raises the saved points and
// queues the tiers, and AddPoints on the badge then plays that queue, so a grant needs both calls
// in that order. Grant wraps the second call and records the run in a Watch. Input state and the
// back key's lock counter are read from the stage, and the timings are in seconds of stepped
// frames.
class VipBadge : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(stage.ready) << "the stage is up"; }

  UIVipProgressMini& B() { return *stage.badge; }
  std::string Progress() { return B().labelVipProgress->TextMesh()->Text(); }
  std::string Level() { return B().labelVipLevel->TextMesh()->Text(); }
  float Bar() { return B().progressBarVipPoints->Value(); }
  bool Active() { return B().GetGameObject()->ActiveSelf(); }
  bool TextShown() { return B().labelTextNextLevel->GetGameObject()->ActiveSelf(); }
  std::string Lvl(int level) { return LocalText("ID_LVL") + " " + std::to_string(level); }

  // What a grant shows frame by frame until it has ended (or the limit).
  struct Watch {
    int levelUpTexts = 0;
    int sparkBursts = 0;
    std::vector<std::string> levels;
    int callbacks = 0;
    // Stays -1 until the callback runs, then holds the value of elapsed at that moment.
    double callbackAt = -1;
  };
  // Starts the fill and samples the badge after each frame. It works on whatever the manager has
  // queued, so a test calls AddVipPoints first. With an empty queue no callback comes and the loop
  // runs to the limit.
  Watch Grant(Source source, double limit = 8) {
    Watch w;
    B().AddPoints(source, Action([&] {
                    ++w.callbacks;
                    // The callback runs inside Step, before that frame is added to elapsed, so the
                    // time reads one frame early (about 0.017 s), within the 0.05 s the tests
                    // allow.
                    w.callbackAt = elapsed;
                  }));
    bool text = false;
    elapsed = 0;
    while (elapsed < limit) {
      stage.Host().Step();
      elapsed += 1.0 / 60;
      // Counts only the change from hidden to shown, so a text that stays up for many frames is
      // one level-up.
      if (TextShown() && !text) {
        ++w.levelUpTexts;
        // The three effects start again with each level-up.
        bool fresh = true;
        // A time under 0.05 s is about three frames at 60 a second, so an effect still running
        // from the previous level-up does not count as fresh.
        for (auto* ps : {B().psNextLevel1.Get(), B().psNextLevel2.Get(), B().psNextLevel3.Get()})
          fresh = fresh && ps->IsPlaying() && ps->Time() < 0.05f;
        w.sparkBursts += fresh;
      }
      text = TextShown();
      // Only changes are kept, so the list is the order in which the levels appeared, starting
      // with the one shown in the first frame.
      if (w.levels.empty() || w.levels.back() != Level()) w.levels.push_back(Level());
      // Watching goes on for 1.5 s after the callback so that the final bump and the exit are over
      // when a test looks at the badge.
      if (w.callbacks && elapsed > w.callbackAt + 1.5) break;
    }
    return w;
  }

  Testing::VipStage stage;
  double elapsed = 0;
};

TEST_F(VipBadge, AGrantReachingNoLevelFillsOnceToTheSavedPointsWithoutALevelUp) {
  stage.FourLevels(150);
  stage.vip->AddVipPoints(100);
  // 150 + 100 = 250 stays between the tiers 100 and 300, so the queue holds just the entry for the
  // final fill.
  ASSERT_EQ(stage.vip->queuePointTiersOfAchievedLevels.size(), 1u);
  const Watch w = Grant(Source::Fallback);
  EXPECT_EQ(w.callbacks, 1);
  EXPECT_EQ(w.levelUpTexts, 0);
  // The entrance (0.7 s), the first point's wait (0.6 s), one fill of 1.1 s.
  EXPECT_NEAR(w.callbackAt, 0.7 + 0.6 + 1.1, 0.05);
  EXPECT_EQ(Progress(), "250/300");
  EXPECT_FLOAT_EQ(Bar(), 0.75f) << "150 of the bar's 200 points";
  EXPECT_EQ(w.levels.back(), Lvl(1));
  EXPECT_FALSE(Active()) << "the independent exit took it away";
  EXPECT_TRUE(stage.vip->queuePointTiersOfAchievedLevels.empty());
}

TEST_F(VipBadge, AGrantCrossingTwoLevelsPlaysTwoLevelUpsThenTheFinalFill) {
  stage.FourLevels(50);
  stage.vip->AddVipPoints(300);
  // 50 + 300 = 350 passes 100 and 300. Each passed tier has its own entry, and the last entry is
  // the end of the bar on which the fill stops.
  ASSERT_EQ(stage.vip->queuePointTiersOfAchievedLevels.size(), 3u) << "100, 300, then the bar's end 600";
  const Watch w = Grant(Source::Fallback);
  EXPECT_EQ(w.callbacks, 1);
  EXPECT_EQ(w.levelUpTexts, 2);
  EXPECT_EQ(w.sparkBursts, 2) << "the three effects play at each level-up";
  EXPECT_EQ(w.levels, (std::vector<std::string>{Lvl(0), Lvl(1), Lvl(2)}));
  EXPECT_EQ(Progress(), "350/600");
  // Level 2 runs from 300 to 600, so 350 points fill (350 - 300) / (600 - 300) of the bar.
  EXPECT_NEAR(Bar(), 50.0f / 300.0f, 1e-5);
}

TEST_F(VipBadge, AGrantReachingTheTopLevelEndsOnAFullBar) {
  stage.FourLevels(150);
  stage.vip->AddVipPoints(500);
  const Watch w = Grant(Source::Fallback);
  EXPECT_EQ(w.callbacks, 1);
  // 150 + 500 = 650 passes 300 and 600, which makes two level-ups. Above the last tier the text
  // still shows the real points while the bar is held at 1.
  EXPECT_EQ(w.levelUpTexts, 2);
  EXPECT_EQ(Progress(), "650/600") << "the count stops at the saved points";
  EXPECT_FLOAT_EQ(Bar(), 1.0f);
}

TEST_F(VipBadge, InTheShopThereIsNoDimmerNorEntranceAndTheBadgeStaysDocked) {
  stage.FourLevels(150);
  B().ShowInShop();
  // The docking has to be over before the grant, as the isTweening check confirms. Otherwise its
  // movement would mix with the timing measured below.
  stage.Step(1);
  ASSERT_TRUE(Active());
  ASSERT_FALSE(B().isTweening);
  stage.vip->AddVipPoints(100);
  const Watch w = Grant(Source::Fallback);
  EXPECT_FALSE(B().spriteDimmer->GetGameObject()->ActiveSelf());
  // Without the 0.7 s entrance, the callback comes at 1.7 s instead of the 2.4 s of a grant
  // outside the shop.
  EXPECT_NEAR(w.callbackAt, 0.6 + 1.1, 0.05) << "the fly-in starts at once";
  EXPECT_TRUE(Active());
  EXPECT_TRUE(B().isDisplayedInShop);
  EXPECT_EQ(B().containerVipProgress->Parent(), B().containerAnchorLeft.Get());
}

TEST_F(VipBadge, AnEmptyQueueDoesNothingTheCallbackIncluded) {
  stage.FourLevels(150);
  ASSERT_TRUE(stage.vip->queuePointTiersOfAchievedLevels.empty());
  int calls = 0;
  B().AddPoints(Source::Fallback, Action([&] { ++calls; }));
  // Four seconds is longer than a whole grant (2.4 s to its callback), so a late callback would
  // show up too. Code that waits for the callback must therefore know that something is queued.
  stage.Step(4);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Active());
  EXPECT_TRUE(stage.InputOn());
  EXPECT_EQ(stage.back->LockCounter(), 0);
}

TEST_F(VipBadge, AQueueEmptiedUnderTheGrantStillEndsItAndGivesTheInputBack) {
  stage.FourLevels(150);
  stage.vip->AddVipPoints(100);
  int calls = 0;
  B().AddPoints(Source::Fallback, Action([&] { ++calls; }));
  // At 0.3 s the badge is still in its 0.7 s entrance, so the queue disappears before the first
  // fill has read it.
  stage.Step(0.3);
  stage.FourLevels(250);  // the data set applied again: no queue
  stage.Step(3);
  // Unlike a grant that starts on an empty queue, one already under way owes its caller the
  // callback and must return the input and the lock level it took.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(stage.InputOn());
  EXPECT_EQ(stage.back->LockCounter(), 0);
  EXPECT_FALSE(B().isTweening);
}

// ---- Sources and taps ----------------------------------------------------------------------

TEST_F(VipBadge, TheSourceIsTheActiveMarkerOfTheKindElseTheFallbackPoint) {
  stage.FourLevels(150);
  Engine::GameObject* card = Engine::GameObject::Create("Card");
  card->GetTransform()->SetPosition({300, 100, 40});
  auto* marker = card->AddComponent<UIVipPointsSource>();
  marker->SetSource(Source::DiamondPack);
  stage.Host().Step();

  // Choosing a marker moves its card to the fallback point's depth and leaves x alone. ResetData
  // has to follow, since it restores the card's own z of 40.
  B().SetCurrencySource(Source::DiamondPack);
  EXPECT_EQ(B().currentCurrencySource.Get(), marker);
  EXPECT_FLOAT_EQ(card->GetTransform()->Position().z, B().fallbackCurrencySource->GetTransform()->Position().z)
      << "in front of the dimmer";
  EXPECT_FLOAT_EQ(card->GetTransform()->Position().x, 300);
  B().ResetData();
  EXPECT_FLOAT_EQ(card->GetTransform()->Position().z, 40) << "put back at the end";

  // A marker of the right kind does not count while its object is inactive, so the choice goes to
  // the fallback.
  card->SetActive(false);
  B().SetCurrencySource(Source::DiamondPack);
  EXPECT_EQ(B().currentCurrencySource.Get(), B().fallbackCurrencySource.Get());
  EXPECT_TRUE(B().vipPointsSources.empty()) << "the fallback empties the list";
}

TEST_F(VipBadge, ADestroyedMarkerIsDroppedBeforeTheChoice) {
  stage.FourLevels(150);
  Engine::GameObject* card = Engine::GameObject::Create("Card");
  card->AddComponent<UIVipPointsSource>()->SetSource(Source::RubyPack);
  Engine::GameObject* other = Engine::GameObject::Create("Other");
  auto* kept = other->AddComponent<UIVipPointsSource>();
  kept->SetSource(Source::SpecialOffer);
  stage.Host().Step();
  B().SetCurrencySource(Source::SpecialOffer);
  // The list holds the markers of other kinds as well, not just the chosen one.
  ASSERT_EQ(B().vipPointsSources.size(), 2u);
  Engine::Object::Destroy(card);
  // The frame lets the destruction take effect, so the next choice meets a dead entry in the list
  // and has to remove it.
  stage.Host().Step();
  B().SetCurrencySource(Source::SpecialOffer);
  ASSERT_EQ(B().vipPointsSources.size(), 1u);
  EXPECT_EQ(B().vipPointsSources[0].Get(), kept);
  EXPECT_EQ(B().currentCurrencySource.Get(), kept);
}

TEST_F(VipBadge, ATapOpensTheBenefitsUnlessASpecialOfferIsOpen) {
  stage.FourLevels(150);
  B().ShowInShop();
  stage.Step(1);
  Engine::GameObject* offer = Engine::GameObject::Create("NewSpecialOffer");
  offer->AddComponent<NewSpecialOfferPopupController>();
  // While the offer's controller exists the tap has no effect at all: no screen, no exit and no
  // lock level taken that would later need giving back.
  B().buttonVipBenefits->OnClick.Raise();
  stage.Step(1);
  EXPECT_EQ(stage.Screen(), nullptr);
  EXPECT_TRUE(Active()) << "still docked";
  EXPECT_EQ(stage.back->LockCounter(), 0);

  Engine::Object::Destroy(offer);
  // The offer must be really gone before the second tap, or that tap would be refused as well.
  stage.Host().Step();
  B().buttonVipBenefits->OnClick.Raise();
  stage.Step(2);
  EXPECT_NE(stage.Screen(), nullptr);
  EXPECT_FALSE(Active()) << "the shop-mode exit ran";
}

// The tap's level belongs to the benefits' request: a screen that goes in
// its entrance gives it back with it.
TEST_F(VipBadge, ABenefitsScreenDestroyedInItsEntranceGivesBackTheTapsLevel) {
  stage.FourLevels(150);
  B().ShowInShop();
  stage.Step(1);
  B().buttonVipBenefits->OnClick.Raise();
  // The level is taken within the tap itself, before any frame runs and before the screen exists.
  EXPECT_EQ(stage.back->LockCounter(), 1);
  ASSERT_TRUE(stage.Host().RunUntil([&] { return stage.Screen() != nullptr; }, 120));
  Engine::Object::Destroy(stage.Screen()->GetGameObject());
  stage.Step(1);
  EXPECT_EQ(stage.back->LockCounter(), 0);
  // A count of 0 is not enough, as no holder may stay registered either.
  EXPECT_TRUE(stage.back->LockHolders().empty());
}

TEST_F(VipBadge, TheInputLockIsTakenOnlyWhenTheInputWasOnAndGivenBackAtTheFinalBumpsSettle) {
  stage.FourLevels(150);
  stage.vip->AddVipPoints(100);
  double doneAt = -1;
  bool lockedAtCallback = false;
  B().AddPoints(Source::Fallback, Action([&] {
                  doneAt = elapsed;
                  // Sampled inside the callback, because the lock is released only later and the
                  // state at this moment could not be read after the loop.
                  lockedAtCallback = !stage.InputOn() && stage.back->LockCounter() == 1;
                }));
  EXPECT_FALSE(stage.InputOn());
  EXPECT_EQ(stage.back->LockCounter(), 1);
  elapsed = 0;
  double releasedAt = -1;
  while (elapsed < 5 && releasedAt < 0) {
    stage.Host().Step();
    elapsed += 1.0 / 60;
    // Input that is on counts as the release only once the callback has run.
    if (doneAt >= 0 && stage.InputOn()) releasedAt = elapsed;
  }
  EXPECT_TRUE(lockedAtCallback) << "the callback runs as the final bump begins";
  EXPECT_NEAR(releasedAt - doneAt, 0.6, 0.05) << "the final bump's 0.6 s";
  EXPECT_EQ(stage.back->LockCounter(), 0);

  // With the input already off the badge neither takes nor gives back.
  stage.Step(1);
  // Something else has switched the input off here. If the badge switched it on at its end, it
  // would undo a lock that is not its own.
  SharedManager::DisableUiInput();
  stage.vip->AddVipPoints(10);
  B().AddPoints(Source::Fallback);
  EXPECT_EQ(stage.back->LockCounter(), 0);
  // Five seconds outlasts the whole grant, 2.4 s to the callback plus the 0.6 s bump.
  stage.Step(5);
  EXPECT_FALSE(stage.InputOn());
  EXPECT_EQ(stage.back->LockCounter(), 0);
  // The test undoes its own switch, since the badge leaves the input as it found it.
  SharedManager::EnableUiInput();
}

TEST_F(VipBadge, AReloadTakesTheBadgeAwayAtOnce) {
  stage.FourLevels(150);
  stage.vip->AddVipPoints(100);
  int calls = 0;
  B().AddPoints(Source::Fallback, Action([&] { ++calls; }));
  // Half a second in, the entrance is still running and the lock is held, so the reload has to
  // stop the movement and return the lock as well as hide the badge.
  stage.Step(0.5);
  B().DeactivateComponent();
  stage.Step(4);
  EXPECT_FALSE(Active());
  EXPECT_FALSE(B().isTweening);
  EXPECT_FALSE(B().isDisplayedInShop);
  // The four seconds reach well past the 2.4 s at which the callback would have come, so the
  // reload has dropped it and not just delayed it.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(stage.InputOn());
  EXPECT_EQ(stage.back->LockCounter(), 0);
}

TEST(VipBadgeBar, ABarWithoutLengthShowsFullNotANumberThatIsNone) {
  struct Case {
    int32_t points, start, end;
    // Where start equals end the share would be a division by zero, so the bar is full whatever
    // the points, even with 50 points below a start of 100. Otherwise it is (points - start) /
    // (end - start): (150 - 100) / (300 - 100) = 0.25.
    float value;
  } cases[] = {{0, 0, 0, 1}, {50, 100, 100, 1}, {150, 100, 300, 0.25f}, {0, 0, 2000, 0}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(UIVipProgressMini::BarValue(c.points, c.start, c.end), c.value) << c.points << " " << c.end;
}

}  // namespace
}  // namespace Quenthal
