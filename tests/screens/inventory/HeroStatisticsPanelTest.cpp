// The hero statistics panel as the game builds it: rows that count to the
// hero's values (raised to the party's best while the hero is boosted, in
// green, except on the hero selection), the boost tooltip button, the value
// texts, the icon bump on a repeated value, and the unfold and fold with
// their timings and their refusal of taps mid-way.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/ItemStats.h"
#include "combat/records/MenuHero.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/HeroStatisticsContent.h"
#include "game/content/TooltipPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/UIHeroStatisticSingle.h"
#include "screens/inventory/UIHeroStatisticsController.h"
#include "state/SharedManager.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using Panel = UIHeroStatisticsController;
using Row = UIHeroStatisticSingle;
using Mode = Panel::DisplayMode;
using Color = Engine::Color;

constexpr EnumClass kHero = EnumClass::WeaponShield;
// Small frames keep the measured times fine: a change is seen at most one step late, against fades
// and resizes that last tenths of a second.
constexpr float kFrame = 0.005f;
const Color kMainColour = Color::FromBytes(210, 240, 255, 255);
const Color kExtraColour = Color::FromBytes(243, 234, 255, 255);

class HeroStatisticsPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    core.Host().SetFrameTime(kFrame);
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    for (size_t i = 0; i < party.size(); ++i) {
      party[i] = TestSupport::FakeMenuHero::Make(kHero);
      shared->PlayerUI[i] = MenuHeroView(party[i]);
    }
    RegisterUIAtlases();
    RegisterTooltipTemplates();
    // Comes last because it writes through the party pointers filled above and steps the started
    // host.
    Rebuild();
  }
  // A new panel on a new screen object, as a case of a table starts; the
  // party's values back to 0.
  void Rebuild() {
    // Tweens go before the screen they animate, so that none left from the previous case runs on
    // destroyed rows.
    Engine::Tweens::KillAll();
    if (screen) Engine::GameObject::Destroy(screen);
    for (auto* hero : party) hero->averageDamage = hero->maxHP = 0;
    screen = Engine::GameObject::Create("Screen");
    panel = BuildHeroStatisticsPanel(*screen);
    ASSERT_NE(panel, nullptr);
    // Puts the panel into its minified state, from which the cases start. The step after it lets
    // the new objects settle before a case touches them.
    panel->PrepareDefaultDisplayMode();
    core.Host().Step();
  }
  void TearDown() override {
    Engine::Tweens::KillAll();
    Engine::RunWideState::Reset();
  }

  // Clears the ignore flag along with setting the count, so a value left by an earlier row of a
  // table cannot interfere. Call it before SetCharacterBoost, which takes the count over into the
  // panel.
  static void SetBoostedFights(int32_t fights) {
    CharacterInfo& hero = CharactersManager::GetCharacterInfo(kHero);
    hero.ignoreGamesWithBoost = false;
    hero.gamesWithBoost = fights;
  }
  // The two bests sit on different heroes, so the panel has to search the party for each statistic
  // separately. Call it after Rebuild, which sets these values back to 0.
  void SetPartyBest(float damage, float hp) {
    party[1]->averageDamage = damage;
    party[2]->maxHP = hp;
  }
  static std::string Text(const Row* row) { return row->labelStatisticValue->labelController.nonLocalizedText; }
  // Leaves alpha out, as rows fade independently of their colour. The tolerance is smaller than
  // one byte step, 1/255 or about 0.004, so neighbouring byte colours still differ.
  static bool SameRgb(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
  }
  // The flag behind the icon stands for the whole row when fades are timed.
  static float Alpha(const Row* row) { return row->spriteIconBackground->GetColor().a; }
  float Outer() const { return panel->spriteBackground->Dimensions().y; }
  float Inner() const { return panel->spriteBackgroundInside->Dimensions().y; }
  void Seconds(double s) { core.Host().StepSeconds(s); }
  bool BoostButtonShown() const { return panel->buttonTooltiCharactersBoost->GetGameObject()->ActiveSelf(); }

  Testing::ShippedCoreHost core;
  SharedManager* shared = nullptr;
  std::array<TestSupport::FakeMenuHero*, 3> party{};
  // Rebuild replaces both the screen and the panel, so row pointers taken before it must not be
  // used afterwards.
  Engine::GameObject* screen = nullptr;
  Panel* panel = nullptr;
};

