// The league result's motion on a small screen: which ring colour and
// particle sets each result branch leaves, the rank meter's count and ring
// fill, where the record boxes put their badges, how the boxes come in and
// only a new record raises its mark, and how long the way out lasts after
// the tap.

#include "screens/league/PVPChangeTierPopupTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "config/NeighbourSlot.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/FontRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/UIAtlases.h"
#include "net/server/PlayerProfile.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using Screen = PVPChangeTierPopupController;
using Motion = PVPChangeTierPopupTweens;
using Result = Screen::LeagueResult;
using Direction = ScreenTweens::EnumTweenDirection;
using Engine::Color;

// Ring colour of tier n: red n/10, so each tier's colour is told apart.
Color RingOf(int32_t tier) { return Color(tier / 10.0f, 0.5f, 0.25f, 1); }

// Builds by hand the tree of parts that the motion moves, with the screen and the motion on one
// root. A test writes the outcome into the screen with Decide, plays the entrance with Enter, lets
// time pass with StepSeconds and then reads the parts. No template is loaded here, so a field that
// the motion comes to need must also be filled in SetUp.
class PVPChangeTierTweensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a core that
    // did not start.
    ASSERT_TRUE(core.Started());
    // The waits in the tests are cut close to the moments they check, so the frame length matters:
    // at 0.02 s a wait of 0.1 s is five frames, enough to cross a moment that lies 0.06 s ahead.
    core.Host().SetFrameTime(0.02f);
    // The badges take their pictures from the league atlas by name.
    RegisterUIAtlases();
    root = Engine::GameObject::Create("ChangeTier");
    screen = root->AddComponent<Screen>();
    motion = root->AddComponent<Motion>();
    // Joined by hand, as no template fills the field. Through it the motion reaches the result,
    // tier and record fields that Decide writes on the screen.
    motion->pvpChangeTierPopupController = screen;
    Transform* t = root->GetTransform();
    motion->spriteLeagueBadge = Part<Engine::Sprite>("Badge", t);
    motion->spriteRelegationLeagueBadge = Part<Engine::Sprite>("BadgeBelow", t);
    // Both badges start on "badge1", a picture none of the branch cases expects at the end, so the
    // right one there shows that the motion set it. Without the atlas SetUp carries on, and the
    // branch test asserts the atlas for itself.
    if (auto atlas = Engine::SpriteCollection::Get("League"))
      for (auto* badge : {motion->spriteLeagueBadge.Get(), motion->spriteRelegationLeagueBadge.Get()})
        badge->SetSprite(atlas, "badge1");
    motion->tContainerRingGlow = Engine::GameObject::Create("Ring", t)->GetTransform();
    motion->spriteRingGlowLeft = Part<Engine::Sprite>("GlowLeft", motion->tContainerRingGlow.Get());
    motion->spriteRingGlowRight = Part<Engine::Sprite>("GlowRight", motion->tContainerRingGlow.Get());
    motion->tContainerRankMeter = Engine::GameObject::Create("Meter", t)->GetTransform();
    motion->spriteRadialPositionProgress = Part<Engine::RadialFillSprite>("Progress", motion->tContainerRankMeter.Get());
    motion->labelCurrentPosition = Part<Motion::Label>("Position", motion->tContainerRankMeter.Get());
    motion->labelPlayersInLeague = Part<Motion::Label>("Players", motion->tContainerRankMeter.Get());
    motion->labelTextPosition = Part<Motion::Label>("Caption", motion->tContainerRankMeter.Get());
    motion->spriteSeparator = Part<Engine::Sprite>("Separator", t);
    // The parts of a record box hang under the box's own transform, so local positions such as the
    // badge's x of -56 are measured from the box, not from the screen.
    Transform* best = Engine::GameObject::Create("BestBox", t)->GetTransform();
    motion->tContainerHighestPosition = best;
    motion->spriteHighestPositionBackground = Part<Engine::SlicedSprite>("BestBack", best);
    motion->labelHighestPositionTitle = Part<Motion::Label>("BestTitle", best);
    motion->labelHighestPositionNewBest = Part<Motion::Label>("BestMark", best);
    motion->spriteHighestPositionLeagueBadge = Part<Engine::Sprite>("BestBadge", best);
    motion->labelHighestPosition = Part<Motion::Label>("Best", best);
    motion->labelHighestPositionOrdinalIndicator = Part<Motion::Label>("Suffix", best);
    motion->psHighestPositionNewBestExplodeGlow = Effect("BestGlow", best);
    motion->psHighestPositionNewBestExplodeSparks1 = Effect("BestSparks1", best);
    motion->psHighestPositionNewBestExplodeSparks2 = Effect("BestSparks2", best);
    Transform* wins = Engine::GameObject::Create("WinsBox", t)->GetTransform();
    motion->tContianerMostWins = wins;
    motion->spriteMostWinsBackground = Part<Engine::SlicedSprite>("WinsBack", wins);
    motion->labelMostWinsTitle = Part<Motion::Label>("WinsTitle", wins);
    motion->labelMostWinsNewBest = Part<Motion::Label>("WinsMark", wins);
    motion->spriteMostWinsLeagueBadge = Part<Engine::Sprite>("WinsBadge", wins);
    motion->labelMostWins = Part<Motion::Label>("Wins", wins);
    motion->psMostWinsNewBestExplodeGlow = Effect("WinsGlow", wins);
    motion->psMostWinsNewBestExplodeSparks1 = Effect("WinsSparks1", wins);
    motion->psMostWinsNewBestExplodeSparks2 = Effect("WinsSparks2", wins);
    motion->labelTapToContinue = Engine::GameObject::Create("Tap", t)->GetTransform();
    // The index counts from 0 and the object names from 1: index 2 holds tier 3 and its effects
    // are called "Idle3" and "Promotion3".
    for (size_t n = 0; n < Motion::Tiers; ++n) {
      for (auto& e : motion->psTierIdle[n]) e = Effect("Idle" + std::to_string(n + 1), t);
      // A promotion set belongs to the tier above the one being left, and no tier lies below tier
      // 1, so index 0 stays unset. A promotion out of tier 1 uses index 1.
      if (n > 0)
        for (auto& e : motion->psTierPromotion[n]) e = Effect("Promotion" + std::to_string(n + 1), t);
    }
    // The colours are separate fields, so their addresses are gathered in tier order to be filled
    // by index. The order and the number of entries must match the tiers, as the loop below runs
    // to Motion::Tiers.
    Color* rings[] = {&motion->colorTier1RingGlow, &motion->colorTier2RingGlow, &motion->colorTier3RingGlow,
                      &motion->colorTier4RingGlow, &motion->colorTier5RingGlow, &motion->colorTier6RingGlow,
                      &motion->colorTier7RingGlow};
    // Tier n goes to entry n - 1: tier 1 gets red 0.1 and tier 7 red 0.7, so a wrong tier shows in
    // the red channel alone.
    for (int32_t n = 1; n <= Motion::Tiers; ++n) *rings[n - 1] = RingOf(n);
    motion->colorUiPromotion = Color(0, 1, 0, 1);
    motion->colorUiRelegation = Color(1, 0, 0, 1);
    motion->colorUiStay = Color(1, 1, 1, 1);
  }
  // Destroys the tree and steps the host once more before the shared state goes. The UI input
  // switch, the stored preferences and the run-wide state outlive a single test, so they are put
  // back here and not left to the next SetUp.
  void TearDown() override {
    Engine::Object::Destroy(root);
    core.Host().Step();
    SharedManager::EnableUiInput();
    Engine::PlayerPrefs::DeleteAll();
    Engine::RunWideState::Reset();
  }
  using Transform = Engine::Transform;
  // Makes a named child under the parent and returns the component added to it. The object belongs
  // to the tree and goes with the root, so the pointer must not be used after TearDown. For a
  // label the text mesh is added first, with a font, so that it is there when the label arrives.
  template <class T>
  T* Part(const char* name, Transform* parent) {
    auto* object = Engine::GameObject::Create(name, parent);
    // A label writes through the text mesh beside it.
    if constexpr (std::is_same_v<T, Motion::Label>)
      object->AddComponent<Engine::TextMesh>()->SetFont(Engine::FontRegistry::Default());
    return object->AddComponent<T>();
  }
  // A stopped system that does not start on waking can only be playing later because something
  // started it. Looping matters too: an effect that ran out by itself would look stopped after the
  // long waits, and the way out is checked by its loop being switched off.
  Motion::Effect Effect(const std::string& name, Transform* parent) {
    auto* p = Part<Engine::ParticleSystem>(name.c_str(), parent);
    p->SetLoop(true);
    p->SetPlayOnAwake(false);
    p->Stop();
    return p;
  }
  // The decision as the controller leaves it for a period ended in `league`.
  void Decide(Result result, int32_t league, int32_t tier, bool tierChange) {
    screen->currentLeagueResult = result;
    screen->currentLeague = league;
    screen->currentLeagueTier = tier;
    // The tier flag follows the result, so tierChange has an effect only with a promotion or a
    // relegation. With Stay both flags end false whatever is passed.
    screen->promotionTierChange = result == Result::Promotion && tierChange;
    screen->relegationTierChange = result == Result::Relegation && tierChange;
    screen->currentPosition = 3;
    screen->playersInLeague = 50;
    // Matches the position and group size above: third of fifty gives 1 - 2/50 = 0.96.
    screen->leagueProgress = 0.96f;
    screen->currentHighestPosition = 3;
    screen->currentMostWins = 10;
  }
  // PrepareScreen has to come first, as it sets the starting poses and picks the tier's colours
  // and effect sets that the entrance then uses. The callback counts its runs, so a test can tell
  // an entrance that never ended from one that ended twice.
  void Enter() {
    motion->PrepareScreen();
    motion->TweenPopup(Direction::In, Motion::Callback([this] { ++entered; }));
  }
  void StepSeconds(double s) { core.Host().StepSeconds(s); }
  // Not the opposite of NonePlaying: a set that is partly playing fails both. Relegation leaves
  // such a set, with the shines on and the ripples off, so that case checks its effects one by
  // one.
  static bool AllPlaying(const Motion::IdleSet& set) {
    for (const auto& e : set)
      if (!e.Get()->IsPlaying()) return false;
    return true;
  }
  static bool NonePlaying(const Motion::IdleSet& set) {
    for (const auto& e : set)
      if (e.Get()->IsPlaying()) return false;
    return true;
  }
  // Leaves the alpha out, so a tier's colour can be checked at whatever point of its pulse or fade
  // the ring stands.
  static void ExpectRgb(Color got, Color want) {
    EXPECT_FLOAT_EQ(got.r, want.r);
    EXPECT_FLOAT_EQ(got.g, want.g);
    EXPECT_FLOAT_EQ(got.b, want.b);
  }
  std::string Text(const Engine::Handle<Motion::Label>& l) { return l.Get()->labelController.nonLocalizedText; }

  // Declared first, so the core is built before the other members and destroyed after them.
  Testing::ShippedCoreHost core;
  Engine::GameObject* root = nullptr;
  Screen* screen = nullptr;
  Motion* motion = nullptr;
  int entered = 0;
  std::vector<std::string> sounds;
  // Appends the name of a clip played through this neighbour call to the list, which is how the
  // tests hear the screen. It stands after the list because members are destroyed in reverse
  // order, so the hook goes before the vector it writes to.
  NeighbourEntry<void(const std::string&)> played{SharedManagerNeighbours::PlayOneShot,
                                                  [this](const std::string& clip) { sounds.push_back(clip); }};
};

