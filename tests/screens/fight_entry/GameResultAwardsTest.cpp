// The fight result's award slides and boss panels: where the story's chest
// award stands, which reward icons slide in for each origin and where they
// end, when their whooshes play, the raid's health radials and counters and
// the world boss's damage count.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/PopupTemplates.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "balance/types/EnumChestType.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "combat/fight/GameManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/SoundEffects.h"
#include "combat/records/StoryManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/GameResultPopupTweens.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/combat/skills/SkillSounds.h"
#include "tests/screens/fight_entry/GameResultFixture.h"
#include "tests/screens/fight_entry/TowerFloor.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal {
namespace {

using Testing::FloorPaying;


using Result = GameResultPopupController;
using Tweens = GameResultPopupTweens;
using Location = EnumGameResultLocation;
using Label = Tweens::Label;

// Sets up the state a finished fight leaves, builds the result popup and measures where its awards
// and boss panels end and when the whooshes sound. Fight writes the outcome and has to come before
// Make or Open, so that the popup is set up from it. Make builds the popup bare, for tests that
// run one part of the tweens by hand, and is undone by Drop. Open goes through the popup manager
// with the entry running and is undone by Close. The tests step the frames themselves, so end
// positions are read only after enough of them have run.
class GameResultAwards : public GameResultTests::GameResultFixture {
 protected:
  void SetUp() override {
    GameResultFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function; without this check the
    // lines below would go on with objects it may not have made.
    if (HasFatalFailure()) return;
    // The three tutorial tracks stand at their end, so what a result shows is left to the rows.
    tutorial->SetTutorialEntryStep(EnumTutorialEntryStep::Finished, false);
    tutorial->SetTutorialQuickFightStep(EnumTutorialQuickFightStep::Finished);
    tutorial->currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::Finished;
    // Count is the end marker of the chest types and no type itself, so no chest from the tower is
    // waiting.
    SharedManager::SetchestFromSurvival(static_cast<int32_t>(EnumChestType::Count));
    // The shared state, the story's record and the reward level are kept in step at 23, so no row
    // mixes the rewards of two levels.
    shared->SetCurrentArenaLevel(23);
    StoryManager::SetLastPassedLevelMain(23);
    Testing::SetRewardLevel(23);
    shared->SetjustWinBestArena(true);
    remote.remote["_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT"] = "10";
    // Started after the base fixture, whose host it takes, and for the same reason dropped before
    // it in TearDown.
    sounds.emplace(host, std::initializer_list<const char*>{SoundEffects::Whoosh_v5, SoundEffects::Whoosh_v1});
  }
  void TearDown() override {
    // The time scale is global, and the story test ends with it at 0.5.
    Engine::Time::SetTimeScale(1);
    sounds.reset();
    GameResultFixture::TearDown();
  }

  // The fight's end as the result reads it.
  void Fight(GameType type, bool newBest, bool resource, bool diamonds) {
    CurrentFight::CurrentGameType = type;
    shared->SetjustWinBestArena(newBest);
    // Orc stands for any resource here; the rows care only whether there is one or None.
    fight->lastItemResourceType = resource ? ItemResourceType::Orc : ItemResourceType::None;
    // Remote parameters are text, so the switch is written out as a word.
    remote.remote["_GAME_DIAMONDS_ON_ARENA_LEVELS"] = diamonds ? "true" : "false";
  }
  // A result set up by its template, without the popup framework's entrance.
  Result* Make(Location where, bool won) {
    Engine::GameObject* made =
        Engine::Templates::Instantiate(std::string(kPopupTemplateFolder) + "VARNPopupGameResult");
    // Remembered for Drop. It is empty when the template gives no object, and Make then returns
    // null.
    made_ = made;
    Result* result = made ? made->GetComponent<Result>() : nullptr;
    if (result) result->Setup(where, won, false);
    return result;
  }
  // The result as the fight manager opens it, its entry running.
  Result* Open(Location where, bool won) {
    // Returns null when nothing is in front or when the front popup is not a fight result, so
    // callers assert on it first.
    popups->ShowGameResultsPopup(where, won, false);
    Settle();
    PopupController* front = Front();
    return front ? front->GetComponent<Result>() : nullptr;
  }
  // The borrowed icons back under the pool, so that the next result finds them.
  void ReturnIcons(Result* result) {
    if (!result) return;
    // Has to run before the popup is destroyed, while its list of borrowed icons can still be
    // read.
    for (const auto& icon : result->usedItemIcons)
      if (icon) icon->SetParent(pool->GetTransform(), false);
  }
  void Drop() {
    // A Make that gave nothing leaves the handle empty, and only the clean-up after this block
    // runs.
    if (Engine::GameObject* made = made_.Get()) {
      ReturnIcons(made->GetComponent<Result>());
      Engine::Object::Destroy(made);
    }
    // The slides a test started by hand are ended before the next frame, which could otherwise
    // move icons that are back in the pool.
    Engine::Tweens::KillAll();
    host.Step();
    back->ForceUnlock();
  }
  // The counterpart of Open. It accepts a null result, and the closing Settle lets the popup
  // manager come to rest before the next Open.
  void Close(Result* result) {
    ReturnIcons(result);
    if (result) Engine::Object::Destroy(result->GetGameObject());
    host.Step();
    back->ForceUnlock();
    Settle();
  }
  bool EntryRuns() const { return Engine::Tweens::IsTweening(Tweens::kInPopupId); }

