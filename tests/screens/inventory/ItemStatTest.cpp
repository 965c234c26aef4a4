// The item details statistic row as the screen's template builds it: its
// value texts, name keys, flags and colours in both looks, the unavailable
// slot, the upgrade preview's count, the settle that counts the increase into
// the value, and the reset that stops either half-way.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/scenes/UIEffectFadeTransition.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/content/ItemStatContent.h"
#include "game/content/UIAtlases.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/inventory/ItemStat.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using Color = Engine::Color;
using Look = ItemDetailsPopupController::DisplayType;
using Tweens = Engine::Tweens;

// Frame length set on the host in SetUp. The settle test steps frame by frame, so its loop of at
// most 40 steps spans up to 0.4 s.
constexpr float kFrame = 0.01f;

// Compares with a tolerance because colours come back as floats. One byte step is 1/255, about
// 0.0039, so 0.002 lets rounding through but still tells alpha 50 from alpha 51.
bool SameColour(Color a, Color b) {
  return std::abs(a.r - b.r) < 2e-3f && std::abs(a.g - b.g) < 2e-3f && std::abs(a.b - b.b) < 2e-3f &&
         std::abs(a.a - b.a) < 2e-3f;
}

// gtest builds a new fixture for every test, so each one starts with its own host, screen and row.
// The tests that loop over cases share one row, which is why they reset or rebuild it between
// cases.
class ItemStatRow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here ends SetUp and gtest skips the test body, so no test runs against a
    // null row. TearDown still runs after it and therefore doesn't touch the row.
    ASSERT_TRUE(core.Started());
    core.Host().SetFrameTime(kFrame);
    // Registered before the row is built, since the tests look up its flag sprites by name.
    RegisterUIAtlases();
    // The screen only lends its look: kept inactive, it sets nothing up.
    Engine::GameObject* screenObject = Engine::GameObject::Create("ItemDetails");
    // The object has to be inactive before the component is added, otherwise the controller could
    // begin its own set-up on being added.
    screenObject->SetActive(false);
    screen = screenObject->AddComponent<ItemDetailsPopupController>();
    parent = Engine::GameObject::Create("Rows");
    row = BuildItemStatRow(*parent, "ItemStatBaseDefault", {0, 0, 0}, screen);
    ASSERT_NE(row, nullptr);
    core.Host().Step();
  }
  void TearDown() override {
    // Some tests end with effects still running; the preview test, for one, leaves its icon
    // pulsing. The tweens are stopped first, then the run-wide state is cleared.
    Tweens::KillAll();
    Engine::RunWideState::Reset();
  }

  // Reads the raw text with its colour tags, so a test can tell a plain value from one with a
  // green delta behind it.
  std::string Value() const { return row->labelStatisticValue->labelController.nonLocalizedText; }
  // Compares locale keys instead of translated text, so the expectations don't depend on the
  // language.
  std::string NameKey() const { return row->labelStatisticName->labelController.localeKey(); }
  std::string RarityKey() const { return row->labelRarityAvailability->labelController.localeKey(); }
  static bool Shown(const Engine::Component* part) { return part->GetGameObject()->ActiveSelf(); }
  bool ShineRunning() const { return row->effectFadeTransition->IsRunning(); }
  bool Pulsing() const { return Tweens::IsTweening(row->LoopedScaleTweenId()); }
  void Seconds(double s) { core.Host().StepSeconds(s); }

  // The shown sum and the green delta of a counter text ("152<color=…> +3</color>").
  static bool SplitCounter(const std::string& text, float& sum, int& delta) {
    // The tag marks a running or finished preview; a settled value has none and returns false,
    // leaving both outputs untouched.
    const size_t tag = text.find(ItemStat::DeltaColourTag);
    if (tag == std::string::npos) return false;
    // strtof stops at the first character that isn't part of a number, so "12.5%" gives 12.5.
    // "15.3k" would give 15.3 and not 15300, so the cases that use this helper keep their values
    // below the kilo form.
    sum = std::strtof(text.c_str(), nullptr);
    // Parsing starts right behind the tag. atoi skips the space, accepts the plus sign and stops
    // at "%" or "<", so " +3</color>" gives 3.
    delta = std::atoi(text.c_str() + tag + std::string(ItemStat::DeltaColourTag).size());
    return true;
  }

  Testing::ShippedCoreHost core;
  ItemDetailsPopupController* screen = nullptr;
  Engine::GameObject* parent = nullptr;
  ItemStat* row = nullptr;
};