TEST_F(HeroStatisticsPanel, BoostedMainRowsCountToThePartysBestInGreenOutsideTheHeroSelection) {
  // The party's best is 300 damage and 900 health. A value below it is raised and turns green; 350
  // or 1,200 already beats it and stays as it is in the main colour. One remaining fight still
  // counts as boosted, zero does not, and the hero selection ignores the boost.
  const struct {
    const char* name;
    bool onSelection;
    int32_t fights;
    float damage, hp;
    const char *damageText, *hpText;
    bool damageGreen, hpGreen;
  } cases[] = {
      {"boosted, below the best", false, 2, 150, 500, "300", "900", true, true},
      {"boosted, above the best damage", false, 2, 350, 500, "350", "900", false, true},
      {"boosted, one fight left", false, 1, 150, 1200, "300", "1,200", true, false},
      {"no boost left", false, 0, 150, 500, "150", "500", false, false},
      {"hero selection", true, 2, 150, 500, "150", "500", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rebuild();
    SetPartyBest(300, 900);
    SetBoostedFights(c.fights);
    // The selection flag and the boost are set before the values, because a row decides on raising
    // and colour when its value is written.
    panel->isOnCharactersSelection = c.onSelection;
    panel->SetCharacterBoost(kHero);
    panel->statDamage->SetStatisticValue(c.damage, false, false);
    panel->statHp->SetStatisticValue(c.hp, false, false);
    panel->statLifeSteal->SetStatisticValue(4, true, false);
    // A tenth of the half-second count: the text must have left 0 without having reached its
    // target.
    Seconds(0.05);
    const std::string midway = Text(panel->statDamage.Get());
    EXPECT_NE(midway, "0");
    EXPECT_NE(midway, c.damageText) << "the value counts up over half a second";
    // Together with the 0.05 s above this passes the half second, so the final texts stand.
    Seconds(0.6);
    EXPECT_EQ(Text(panel->statDamage.Get()), c.damageText);
    EXPECT_EQ(Text(panel->statHp.Get()), c.hpText);
    EXPECT_EQ(Text(panel->statLifeSteal.Get()), "4%") << "percentage rows are never raised";
    EXPECT_TRUE(SameRgb(panel->statDamage->labelStatisticValue->Color(),
                        c.damageGreen ? UIConstants::colorUIGreen : kMainColour));
    EXPECT_TRUE(SameRgb(panel->statHp->labelStatisticValue->Color(),
                        c.hpGreen ? UIConstants::colorUIGreen : kMainColour));
    EXPECT_FLOAT_EQ(panel->statDamage->labelStatisticValue->Alpha(), 1);
  }
}

TEST_F(HeroStatisticsPanel, TheBoostTooltipButtonShowsOnlyWhileTheInventorysHeroHasBoostedFights) {
  const struct {
    bool onSelection;
    int32_t fights;
    bool shown;
  } cases[] = {{false, 2, true}, {false, 0, false}, {true, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "selection " << c.onSelection << ", fights " << c.fights);
    Rebuild();
    panel->isOnCharactersSelection = c.onSelection;
    // The hero selection hides the button as its panel becomes active.
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    // Set after the panel is active again, so the button's state comes from SetCharacterBoost and
    // not from the activation.
    SetBoostedFights(c.fights);
    panel->SetCharacterBoost(kHero);
    EXPECT_EQ(BoostButtonShown(), c.shown);
    // The count and the tooltip text are filled in even when the button stays hidden, as the rows
    // with no fights or on the hero selection show.
    EXPECT_EQ(panel->boostRemainingFights, c.fights);
    ASSERT_TRUE(panel->labelTooltipBoostDesc);
    ASSERT_FALSE(panel->labelTooltipBoostDesc->Parameters().empty());
    EXPECT_EQ(panel->labelTooltipBoostDesc->Parameters()[0],
              "<color=#26E231FF>" + std::to_string(c.fights) + "</color>");
  }
}

TEST(HeroStatisticValueText, PercentagesKeepOneDecimalAndOtherValuesShorten) {
  // 99.96 rounds to 100.0 and loses its empty decimal, giving 100%, while 12.345 keeps one as
  // 12.3%. Plain values shorten at 12500 to 12.5k; the 1,200 expected by the boost case shows that
  // smaller thousands are written out.
  const struct {
    float value;
    bool percentage;
    const char* text;
  } cases[] = {
      {12.345f, true, "12.3%"}, {0, true, "0%"},       {99.96f, true, "100%"},
      {150, false, "150"},      {12500, false, "12.5k"}, {0, false, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Row::ValueText(c.value, c.percentage), c.text) << c.value;
}

TEST_F(HeroStatisticsPanel, ARepeatedValueBumpsTheIconAgainButZeroOverZeroOnlyRewrites) {
  const struct {
    const char* name;
    bool onSelection;
    float value;
    bool bumps;
  } cases[] = {
      {"the same non-zero value", false, 40, true},
      {"zero over zero", false, 0, false},
      {"the same value on the hero selection", true, 40, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rebuild();
    panel->isOnCharactersSelection = c.onSelection;
    Row* row = panel->statDamage.Get();
    row->SetStatisticValue(c.value, false, false);
    // Long enough for the first count and its bump to end, so that a tween found later belongs to
    // the second write.
    Seconds(1);
    // A marker text: if it survives, the second write left the label alone.
    row->labelStatisticValue->SetTextDirectly("stale");
    row->SetStatisticValue(c.value, false, false);
    Engine::Transform* icon = row->spriteIconStatistic->GetTransform();
    // Checked before any time passes, so the bump must start within the call itself. The scale is
    // compared only after 0.1 s, when a running bump has moved it away from 1.
    EXPECT_EQ(Engine::Tweens::IsTweening(row->BumpTweenId()), c.bumps);
    Seconds(0.1);
    EXPECT_EQ(icon->LocalScale().x != 1.0f, c.bumps);
    Seconds(1);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1) << "the icon settles back";
    // Zero rewrites its text; a counted value writes it as it counts; the
    // hero selection leaves a repeated value alone.
    EXPECT_EQ(Text(row), c.onSelection ? "stale" : Row::ValueText(c.value, false));
  }
}

TEST_F(HeroStatisticsPanel, ABumpStoppedByANewValueStillSettlesTheIcon) {
  Row* row = panel->statHp.Get();
  // Each new value arrives after 0.2 s, while the half-second count to the previous one is still
  // running. A bump that took the icon's momentary scale as its resting size would leave the icon
  // off 1 at the end.
  row->SetStatisticValue(100, false, false);
  Seconds(0.2);
  row->SetStatisticValue(200, false, false);
  Seconds(0.2);
  row->SetStatisticValue(300, false, false);
  Seconds(1);
  EXPECT_FLOAT_EQ(row->spriteIconStatistic->GetTransform()->LocalScale().x, 1);
  EXPECT_EQ(Text(row), "300");
  EXPECT_FLOAT_EQ(row->currentValue, 300);
}

// When each row first shows a change of its flag's alpha, and when the
// backgrounds reach their heights, stepping in small frames.
struct Timeline {
  // A time of -1 means not seen yet. A stage that does not happen keeps it and fails the
  // comparison, since even an expected 0 allows only 0.01 s either way.
  std::vector<double> rowChanges;
  double resizeStarts = -1, resizeEnds = -1, modeSettles = -1;
};

TEST_F(HeroStatisticsPanel, UnfoldingShowsTheRowsInTurnAndFoldingHidesThemFromTheLast) {
  const auto rows = panel->ExtraRows();
  ASSERT_EQ(rows.size(), panel->statistics.size());
  for (const Row* row : rows) EXPECT_FALSE(row->GetGameObject()->ActiveSelf()) << "hidden while minified";
  // The minified heights of the outer and inner background; unfolding takes them to 870 and 725.
  EXPECT_FLOAT_EQ(Outer(), 280);
  EXPECT_FLOAT_EQ(Inner(), 136);

  // Steps through just under a second and notes the first time each change shows. The caller
  // passes the alpha and outer height the movement starts from, then the heights and the mode it
  // should end in.
  const auto watch = [&](float fromAlpha, float outerFrom, float outerTo, float innerTo, Mode settled) {
    Timeline t;
    t.rowChanges.assign(rows.size(), -1);
    // Starts at one frame because the time noted is the one after the step.
    for (double time = kFrame; time < 1.0; time += kFrame) {
      Seconds(kFrame);
      for (size_t i = 0; i < rows.size(); ++i)
        if (t.rowChanges[i] < 0 && Alpha(rows[i]) != fromAlpha) t.rowChanges[i] = time;
      if (t.resizeStarts < 0 && Outer() != outerFrom) t.resizeStarts = time;
      // Exact comparison works because the resize ends on its target height; both backgrounds must
      // have arrived.
      if (t.resizeEnds < 0 && Outer() == outerTo && Inner() == innerTo) t.resizeEnds = time;
      if (t.modeSettles < 0 && panel->currentDisplayMode == settled) t.modeSettles = time;
      // Taps while it moves are refused.
      if (panel->currentDisplayMode == Mode::Tweening) panel->buttonMoreInfo->OnClick.Raise();
    }
    return t;
  };
  // Two frames, 0.01 s, cover the step in which a change becomes visible and the rounding of the
  // summed time.
  const double slack = 2 * kFrame;

  panel->buttonMoreInfo->OnClick.Raise();
  EXPECT_EQ(panel->currentDisplayMode, Mode::Tweening);
  const Timeline unfold = watch(0, 280, 870, 725, Mode::Extended);
  // Row 0 starts at once and each following row one ShowStep later, so row 3 is due at 3 *
  // ShowStep.
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_NEAR(unfold.rowChanges[i], i * Panel::ShowStep, slack) << "row " << i << " fades in";
  // The backgrounds grow from the first moment, alongside the fades, and the mode settles when
  // they reach full height at 0.25 s.
  EXPECT_NEAR(unfold.resizeStarts, 0, slack);
  EXPECT_NEAR(unfold.resizeEnds, 0.25, slack);
  EXPECT_NEAR(unfold.modeSettles, 0.25, slack);
  EXPECT_EQ(panel->currentDisplayMode, Mode::Extended) << "a tap mid-way neither folds nor restarts it";
  for (const Row* row : rows) {
    EXPECT_FLOAT_EQ(Alpha(row), 1);
    EXPECT_FLOAT_EQ(row->labelStatisticValue->Alpha(), 1);
    EXPECT_EQ(row->spriteIconBackground->SpriteName(), "flagSmallViolet");
    EXPECT_EQ(row->spriteIconStatistic->SpriteName(), ItemStats::GetStatIconName(row->currentItemStat));
    EXPECT_TRUE(SameRgb(row->labelStatisticValue->Color(), kExtraColour));
  }
  // The main rows keep a blue flag, which sets them apart from the violet extra rows.
  EXPECT_EQ(panel->statDamage->spriteIconBackground->SpriteName(), "flagSmallBlue");
  EXPECT_EQ(panel->statHp->spriteIconStatistic->SpriteName(), "iconBaseStatisticDefense");

  panel->buttonMoreInfo->OnClick.Raise();
  const Timeline fold = watch(1, 870, 280, 136, Mode::Minified);
  const size_t last = rows.size() - 1;
  // The order is reversed: the last row starts at 0 and row 0 waits for last * HideStep.
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_NEAR(fold.rowChanges[i], (last - i) * Panel::HideStep, slack) << "row " << i << " fades out";
  // The backgrounds hold their height for 0.16 s while rows begin to fade, then shrink in 0.2 s.
  EXPECT_NEAR(fold.resizeStarts, 0.16, slack);
  EXPECT_NEAR(fold.resizeEnds, 0.36, slack);
  EXPECT_NEAR(fold.modeSettles, 0.36, slack);
  EXPECT_EQ(panel->currentDisplayMode, Mode::Minified);
  for (const Row* row : rows) EXPECT_FALSE(row->GetGameObject()->ActiveSelf()) << "hidden once faded";
}

TEST_F(HeroStatisticsPanel, SettingUpMidUnfoldLeavesItMinified) {
  panel->ToggleDisplayMode();
  // Well inside the 0.25 s unfold, so rows and backgrounds are still moving when the panel is set
  // up again.
  Seconds(0.1);
  panel->PrepareDefaultDisplayMode();
  // Outlasts the whole unfold, so a fade or resize left running would show up in the checks below.
  Seconds(1);
  EXPECT_EQ(panel->currentDisplayMode, Mode::Minified);
  EXPECT_FLOAT_EQ(Outer(), 280);
  for (const Row* row : panel->ExtraRows()) EXPECT_FALSE(row->GetGameObject()->ActiveSelf());
}

TEST_F(HeroStatisticsPanel, TheTalismanViewGivesWayToTheUnfoldedPanelAndItsUpgradeParticlesReturnAfterFolding) {
  // The case does not hand the inventory to the panel; the panel finds it on its own.
  auto* inventory = Engine::GameObject::Create("Inventory")->AddComponent<InventoryPopupControllerNew>();
  inventory->GetGameObject()->SetActive(true);
  Engine::GameObject* talisman = Engine::GameObject::Create("Talisman");
  inventory->containerTalisman = talisman;
  inventory->labelTalismanLevel = AddUILabel(UIChild("TalismanLevel", nullptr, {0, 0, 0}), 20, 100, 30);
  auto* particles = Engine::GameObject::Create("TalismanParticles")->AddComponent<Engine::ParticleSystem>();
  inventory->psTalismanUpgradeReady = particles;
  // With the upgrade available and its particles playing, the panel has something to stop on
  // unfolding and to bring back after folding.
  inventory->isTalismanUpgradeAvailable = true;
  particles->Play();
  const auto z = [](const Engine::Component* c) { return c->GetTransform()->LocalPosition().z; };
  const Engine::Component* level = inventory->labelTalismanLevel.Get();

  // Hidden first, so that finding it active shows that setting up the panel turned it on.
  talisman->SetActive(false);
  panel->PrepareDefaultDisplayMode();
  EXPECT_TRUE(talisman->ActiveSelf());
  EXPECT_FLOAT_EQ(z(level), -5);

  panel->ToggleDisplayMode();
  // The depths change within the call, before any frame runs. A lower z is nearer to the viewer,
  // so -6.5 puts the panel in front of the level label, which moves from -5 to -4.
  EXPECT_FLOAT_EQ(z(panel), -6.5f) << "in front of the talisman view while it grows";
  EXPECT_FLOAT_EQ(z(level), -4);
  EXPECT_FALSE(particles->IsEmitting()) << "the upgrade particles end quickly";
  EXPECT_FALSE(particles->Loop());
  // With emission and looping off, the particles already out run through their remaining life at
  // six times the speed.
  EXPECT_FLOAT_EQ(particles->SimulationSpeed(), 6);
  EXPECT_FLOAT_EQ(z(particles), -4.1f);
  EXPECT_TRUE(talisman->ActiveSelf()) << "covered only once grown";
  // Past the 0.25 s unfold. With the talisman view hidden, the panel no longer has to stand in
  // front and returns to 0.
  Seconds(0.3);
  EXPECT_FALSE(talisman->ActiveSelf());
  EXPECT_FLOAT_EQ(z(panel), 0);

  panel->ToggleDisplayMode();
  EXPECT_TRUE(talisman->ActiveSelf()) << "back at once, behind the shrinking panel";
  EXPECT_FLOAT_EQ(z(panel), -6.5f);
  // Past the 0.36 s fold, so the panel and the level label are back at their resting depths.
  Seconds(0.4);
  EXPECT_EQ(panel->currentDisplayMode, Mode::Minified);
  EXPECT_FLOAT_EQ(z(panel), 0);
  EXPECT_FLOAT_EQ(z(level), -5);
  Seconds(0.2);
  EXPECT_TRUE(particles->IsEmitting()) << "the screen plays its upgrade particles again";
  EXPECT_TRUE(particles->Loop());

  // With this flag the unfolded panel stays at -6.5, where the first unfold above went back to 0.
  panel->ignorePosChangeWhenExtended = true;
  panel->ToggleDisplayMode();
  Seconds(0.3);
  EXPECT_EQ(panel->currentDisplayMode, Mode::Extended);
  EXPECT_FLOAT_EQ(z(panel), -6.5f) << "kept raised when asked";
}

}  // namespace
}  // namespace Quenthal