  // Counts Whoosh_v5 alone; Whoosh_v1 is recorded too but left out here.
  int Whooshes() const { return sounds->Played(SoundEffects::Whoosh_v5); }
  // The moments, from now, at which award whooshes play over `seconds` of frames.
  std::vector<float> WhooshTimes(float seconds) {
    // Plays the frames itself, so it also carries the slides forward, and callers read end
    // positions after it. Starting from the current count leaves out earlier sounds. A sound is
    // dated to the end of its frame, and when the count goes from 2 to 4 within one frame, the
    // inner loop adds that time twice.
    std::vector<float> times;
    int heard = Whooshes();
    for (float t = 0; t < seconds; t += kFrame) {
      host.Step();
      for (const int now = Whooshes(); heard < now; ++heard) times.push_back(t + kFrame);
    }
    return times;
  }

  // The -9999 for a missing transform is far from any place or scale expected here, so a lost
  // object fails the comparison instead of crashing the test.
  static float X(const Engine::Transform* t) { return t ? t->LocalPosition().x : -9999; }
  static float Y(const Engine::Transform* t) { return t ? t->LocalPosition().y : -9999; }
  static float S(const Engine::Transform* t) { return t ? t->LocalScale().x : -9999; }
  static std::string Text(const Engine::Handle<Label>& label) {
    return label ? label->labelController.nonLocalizedText : "<none>";
  }