TEST_F(ItemStatRow, SetEffectShowsTheValueNameFlagAndTheLooksNameColour) {
  // The values cover the text forms: 15300 shortens to "15.3k", 999 stays whole, 3 gets no
  // decimals and 0.25 keeps both of its own. Both looks and both flag colours occur.
  const struct {
    EnumItemStat stat;
    float value;
    bool percentage;
    Look look;
    const char *text, *key, *flag;
  } cases[] = {
      {EnumItemStat::LifeSteal, 12.5f, true, Look::Default, "12.5%", "ID_STAT_LIFESTEAL_TITLE", "flagSmallViolet"},
      {EnumItemStat::HP, 15300, false, Look::Red, "15.3k", "ID_STAT_HP_TITLE", "flagSmallBlue"},
      {EnumItemStat::Damage, 999, false, Look::Default, "999", "ID_STAT_DAMAGE_TITLE", "flagSmallBlue"},
      {EnumItemStat::HPRegeneration, 3, true, Look::Red, "3%", "ID_STAT_HPREGENERATION_TITLE", "flagSmallViolet"},
      {EnumItemStat::DodgeChance, 0.25f, true, Look::Default, "0.25%", "ID_STAT_DODGECHANCE_TITLE",
       "flagSmallViolet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Set before the row is touched, because the row takes its name colour from the screen's
    // current look.
    screen->currentDisplayType = c.look;
    // Left faded by an unavailable slot first: set-up must bring everything back.
    row->EffectUnavailable(EnumItemStat::StunChance, EnumItemRarity::Epic);
    row->SetEffect(true, c.stat, c.value, c.percentage);
    EXPECT_TRUE(row->isSet);
    EXPECT_EQ(row->currentItemStatState, ItemStatState::Normal);
    EXPECT_EQ(Value(), c.text);
    EXPECT_EQ(NameKey(), c.key);
    EXPECT_EQ(row->spriteIconBackground->SpriteName(), c.flag);
    EXPECT_TRUE(SameColour(row->spriteIconBackground->GetColor(), Color::white()));
    EXPECT_TRUE(SameColour(row->spriteIconStatistic->GetColor(), Color::white()));
    const Color name = c.look == Look::Red ? Color::FromBytes(61, 21, 21, 255) : Color::FromBytes(25, 29, 67, 255);
    EXPECT_TRUE(SameColour(row->labelStatisticName->Color(), name));
    EXPECT_TRUE(Shown(row->labelStatisticValue.Get()));
    EXPECT_FALSE(Shown(row->labelRarityAvailability.Get()));
    EXPECT_TRUE(SameColour(row->spriteBackground->GetColor(), row->colorBackgroundEnabled.ToColor()));
  }
}

TEST_F(ItemStatRow, ClearingARowOnlyDropsIsSetAndGreysThePlate) {
  row->SetEffect(true, EnumItemStat::StunChance, 4, true);
  // The stat and value passed with false differ from the earlier ones on purpose. The checks below
  // show they are ignored: the text stays "4%" and the type stays StunChance.
  row->SetEffect(false, EnumItemStat::HPRegeneration, 0, false);
  EXPECT_FALSE(row->isSet);
  EXPECT_EQ(Value(), "4%");
  EXPECT_EQ(row->currentItemStatType, EnumItemStat::StunChance);
  EXPECT_TRUE(SameColour(row->spriteBackground->GetColor(), row->colorBackgroundDisabled.ToColor()));
}

TEST_F(ItemStatRow, AnUnavailableSlotIsFadedAndNamesTheRarityThatBringsIt) {
  const struct {
    EnumItemRarity rarity;
    const char* key;  // null: the label keeps its text
    Look look;
  } cases[] = {
      {EnumItemRarity::Rare, "ID_RARITY_RARE", Look::Default},
      {EnumItemRarity::Epic, "ID_RARITY_EPIC", Look::Red},
      {EnumItemRarity::Legendary, "ID_RARITY_LEGENDARY", Look::Default},
      {EnumItemRarity::Mythic, "ID_RARITY_MYTHIC", Look::Default},
      {EnumItemRarity::Basic, nullptr, Look::Red},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rarity));
    screen->currentDisplayType = c.look;
    // A known key to start from. Basic has no key of its own here, so finding this one again shows
    // that the label was left alone.
    row->labelRarityAvailability->SetText("ID_RARITY_COMMON");
    // Greys the plate first, so the last check of the loop can show that EffectUnavailable doesn't
    // recolour it.
    row->SetEffect(false, EnumItemStat::HPRegeneration, 0, false);
    row->EffectUnavailable(EnumItemStat::Damage, c.rarity);
    EXPECT_EQ(row->currentItemStatState, ItemStatState::Unavailable);
    EXPECT_TRUE(SameColour(row->spriteIconBackground->GetColor(), Color::FromBytes(255, 255, 255, 50)));
    EXPECT_TRUE(SameColour(row->spriteIconStatistic->GetColor(), Color::FromBytes(255, 255, 255, 80)));
    EXPECT_EQ(row->spriteIconBackground->SpriteName(), "flagSmallBlue");
    EXPECT_EQ(NameKey(), "ID_AVAILABLE_AT_RARITY");
    EXPECT_EQ(row->labelStatisticName->TextMesh()->Text().find("{0}"), std::string::npos)
        << "the rarity has its own label; the name shows no bare slot for it";
    const Color name = c.look == Look::Red ? Color::FromBytes(61, 21, 21, 50) : Color::FromBytes(25, 29, 67, 50);
    EXPECT_TRUE(SameColour(row->labelStatisticName->Color(), name));
    EXPECT_FALSE(Shown(row->labelStatisticValue.Get()));
    EXPECT_TRUE(Shown(row->labelRarityAvailability.Get()));
    EXPECT_EQ(RarityKey(), c.key ? c.key : "ID_RARITY_COMMON");
    EXPECT_TRUE(SameColour(row->spriteBackground->GetColor(), row->colorBackgroundDisabled.ToColor()))
        << "the plate keeps the clearing's grey";
  }
}