TEST_F(PVPChangeTierTweensTest, EachResultBranchLeavesItsRingColourParticlesBadgeAndSound) {
  struct Case {
    const char* name;
    Result result;
    int32_t league, tier;
    bool tierChange;
    int32_t ringTier;      // the ring's colour once the branch is over
    int32_t playingTier;   // the idle set left playing (in full, or only its shines)
    bool onlyShines;
    const char* sound;
    const char* badge;  // the picture the badge in view shows at the end
  };
  // Leagues count from 0, tiers and badge pictures from 1, so the badge is the final league plus
  // one: up from league 0 to 1 shows "badge2", down from 14 to 13 shows "badge14", and staying in
  // 4 shows "badge5".
  const Case cases[] = {
      {"promotion out of tier 1", Result::Promotion, 0, 1, true, 2, 2, false, "Promotion", "badge2"},
      {"relegation out of tier 7", Result::Relegation, 14, 7, true, 6, 6, true, "Relegation", "badge14"},
      {"promotion inside tier 3", Result::Promotion, 3, 3, false, 3, 3, false, "Promotion", "badge5"},
      {"stay", Result::Stay, 4, 3, false, 3, 3, false, "Stay", "badge5"},
  };
  ASSERT_NE(Engine::SpriteCollection::Get("League"), nullptr) << "the badges need their atlas";
  // The waits in these tests are worked out from this time, called T in the notes; with another
  // value they would check the wrong moments.
  ASSERT_FLOAT_EQ(motion->basicTweenTime, 0.4f);
  // The cases run on one tree, so a case also shows that PrepareScreen undoes the one before:
  // relegation leaves the main badge faded and at 0.6, and the promotion after it needs it back at
  // full size.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Idle effects left by the previous case would spoil the checks for stopped sets. The
    // promotion sets need no such reset, as the two promotions use different ones, index 1 and
    // index 3.
    for (auto& set : motion->psTierIdle)
      for (auto& e : set) e.Get()->Stop();
    sounds.clear();
    entered = 0;
    Decide(c.result, c.league, c.tier, c.tierChange);
    Enter();
    // Before any time has passed the ring still wears the tier being left: red 0.1 for the first
    // case, which ends on 0.2.
    ExpectRgb(motion->spriteRingGlowLeft.Get()->GetColor(), RingOf(c.tier));
    // Longer than the whole entrance; the exact length does not matter here, as the end state is
    // what is read.
    StepSeconds(12);
    EXPECT_EQ(entered, 1) << "the tap label is in and the action ran";
    ExpectRgb(motion->spriteRingGlowLeft.Get()->GetColor(), RingOf(c.ringTier));
    ExpectRgb(motion->spriteRingGlowRight.Get()->GetColor(), RingOf(c.ringTier));
    const auto& kept = motion->psTierIdle[static_cast<size_t>(c.playingTier - 1)];
    if (c.onlyShines) {
      EXPECT_TRUE(kept[Motion::ShineBelow].Get()->IsPlaying());
      EXPECT_TRUE(kept[Motion::ShineAbove].Get()->IsPlaying());
      EXPECT_FALSE(kept[Motion::RipplesBelow].Get()->IsPlaying());
    } else {
      EXPECT_TRUE(AllPlaying(kept));
    }
    // With a change of tier the set of the tier left behind must be off. Without one, the
    // neighbour above must not have been started by mistake; the bound keeps tier 7, which has
    // none above, from reading past the array.
    if (c.playingTier != c.tier) {
      EXPECT_TRUE(NonePlaying(motion->psTierIdle[static_cast<size_t>(c.tier - 1)])) << "the left tier's set stops";
    } else if (c.tier < Motion::Tiers) {
      EXPECT_TRUE(NonePlaying(motion->psTierIdle[static_cast<size_t>(c.tier)])) << "the next tier's set stays off";
    }
    if (c.result == Result::Promotion) {
      // No minus one here on purpose: the tier counts from 1, so as an index it points at the next
      // tier. A promotion inside tier 3 plays the glows of tier 4 as well, although the tier
      // stays. A promotion case from tier 7 would run past the array.
      const auto& glows = motion->psTierPromotion[static_cast<size_t>(c.tier)];
      EXPECT_TRUE(glows[Motion::InsideRays].Get()->IsPlaying()) << "the next tier's promotion glows";
      EXPECT_TRUE(glows[Motion::ExplodeSparks].Get()->IsPlaying());
      EXPECT_FALSE(glows[Motion::GlowTop].Get()->IsPlaying()) << "stopped at the badge switch";
    }
    // The swap shows in which badge is left in view and what it shows.
    const bool down = c.result == Result::Relegation;
    // A relegation swaps badges: the main one fades out while shrinking to 0.6 and the second one
    // is left standing. The other results keep the main badge and change its picture if needed.
    EXPECT_FLOAT_EQ(motion->spriteLeagueBadge.Get()->Alpha(), down ? 0.0f : 1.0f);
    EXPECT_TRUE(motion->spriteRelegationLeagueBadge.Get()->GetGameObject()->ActiveSelf() == down);
    EXPECT_FLOAT_EQ(motion->spriteLeagueBadge.Get()->GetTransform()->LocalScale().x, down ? 0.6f : 1.0f);
    const auto& shown = down ? motion->spriteRelegationLeagueBadge : motion->spriteLeagueBadge;
    EXPECT_EQ(shown.Get()->SpriteName(), c.badge);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), c.sound), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "CounterReady"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Pulse"), sounds.end());
    // Kill returns how many tweens it ended, so a count above 0 proves the pulse was alive. It
    // also ends the pulse before the next case starts its own.
    EXPECT_TRUE(Engine::Tweens::Kill(Motion::LoopedRingEffectId) > 0) << "the ring still pulses";
  }
}