  // The sound manager the whooshes play through, recording them.
  std::optional<Testing::SkillSounds> sounds;
  // Holds what Make built until Drop; Open does not set it.
  Engine::Handle<Engine::GameObject> made_;
};

// ---- Chest award -------------------------------------------------------------------------------

TEST_F(GameResultAwards, TheStoryChestAwardStandsClearOfTheRewardsAndOtherOriginsHideIt) {
  // The chest gives way to the right as rewards are added. A new best alone puts it at 135, and a
  // resource and diamonds add 60 each: 135 + 60 + 60 = 255. A replay makes room for a resource
  // only, at 75, and ignores the diamonds switch. The tutorial stays at 0 even with the three
  // flags set.
  const struct Case {
    const char* what;
    Location where;
    bool newBest, resource, diamonds;
    float x;
    bool hidden;
  } cases[] = {
      {"a tutorial fight", Location::Tutorial, true, true, true, 0, false},
      {"a replay without a resource", Location::ArenaBattle, false, false, true, 0, false},
      {"a replay with a resource", Location::ArenaBattle, false, true, false, 75, false},
      {"a new best alone", Location::ArenaBattle, true, false, false, 135, false},
      {"a new best with diamonds", Location::ArenaBattle, true, false, true, 195, false},
      {"a new best with a resource", Location::ArenaBattle, true, true, false, 195, false},
      {"a new best with both", Location::ArenaBattle, true, true, true, 255, false},
      {"a quick match", Location::QuickMatch, true, true, true, 0, true},
      {"a raid", Location::RaidBoss, false, true, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The game type is an arena battle in each row, the quick match and the raid included, so it
    // is the location that hides the chest.
    Fight(GameType::ArenaBattle, c.newBest, c.resource, c.diamonds);
    Result* result = Make(c.where, true);
    ASSERT_NE(result, nullptr);
    Tweens* tweens = result->tweensController.Get();
    Engine::Transform* chest = tweens->containerChestAward.Get();
    ASSERT_NE(chest, nullptr);
    ASSERT_FALSE(chest->GetGameObject()->ActiveSelf()) << "the preparation hides it";
    // Called by hand in place of the entry that would reach it, so the chest has its place at once
    // and no frame has to run.
    tweens->SeqInStartedContainerChestAward();
    EXPECT_FLOAT_EQ(chest->LocalPosition().x, c.x);
    // Height, depth and scale hold for the hidden origins too: they place the chest as well and
    // differ in its active flag.
    EXPECT_FLOAT_EQ(chest->LocalPosition().y, -390);
    EXPECT_FLOAT_EQ(chest->LocalPosition().z, -0.3f);
    EXPECT_FLOAT_EQ(S(chest), 0.7f);
    EXPECT_EQ(!chest->GetGameObject()->ActiveSelf(), c.hidden);
    Drop();
  }
}

// ---- Award slides ------------------------------------------------------------------------------

TEST_F(GameResultAwards, EachOriginSlidesItsIconsAndTimesItsWhooshesFromTheScheduleTime) {
  SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  ASSERT_NE(tower, nullptr);
  // One floor that pays several rewards, in place before a result is made. The won row expects
  // book, diamonds and gold, the lost row gold alone.
  tower->floorsData = {FloorPaying(EnchantmentType::Fire, 300, 20, 2)};
  tower->lastWinPaidFirstClear = true;
  // Names for the five icon fields, so that a row can list icons before its popup exists; the
  // lambda in the loop turns them into transforms.
  enum Icon { Gold, Diamonds, SkillPoints, Book, Resource };
  // Times count from a build at T = 1. In the raid, world-boss and tower rows an icon sounds 0.3
  // after T and then moves T on by 0.1: the won floor's three icons give 1.3, 1.4 and 1.5 and
  // leave T at 1.3. A new best sounds its whooshes together instead: five at 1.8 with a resource
  // and diamonds, three at 1.6 with neither, and a single one at 1.3 when fast.
  const struct Case {
    const char* what;
    Location where;
    GameType type;
    bool won, newBest, resource, diamonds, fast;
    std::vector<Icon> moved;     // to their end place and scale
    std::vector<Icon> unmoved;   // left where the set-up put them
    std::vector<float> whooshes;  // from the build, T = 1
    float timeAfter;
  } cases[] = {
      {"a new best with a resource and diamonds", Location::ArenaBattle, GameType::ArenaBattle, true, true, true, true,
       false, {Resource, Gold, Diamonds, SkillPoints}, {}, {1.8f, 1.8f, 1.8f, 1.8f, 1.8f}, 1.5f},
      {"a new best alone", Location::ArenaBattle, GameType::ArenaBattle, true, true, false, false, false,
       {Gold, SkillPoints}, {}, {1.6f, 1.6f, 1.6f}, 1.5f},
      {"a new best, fast", Location::ArenaBattle, GameType::ArenaBattle, true, true, true, true, true,
       {Resource, Gold, Diamonds, SkillPoints}, {}, {1.3f}, 1},
      {"a replay without a resource", Location::ArenaBattle, GameType::ArenaBattle, true, false, false, false, false,
       {}, {}, {1.3f}, 1},
      {"a replay with a resource", Location::ArenaBattle, GameType::ArenaBattle, true, false, true, false, false,
       {Resource}, {}, {1.3f, 1.4f}, 1},
      {"the tutorial", Location::Tutorial, GameType::ArenaBattle, true, false, false, false, false, {}, {}, {1.3f},
       1.1f},
      {"the tutorial, fast", Location::Tutorial, GameType::ArenaBattle, true, false, false, false, true, {}, {}, {1.3f},
       1},
      {"a quick match", Location::QuickMatch, GameType::QuickMatch, true, false, false, false, false, {Gold}, {},
       {1.3f}, 1},
      {"a friendly real-time fight", Location::RealTimePvPFriendly, GameType::QuickMatch, true, false, true, false,
       false, {}, {Resource}, {1.3f}, 1},
      {"a clan war", Location::ClanWars, GameType::QuickMatch, true, false, true, false, false, {}, {Resource}, {1.3f},
       1},
      {"a raid with a resource", Location::RaidBoss, GameType::RaidBoss, true, false, true, false, false, {Resource},
       {}, {1.3f}, 1.1f},
      {"a raid without", Location::RaidBoss, GameType::RaidBoss, true, false, false, false, false, {}, {}, {}, 1},
      {"a world boss with a resource", Location::WorldBoss, GameType::WorldBoss, true, false, true, false, false,
       {Gold, Resource}, {}, {1.3f, 1.4f}, 1.2f},
      {"a survival floor won", Location::SurvivalTower, GameType::SurvivalTower, true, false, false, false, false,
       {Book, Diamonds, Gold}, {}, {1.3f, 1.4f, 1.5f}, 1.3f},
      {"a survival floor lost", Location::SurvivalTower, GameType::SurvivalTower, false, false, false, false, false,
       {Gold}, {}, {1.3f}, 1.1f},
      {"a special event", Location::SpecialEvent, GameType::QuickMatch, true, false, true, false, false, {},
       {Resource}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fight(c.type, c.newBest, c.resource, c.diamonds);
    Result* result = Make(c.where, c.won);
    ASSERT_NE(result, nullptr);
    Tweens* tweens = result->tweensController.Get();
    // Gives null for an icon the result does not have, so that a missing one fails an assertion
    // instead of being read.
    const auto icon = [&](Icon i) -> Engine::Transform* {
      switch (i) {
        case Gold: return result->itemIconGold ? result->itemIconGold->GetTransform() : nullptr;
        case Diamonds: return result->itemIconDiamonds ? result->itemIconDiamonds->GetTransform() : nullptr;
        case SkillPoints: return result->itemIconSkillPoints ? result->itemIconSkillPoints->GetTransform() : nullptr;
        case Book: return result->itemIconBook ? result->itemIconBook->GetTransform() : nullptr;
        case Resource: return result->itemIconResources ? result->itemIconResources->GetTransform() : nullptr;
      }
      return nullptr;
    };
    // Taken before the sequence is built, because an icon that must not slide is recognised by its
    // unchanged place. The assertion here also covers the reads after the run.
    std::vector<Engine::Vector3> before;
    for (Icon i : c.unmoved) {
      ASSERT_NE(icon(i), nullptr);
      before.push_back(icon(i)->LocalPosition());
    }

    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetUpdate(true);
    // Goes in as the time the awards may start from and comes back, by reference, as the time for
    // whatever follows them.
    float T = 1;
    tweens->InContainerAwards(sequence, c.fast, T);
    EXPECT_FLOAT_EQ(T, c.timeAfter);
    // The 2.5 s reach past the latest whoosh at 1.8 and give the slides time to end, which the
    // position checks below rely on.
    const std::vector<float> heard = WhooshTimes(2.5f);
    // Fatal, because the loop after it indexes the expected times by the heard ones. A whoosh is
    // noticed only when its frame is over, hence the tolerance of one frame.
    ASSERT_EQ(heard.size(), c.whooshes.size());
    for (size_t k = 0; k < heard.size(); ++k) EXPECT_NEAR(heard[k], c.whooshes[k], kFrame + 1e-3) << "whoosh " << k;

    // Decided by the game type and not the location, so the tutorial rows count as story and
    // expect -136 as well.
    const bool story = c.type == GameType::ArenaBattle;
    EXPECT_FLOAT_EQ(tweens->ePosContainerCurrencyIconAward, story ? -136.0f : -80.0f);
    for (Icon i : c.moved) {
      SCOPED_TRACE("icon " + std::to_string(i));
      Engine::Transform* t = icon(i);
      ASSERT_NE(t, nullptr);
      // An arena battle lines its icons up in a column, so x is what tells whether they arrived;
      // for the other origins it is the height.
      if (c.where == Location::ArenaBattle) {
        EXPECT_NEAR(X(t), 350, 1e-3);
      } else {
        EXPECT_NEAR(Y(t), story ? -136 : -80, 1e-3);
      }
      EXPECT_NEAR(S(t), story ? 0.6f : 0.75f, 1e-4);
    }
    // These origins have a resource icon but do not slide it: it must be exactly where it was, at
    // the height of -390 it was set up with.
    for (size_t k = 0; k < c.unmoved.size(); ++k) {
      EXPECT_EQ(icon(c.unmoved[k])->LocalPosition(), before[k]);
      EXPECT_FLOAT_EQ(Y(icon(c.unmoved[k])), -390);
    }
    // The rewards caption belongs to a new best in an arena battle; a replay, or a win of another
    // origin, leaves it hidden.
    const bool caption = c.where == Location::ArenaBattle && c.newBest;
    EXPECT_EQ(tweens->labelTextRewards->GetGameObject()->ActiveSelf(), caption);
    if (caption) {
      EXPECT_FLOAT_EQ(tweens->labelTextRewards->Color().a, 1);
    }
    Drop();
  }
}

TEST_F(GameResultAwards, AStoryVictoryAppendsItsAwardsAfterTheBannerOnGameTime) {
  Fight(GameType::ArenaBattle, true, true, true);
  Result* result = Open(Location::ArenaBattle, true);
  ASSERT_NE(result, nullptr);
  Tweens* tweens = result->tweensController.Get();
  // The entry that Open started has to end first, or its whooshes would mix with those of the
  // entry built again below.
  ASSERT_TRUE(host.RunUntil([&] { return !EntryRuns(); }, 400));
  for (const auto& held : result->usedItemIcons) {
    ASSERT_TRUE(held);
    EXPECT_NEAR(X(held.Get()), 350, 1e-3) << "the framework's entry slid the column in";
  }
  // Built again: the banner's 2.7 s, then the five whooshes together 0.8 s
  // later; on game time, so a half-speed fight hears them twice as late.
  for (const float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    // The stepped frames stay the same length while the game's clock covers half of each, so 2.7 +
    // 0.8 = 3.5 s turns into 3.5 / 0.5 = 7 s.
    Engine::Time::SetTimeScale(scale);
    tweens->InPopup({}, false);
    // Eight seconds leave room for the seven the half-speed pass needs.
    const std::vector<float> heard = WhooshTimes(8);
    ASSERT_EQ(heard.size(), 5u);
    for (float at : heard) EXPECT_NEAR(at, 3.5f / scale, kFrame + 1e-3);
  }
  Close(result);
}

// ---- Raid and world-boss panels -----------------------------------------------------------------

TEST_F(GameResultAwards, TheRaidPanelShrinksTheHealthToWhatIsLeftAndCountsBothFigures) {
  // The health is a fraction and the damage a percentage: 0.625 less 12.5 / 100 leaves 0.5, shown
  // as 50.00%. The last blow takes 0.25 down to exactly 0.
  const struct Case {
    const char* what;
    float hpBefore, damage;
    const char* clanXp;
    float hpRadial;
    const char* hpText;
    const char* damageText;
  } cases[] = {
      {"a hit of an eighth", 0.625f, 12.5f, "100", 0.5f, "50.00%", "12.50%"},
      {"no damage, no clan XP", 0.625f, 0, "0", 0.625f, "62.50%", "0.00%"},
      {"the last blow", 0.25f, 25, "1", 0, "0.00%", "25.00%"},
  };
  // Each row runs once to its end and once cut short, and both runs must arrive at the same final
  // panel.
  for (const bool skip : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (skip ? ", skipped" : ""));
      Fight(GameType::RaidBoss, false, false, false);
      CurrentFight::bossRaidHPPercent = c.hpBefore;
      fight->lastPercentDamageDone = c.damage;
      remote.remote["_GAME_CLAN_XP_FOR_RAID_BOSS_FIGHT"] = c.clanXp;
      Result* result = Open(Location::RaidBoss, true);
      ASSERT_NE(result, nullptr);
      Tweens* tweens = result->tweensController.Get();
      Engine::Transform* panel = tweens->containerBossFightInformations.Get();
      ASSERT_NE(panel, nullptr);
      EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
      if (skip) {
        // Some frames run first, so that the skip lands inside the entry and not before it has
        // begun.
        StepSeconds(0.3);
        tweens->SkipInPopup();
      }
      // The clan XP is set as text. At 0 the XP sprite and its label must stay invisible through
      // the whole entry.
      const bool xp = std::string(c.clanXp) != "0";
      // The highest XP alpha and the lowest health fill are gathered while the entry runs, as end
      // values would miss an XP label that has faded again or a radial that dipped too far and
      // came back. The predicate of the wait does the sampling, so the poll that ends it is
      // sampled too.
      float xpSeen = 0;
      float hpLowest = 1;
      ASSERT_TRUE(host.RunUntil(
          [&] {
            xpSeen = std::max({xpSeen, tweens->spriteXp->Alpha(), tweens->labelXpFromRaidBoss->Color().a});
            hpLowest = std::min(hpLowest, tweens->spriteRadialHpLeft->FillAmount());
            return !EntryRuns();
          },
          400));
      EXPECT_NEAR(panel->LocalPosition().y, -40, 1e-3);
      EXPECT_NEAR(S(panel), 1, 1e-4);
      // This radial stays at the old health while the other shrinks, so the gap between them is
      // the damage: 0.625 against 0.5 shows the eighth.
      EXPECT_NEAR(tweens->spriteRadialDmgDone->FillAmount(), c.hpBefore, 1e-4) << "the health before the fight";
      EXPECT_NEAR(tweens->spriteRadialHpLeft->FillAmount(), c.hpRadial, 1e-4);
      EXPECT_GE(hpLowest, c.hpRadial - 1e-4) << "never below what is left";
      EXPECT_EQ(Text(tweens->labelHpLeft), c.hpText);
      EXPECT_EQ(Text(tweens->labelDmgDone), c.damageText);
      for (const Label* l : {tweens->labelTextDmgDone.Get(), tweens->labelTextHpLeft.Get(), tweens->labelDmgDone.Get(),
                             tweens->labelHpLeft.Get()})
        EXPECT_FLOAT_EQ(l->Color().a, 1);
      EXPECT_FLOAT_EQ(tweens->spriteRadialDecoration->Alpha(), 1);
      EXPECT_FLOAT_EQ(xpSeen, xp ? 1.0f : 0.0f);
      Close(result);
    }
  }
}

TEST_F(GameResultAwards, TheWorldBossDamageCountsUpInTheKiloForm) {
  for (const bool fast : {false, true}) {
    SCOPED_TRACE(fast ? "fast" : "normal");
    Fight(GameType::WorldBoss, false, false, false);
    // The count ends as 25k but passes through values under 10,000 that are written out with a
    // comma, so one run meets both forms.
    fight->worldBossDamageDealt = 25000;
    Result* result = Make(Location::WorldBoss, true);
    ASSERT_NE(result, nullptr);
    Tweens* tweens = result->tweensController.Get();
    Engine::Transform* panel = tweens->containerWorldBossDmgDone.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf()) << "the template keeps it hidden";
    // Called by hand because the sequence below is built without the entry around it; this step is
    // what makes the panel visible.
    tweens->SeqInStartedWorldBossDmgDone();
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());

    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetUpdate(true);
    float T = 0;
    tweens->InContainerWorldBoss(sequence, fast, T);
    // Both fades, the count joined to the second one.
    const float fade = fast ? 0.3f : 0.4f;
    // The count starts when the first fade is over: normally at 0.4, ending at 0.4 + 0.8 = 1.2,
    // and when fast at 0.3, ending at 0.9.
    const float count = fast ? 0.6f : 0.8f;
    // The -1 means not seen yet, so only the first matching frame is kept, and a moment that never
    // comes fails its comparison.
    float started = -1, ended = -1;
    std::string halfway;
    for (float t = kFrame; t < 2.5f; t += kFrame) {
      host.Step();
      const std::string text = Text(tweens->labelWorldBossDmgDone);
      if (started < 0 && !text.empty()) started = t;
      // Takes the first text at or after the middle of the count, which is 0.8 s normally and 0.6
      // s when fast.
      if (halfway.empty() && t >= fade + count / 2) halfway = text;
      if (ended < 0 && text == "25k") ended = t;
    }
    // The label is still empty during the first fade; its first figure is expected one frame after
    // that fade ends.
    EXPECT_NEAR(started, fade + kFrame, kFrame + 1e-3);
    EXPECT_NEAR(ended, fade + count, kFrame + 1e-3);
    // InQuad: about a quarter of the way at half the time, below 10,000 in "#,0".
    EXPECT_EQ(halfway.size(), 5u) << halfway;
    // A quarter of 25,000 is 6,250: five characters with the comma at index 1. The sample can come
    // a frame late, which still leaves the figure well under 10,000.
    EXPECT_EQ(halfway.find(','), 1u) << halfway;
    EXPECT_FLOAT_EQ(tweens->labelTextWorldBossDmgDone->Color().a, 1);
    EXPECT_FLOAT_EQ(tweens->labelWorldBossDmgDone->Color().a, 1);
    EXPECT_FLOAT_EQ(T, 0) << "no whoosh waits on it";
    Drop();
  }
}

}  // namespace
}  // namespace Quenthal