TEST_F(ItemStatRow, APreviewCountsTheWholeIncreaseInGreenBehindTheValue) {
  const struct {
    const char* name;
    float value;
    bool percentage;
    float by;
    bool fast;
    const char* end;
  } cases[] = {
      {"plain", 150, false, 2.9f, false, "150<color=#26E231FF> +2</color>"},
      {"percentage", 12.5f, true, 2.9f, false, "12.5%<color=#26E231FF> +2%</color>"},
      {"kilo, fast", 15300, false, 40, true, "15.3k<color=#26E231FF> +40</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the previous case's pulse and shine, so the checks below see only what this preview
    // starts.
    row->ResetState();
    row->SetEffect(true, EnumItemStat::Damage, c.value, c.percentage);
    row->EffectUpgrade(c.by, c.fast);
    // The increase is cut to a whole number, not rounded: 2.9 is kept as 2 and shown as "+2".
    EXPECT_EQ(row->lastUpgradeValue, static_cast<int>(c.by));
    EXPECT_EQ(row->currentItemStatState, ItemStatState::UpgradeReady);
    EXPECT_TRUE(Pulsing());
    Seconds(c.fast ? 0.12 : 0.3);
    EXPECT_TRUE(SameColour(row->spriteBackground->GetColor(), row->colorBackgroundUpgrade.ToColor()));
    EXPECT_TRUE(ShineRunning()) << "the shine starts once the plate is green";
    // Brings the time since the preview began to 0.32 s when fast and 1.4 s otherwise, by which
    // point the count has reached its end text.
    Seconds(c.fast ? 0.2 : 1.1);
    EXPECT_EQ(Value(), c.end);
    EXPECT_TRUE(Pulsing()) << "the pulse runs for as long as the preview shows";
    const float scale = row->spriteIconStatistic->GetTransform()->LocalScale().x;
    EXPECT_GE(scale, 0.9f - 1e-4f);
    EXPECT_LE(scale, 0.95f + 1e-4f);
  }
}

TEST_F(ItemStatRow, APreviewOfNothingChangesNothingVisible) {
  // Cut to whole numbers these become 0, -1 and 0. Only 0.9 is above zero before the cut, so it
  // alone still opens a preview.
  for (const float by : {0.0f, -1.5f, 0.9f}) {
    SCOPED_TRACE(by);
    row->ResetState();
    row->SetEffect(true, EnumItemStat::LifeSteal, 7, true);
    core.Host().Step();
    row->EffectUpgrade(by, false);
    Seconds(1.5);
    EXPECT_EQ(row->lastUpgradeValue, static_cast<int>(by));
    if (by > 0) continue;  // 0.9 previews a "+0": shown, though it counts to nothing
    EXPECT_EQ(row->currentItemStatState, ItemStatState::Normal);
    EXPECT_EQ(Value(), "7%");
    EXPECT_FALSE(Pulsing());
    EXPECT_FALSE(ShineRunning());
    EXPECT_TRUE(SameColour(row->spriteBackground->GetColor(), row->colorBackgroundEnabled.ToColor()));
  }
}

TEST_F(ItemStatRow, TheSettleCountsTheIncreaseIntoTheValueKeepingTheirSum) {
  const struct {
    EnumItemStat stat;
    float value;
    bool percentage;
    float by;
    const char* final;
    bool blue;
  } cases[] = {
      {EnumItemStat::HP, 150, false, 37, "187", true},
      {EnumItemStat::LifeSteal, 12.5f, true, 3, "15.5%", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.final);
    row->ResetState();
    row->SetEffect(true, c.stat, c.value, c.percentage);
    row->EffectUpgrade(c.by, true);
    // Lets the fast preview finish counting, so the settle starts from the full delta.
    Seconds(0.5);
    int done = 0;
    row->EffectUpgradeToNormal([&done] { ++done; });
    EXPECT_TRUE(Shown(row->spriteOuterGlow.Get()));
    EXPECT_TRUE(Shown(row->spriteDimmer.Get()));
    // The sum that must hold in every frame: 150 + 37 = 187, so a frame showing 160 must also show
    // +27.
    const float total = c.value + static_cast<float>(row->lastUpgradeValue);
    int steps = 0;
    for (int frame = 0; frame < 40; ++frame) {
      core.Host().Step();
      float sum = 0;
      int delta = 0;
      // A text without the tag is the final one, so the loop ends with the count.
      if (!SplitCounter(Value(), sum, delta)) break;
      ++steps;
      EXPECT_NEAR(sum + static_cast<float>(delta), total, 1e-3f) << Value();
    }
    // Without this check a settle that jumped straight to its final text would pass, as the loop
    // would leave before comparing any sum.
    EXPECT_GT(steps, 3) << "the count is seen over several frames";
    EXPECT_EQ(Value(), c.final) << "the final text has no delta";
    EXPECT_TRUE((c.blue ? row->particleFlagBumpBlue : row->particleFlagBumpViolet)->IsPlaying());
    EXPECT_FALSE((c.blue ? row->particleFlagBumpViolet : row->particleFlagBumpBlue)->IsPlaying());
    EXPECT_FALSE(ShineRunning());
    // The count is over but the callback hasn't run yet; it fires once, during the following
    // second.
    EXPECT_EQ(done, 0);
    Seconds(1.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(row->currentItemStatState, ItemStatState::Normal);
    EXPECT_FALSE(Shown(row->spriteDimmer.Get()));
    EXPECT_FALSE(Shown(row->spriteOuterGlow.Get()));
    EXPECT_EQ(row->spriteDimmer->GetColor().a, 0);
    EXPECT_FALSE(Pulsing());
    EXPECT_TRUE(SameColour(row->spriteBackground->GetColor(), row->colorBackgroundEnabled.ToColor()));
    // The label already reads 187 while the field still holds 150. A caller that wants the new
    // value kept has to pass it to SetEffect.
    EXPECT_EQ(row->statisticValue, c.value) << "the screen sets the new value up itself";
  }
}

TEST_F(ItemStatRow, ResetStopsAPreviewOrASettleHalfWay) {
  for (const bool settling : {false, true}) {
    SCOPED_TRACE(settling ? "settle" : "preview");
    row->SetEffect(true, EnumItemStat::Damage, 100, false);
    row->EffectUpgrade(5, false);
    Seconds(0.5);
    int done = 0;
    if (settling) {
      row->EffectUpgradeToNormal([&done] { ++done; });
      Seconds(0.4);
    }
    Engine::Transform* t = row->GetTransform();
    // An offset on all three axes shows that the reset clears only the depth: z goes from -3 to 0
    // while x stays 10.
    t->SetLocalPosition({10, 20, -3});
    row->ResetState();
    EXPECT_EQ(row->currentItemStatState, ItemStatState::Normal);
    EXPECT_EQ(t->LocalPosition().z, 0);
    EXPECT_EQ(t->LocalPosition().x, 10);
    EXPECT_EQ(row->spriteDimmer->GetColor().a, 0);
    EXPECT_FALSE(Shown(row->spriteDimmer.Get()));
    EXPECT_FALSE(Shown(row->spriteOuterGlow.Get()));
    EXPECT_FALSE(ShineRunning());
    EXPECT_FALSE(Pulsing());
    const std::string frozen = Value();
    // Long enough for a surviving counter or callback to show itself, and for the icon to ease
    // back to 0.9.
    Seconds(1.5);
    EXPECT_EQ(Value(), frozen) << "no counter writes on after the reset";
    EXPECT_EQ(done, 0);
    // The stopped pulse eases the icon back to its resting size.
    EXPECT_NEAR(row->spriteIconStatistic->GetTransform()->LocalScale().x, 0.9f, 1e-4f);
  }
}

TEST_F(ItemStatRow, SettingARowUpAgainMidPreviewStopsItsCountAndGreen) {
  row->SetEffect(true, EnumItemStat::Damage, 100, false);
  row->EffectUpgrade(50, false);
  Seconds(0.4);
  // Called without ResetState, so SetEffect itself has to stop the preview. A count left running
  // would write its green delta over the "150".
  row->SetEffect(true, EnumItemStat::Damage, 150, false);
  Seconds(1.5);
  EXPECT_EQ(Value(), "150");
  EXPECT_FALSE(Pulsing());
  EXPECT_FALSE(ShineRunning());
  EXPECT_TRUE(SameColour(row->spriteBackground->GetColor(), row->colorBackgroundEnabled.ToColor()));
}

TEST_F(ItemStatRow, ARowDestroyedMidEffectLeavesNoTweenRunning) {
  for (const bool settling : {false, true}) {
    SCOPED_TRACE(settling ? "settle" : "preview");
    row->SetEffect(true, EnumItemStat::Damage, 100, false);
    row->EffectUpgrade(5, false);
    Seconds(0.5);
    int done = 0;
    if (settling) row->EffectUpgradeToNormal([&done] { ++done; });
    Seconds(0.1);
    // The ids are copied while the row still exists, since it can't be asked for them once its
    // parent is destroyed.
    const std::string upgrade = row->EffectUpgradeTweenId(), pulse = row->LoopedScaleTweenId();
    Engine::GameObject::Destroy(parent);
    Seconds(1.5);
    EXPECT_FALSE(Tweens::IsTweening(upgrade));
    EXPECT_FALSE(Tweens::IsTweening(pulse));
    // The callback refers to a local of this loop pass, so it must not run once the row is gone.
    EXPECT_EQ(done, 0);
    parent = Engine::GameObject::Create("Rows");
    // The old row went with its parent, so the next pass needs a new one. The screen sits outside
    // that parent and is used again.
    row = BuildItemStatRow(*parent, "ItemStatBaseDefault", {0, 0, 0}, screen);
  }
}

TEST_F(ItemStatRow, ContentCanBeHiddenAndShownAgain) {
  row->SetEffect(true, EnumItemStat::Damage, 100, false);
  row->DisableContent();
  EXPECT_FALSE(Shown(row->spriteIconBackground.Get()));
  EXPECT_FALSE(Shown(row->labelStatisticValue.Get()));
  // Hiding the content also gives the plate the same grey as a cleared row, and showing it again
  // restores the enabled colour.
  EXPECT_TRUE(SameColour(row->spriteBackground->GetColor(), row->colorBackgroundDisabled.ToColor()));
  row->EnableContent();
  EXPECT_TRUE(Shown(row->spriteIconStatistic.Get()));
  EXPECT_TRUE(Shown(row->labelStatisticName.Get()));
  EXPECT_TRUE(SameColour(row->spriteBackground->GetColor(), row->colorBackgroundEnabled.ToColor()));
}

}  // namespace
}  // namespace Quenthal