TEST_F(PVPChangeTierTweensTest, TheTopTierHasNoNextColourAndItsLeagueNeverPromotes) {
  Decide(Result::Stay, 14, 7, false);
  motion->PrepareScreen();
  // With no tier above 7 the next colour stays fully clear, while the previous one is still found:
  // tier 6, red 0.6.
  EXPECT_EQ(motion->colorTierNextRingGlow, Color(0, 0, 0, 0));
  ExpectRgb(motion->colorTierPreviousRingGlow, RingOf(6));
  EXPECT_EQ(motion->psTierNextIdle[0].Get(), motion->psTierIdle[6][0].Get()) << "tier 7 keeps its own set";
  EXPECT_EQ(motion->psTierNextPromotion[0].Get(), motion->psTierPromotion[6][0].Get());

  // The stored league is the one the period ended in, the profile holds the new one. Fourteen is
  // the last of the fifteen leagues counted from 0, so a step to 15 is not taken as a promotion,
  // even though the number rose.
  VARNSaveLoadManager::Instance().SetInt(Screen::LastTierKey, 14);
  OPLUX::PlayerProfile::SetLeague(15);
  screen->SetupLeagueInformations(1, 20, 5);
  EXPECT_EQ(screen->currentLeagueResult, Result::Stay);
}

TEST_F(PVPChangeTierTweensTest, TheRankMeterCountsToThePositionInOnePointTwoSecondsAndFillsTheRing) {
  VARNSaveLoadManager::Instance().SetInt(Screen::LastTierKey, 5);
  OPLUX::PlayerProfile::SetLeague(5);
  screen->SetupLeagueInformations(7, 120, 4);
  // Seventh of 120 gives 1 - 6/120 = 0.95, the share of the ring to be filled. A first place would
  // fill it whole.
  ASSERT_FLOAT_EQ(screen->leagueProgress, 0.95f);
  Enter();
  EXPECT_EQ(Text(motion->labelCurrentPosition), "0");
  EXPECT_EQ(Text(motion->labelPlayersInLeague), "/120");
  // The meter's step starts at 0.2 s; the count runs from T to 4T after it.
  StepSeconds(0.58);
  // With T at 0.4 the count runs from 0.2 + 0.4 = 0.6 s to 0.2 + 1.6 = 1.8 s. At 0.58 s it has not
  // begun.
  EXPECT_EQ(Text(motion->labelCurrentPosition), "0");
  EXPECT_FLOAT_EQ(motion->spriteRadialPositionProgress.Get()->FillAmount(), 0);
  // Now at 1.18 s, close to the middle of the count. Only loose bounds are checked, so the test
  // does not depend on the easing.
  StepSeconds(0.6);
  const int halfway = std::stoi(Text(motion->labelCurrentPosition));
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 7);
  const float fill = motion->spriteRadialPositionProgress.Get()->FillAmount();
  EXPECT_GT(fill, 0);
  EXPECT_LT(fill, 0.95f);
  // Brings the time to 1.84 s, just past the end at 1.8 s, where both the number and the ring must
  // have reached their targets.
  StepSeconds(0.66);
  EXPECT_EQ(Text(motion->labelCurrentPosition), "7");
  EXPECT_NEAR(motion->spriteRadialPositionProgress.Get()->FillAmount(), 0.95f, 1e-5f);
}

TEST_F(PVPChangeTierTweensTest, RecordBadgesStandLeftOfTheirValuesByDigitCount) {
  Decide(Result::Stay, 4, 3, false);
  screen->currentHighestPosition = 100;
  screen->currentMostWins = 5;
  motion->PrepareScreen();
  // PrepareScreen takes the digit count from the values: 100 has three digits and 5 has one, so
  // the two badges stand at different distances.
  EXPECT_FLOAT_EQ(motion->spriteHighestPositionLeagueBadge.Get()->GetTransform()->LocalPosition().x, -56);
  EXPECT_FLOAT_EQ(motion->labelHighestPositionOrdinalIndicator.Get()->GetTransform()->LocalPosition().x, 36);
  EXPECT_FLOAT_EQ(motion->spriteMostWinsLeagueBadge.Get()->GetTransform()->LocalPosition().x, -36);
  struct Case {
    int32_t length;
    float badge, suffix;
  };
  // From one to four digits a further digit moves the badge 10 to the left and the suffix 10 to
  // the right: badge -26 - 10n, suffix 6 + 10n. A length of 0 falls to the same place as four.
  for (const Case& c : {Case{1, -36, 16}, Case{2, -46, 26}, Case{3, -56, 36}, Case{4, -66, 46}, Case{0, -66, 46}}) {
    SCOPED_TRACE(c.length);
    motion->SetHighestWinsBadgePosition(c.length);
    motion->SetMostWinsBadgePosition(c.length);
    EXPECT_FLOAT_EQ(motion->spriteHighestPositionLeagueBadge.Get()->GetTransform()->LocalPosition().x, c.badge);
    EXPECT_FLOAT_EQ(motion->labelHighestPositionOrdinalIndicator.Get()->GetTransform()->LocalPosition().x, c.suffix);
    EXPECT_FLOAT_EQ(motion->spriteMostWinsLeagueBadge.Get()->GetTransform()->LocalPosition().x, c.badge);
  }
}

TEST_F(PVPChangeTierTweensTest, TheRecordBoxesComeInAndOnlyANewRecordRaisesItsMarkWithItsSparks) {
  Decide(Result::Stay, 4, 3, false);
  // Decide leaves the record flags alone, so a test sets them itself, before Enter.
  screen->isNewRecordHighestPosition = true;
  screen->isNewRecordMostWins = false;
  Enter();
  auto* best = motion->labelHighestPositionNewBest.Get();
  auto* wins = motion->labelMostWinsNewBest.Get();
  EXPECT_FALSE(best->GetGameObject()->ActiveSelf());
  // The mark waits hidden at 50 and ends at 70, so the rise is 20.
  EXPECT_FLOAT_EQ(best->GetTransform()->LocalPosition().y, 50);
  EXPECT_FLOAT_EQ(motion->spriteSeparator->GetTransform()->LocalScale().y, 0);
  EXPECT_FLOAT_EQ(motion->spriteHighestPositionBackground->GetTransform()->LocalScale().x, 0.3f);
  EXPECT_FLOAT_EQ(motion->spriteHighestPositionBackground->Alpha(), 0);
  EXPECT_EQ(motion->labelMostWinsTitle->Color(), Color::black().WithAlpha(0));

  // The best-position box checks its record T after it starts, 0.4 s into the entrance.
  StepSeconds(0.78);
  EXPECT_FALSE(best->GetGameObject()->ActiveSelf());
  // The check falls at 0.4 + 0.4 = 0.8 s. The two waits end at 0.78 s and 0.88 s, on either side
  // of it, so both an early and a late mark would fail.
  StepSeconds(0.1);
  EXPECT_TRUE(best->GetGameObject()->ActiveSelf());
  for (const auto* e : {&motion->psHighestPositionNewBestExplodeGlow, &motion->psHighestPositionNewBestExplodeSparks1,
                        &motion->psHighestPositionNewBestExplodeSparks2})
    EXPECT_TRUE(e->Get()->IsPlaying());
  StepSeconds(2.4);
  EXPECT_FLOAT_EQ(best->Color().a, 1);
  EXPECT_FLOAT_EQ(best->GetTransform()->LocalPosition().y, 70);
  EXPECT_FALSE(wins->GetGameObject()->ActiveSelf()) << "no most-wins record this period";
  EXPECT_FALSE(motion->psMostWinsNewBestExplodeSparks1->IsPlaying());
  // One sound for the one record: the most-wins box comes in silently.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "NewBest"), 1);
  EXPECT_FLOAT_EQ(motion->spriteSeparator->GetTransform()->LocalScale().y, 1);
  for (auto* back : {motion->spriteHighestPositionBackground.Get(), motion->spriteMostWinsBackground.Get()}) {
    EXPECT_FLOAT_EQ(back->GetTransform()->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(back->Alpha(), 1);
  }
  EXPECT_EQ(motion->labelMostWinsTitle->Color(), Color::black());

  // The entrance has to be over before the way out is asked for, which the count of its callback
  // confirms.
  StepSeconds(10);
  ASSERT_EQ(entered, 1);
  // An empty callback is allowed on the way out.
  motion->TweenPopup(Direction::Out, {});
  StepSeconds(1);
  EXPECT_FLOAT_EQ(best->Color().a, 0);
  // The way out fades the mark that was raised but must not switch on the one that never was.
  EXPECT_FALSE(wins->GetGameObject()->ActiveSelf());
  // The way out is not the entrance played backwards: the box shrinks to 0.7 as it leaves.
  EXPECT_FLOAT_EQ(motion->tContianerMostWins->LocalScale().x, 0.7f);
  EXPECT_FLOAT_EQ(motion->spriteSeparator->GetTransform()->LocalScale().y, 0);
  EXPECT_FLOAT_EQ(motion->spriteMostWinsBackground->Alpha(), 0);
}

TEST_F(PVPChangeTierTweensTest, TheWayOutEndsPointEightSecondsAfterTheTapAndStopsTheEffects) {
  Decide(Result::Promotion, 2, 2, true);
  Enter();
  StepSeconds(12);
  ASSERT_EQ(entered, 1);
  int left = 0;
  motion->TweenPopup(Direction::Out, Motion::Callback([&left] { ++left; }));
  // Asked straight after the call, with no frame between, so the pulse must have been ended inside
  // TweenPopup itself.
  EXPECT_EQ(Engine::Tweens::Kill(Motion::LoopedRingEffectId), 0) << "the ring stops at the tap";
  // A promotion out of tier 2 leaves tier 3 playing, which is index 2. With looping off and the
  // speed at 6, the particles already out run down fast instead of being cut off.
  EXPECT_FALSE(motion->psTierIdle[2][0].Get()->Loop()) << "the new tier's set fades out quickly";
  EXPECT_FLOAT_EQ(motion->psTierIdle[2][0].Get()->SimulationSpeed(), 6);
  // The two waits end at 0.74 s and 0.84 s, on either side of the 0.8 s at which the callback is
  // due.
  StepSeconds(0.74);
  EXPECT_EQ(left, 0);
  StepSeconds(0.1);
  EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace Quenthal
