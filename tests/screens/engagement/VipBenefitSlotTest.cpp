// One benefit slot of the VIP benefits screen, from the game's template:
// the locked look of a next-level benefit, the markers of a benefit that
// improves or is new to the player, the value texts and the icon places,
// and the reveal and hiding of its cover.

#include <gtest/gtest.h>

#include <string>

#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "screens/engagement/vip/UIVipBenefitSlot.h"
#include "tests/screens/engagement/VipStage.h"

namespace Quenthal {
namespace {

using B = BonusType;
using State = UIVipBenefitSlot::SlotState;

// A null component counts as not shown, so a marker missing from the template fails an expectation
// of true instead of crashing the test.
bool Shown(const Engine::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
// Alpha is left out of the comparison. The tolerance of 0.001 is finer than one step of an 8-bit
// channel (about 0.004), so two neighbouring colours still differ.
bool SameColour(Engine::Color a, Engine::Color b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

// One slot stands alone here, with a bare screen component beside it that holds the preview state.
// Nothing opens that screen, so its fields have the values Preview writes.
class VipBenefitSlot : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
    // half-built stage.
    ASSERT_TRUE(stage.ready) << "the stage is up";
    // Level n: 10 x n percent more gold from level 1, and the name colour
    // from level 2; the player stands on level 1.
    std::vector<Testing::VipLevelRow> levels;
    // The gold values come out as 0, 10, 15, 20 and 25 for levels 0 to 4; the inner condition
    // keeps level 0 at zero. The thresholds are 0, 100, 200 and so on, so 100 points put the
    // player exactly on level 1.
    for (int32_t n = 0; n < 5; ++n)
      levels.push_back({n * 100, Testing::AllKinds({{B::AdditionalGoldPercentage, n * 5 + (n ? 5 : 0)},
                                                    {B::DifferentNickNameColorOnChats, n >= 2 ? 1 : 0}})});
    stage.Apply(levels, 100);
    screen = Engine::GameObject::Create("Screen")->AddComponent<VipBenefitsPopupController>();
    Engine::GameObject* object = Engine::Templates::Instantiate(kVipBenefitSlotTemplate);
    ASSERT_NE(object, nullptr);
    slot = object->GetComponent<UIVipBenefitSlot>();
    slot->vipBenefitsPopupController = screen;
    // Shown, as the screen shows it, so its labels lay out their texts.
    object->SetActive(true);
    stage.Host().Step();
  }
  // The screen previewing `level` against the player's own.
  void Preview(int32_t level) {
    // The differences run from the player's level to the previewed one, so previewing level 1
    // compares the level with itself and finds none. The tests call this before Setup, whose own
    // arguments carry no comparison with the player's level.
    screen->currentlyPreviewdLevel = level;
    screen->vipLevelDataLevelCurrent = stage.vip->GetVipLevelData(stage.vip->currentVipLevel);
    screen->statDifferences = stage.vip->GetDifferencesBetweenLevels(stage.vip->currentVipLevel, level);
  }
  std::string Value() { return slot->labelValue->TextMesh()->Text(); }
  Engine::Vector3 ValueAt() { return slot->labelValue->GetTransform()->LocalPosition(); }

  Testing::VipStage stage;
  VipBenefitsPopupController* screen = nullptr;
  UIVipBenefitSlot* slot = nullptr;
};

TEST_F(VipBenefitSlot, ANextLevelBenefitWhileLevel3IsPreviewedShowsVip4AndTheLock) {
  Preview(3);
  // The flags are the empty state, the next-level state and, last, whether the slot shows at once.
  // The label names the level after the previewed one, 3 + 1 = 4. The fixture's levels set no boss
  // chest, so the 2 comes from the argument.
  slot->Setup(false, true, 3, {B::DailyBossChest, 2}, true);
  EXPECT_EQ(slot->currentSlotState, State::UnlockedAtNextLevel);
  EXPECT_EQ(slot->labelVipLevelUnlock->TextMesh()->Text(), "VIP 4");
  EXPECT_TRUE(Shown(slot->labelVipLevelUnlock.Get()));
  EXPECT_TRUE(Shown(slot->spriteDimmerLockedLevel.Get()));
  // The locked look moves the value container to x 67; unlocked slots have it at 101, as the next
  // test checks.
  EXPECT_FLOAT_EQ(slot->containerValue->GetTransform()->LocalPosition().x, 67);
  EXPECT_EQ(Value(), "2");
  EXPECT_EQ(slot->spriteIcon->SpriteName(), "chestBoss");
}

TEST_F(VipBenefitSlot, PreviewingAboveTheOwnLevelMarksWhatImprovesAndWhatIsNew) {
  struct Case {
    int32_t previewed;
    B kind;
    float value;
    bool difference, isNew;
    Engine::Color colour;
    float y;
    const char* text;
  } cases[] = {
      // 10 % at the player's level 1, 15 % at level 2.
      {2, B::AdditionalGoldPercentage, 15, true, false, UIConstants::colorUIGreen, 0, "+15%"},
      // The name colour: 0 at level 1, 1 at level 2.
      {2, B::DifferentNickNameColorOnChats, 1, false, true, UIConstants::colorVipLabelStatNew, -3.8f, nullptr},
      // The own level: no markers.
      {1, B::AdditionalGoldPercentage, 10, false, false, UIConstants::colorVipLabelStatNormal, 0, "+10%"},
  };
  // The same slot goes through the cases in turn, so the last one also proves that Setup clears
  // the arrows, the colour and the offset left by the cases before it.
  for (const Case& c : cases) {
    Preview(c.previewed);
    slot->Setup(false, false, c.previewed, {c.kind, c.value}, true);
    EXPECT_EQ(Shown(slot->spriteArrowDifference.Get()), c.difference) << c.previewed;
    EXPECT_EQ(Shown(slot->spriteArrowNew.Get()), c.isNew) << c.previewed;
    EXPECT_EQ(Shown(slot->labelTextNew.Get()), c.isNew) << c.previewed;
    EXPECT_TRUE(SameColour(slot->labelValue->Color(), c.colour)) << c.previewed;
    // The offset is checked for the name colour too, although that kind has no number: a new
    // benefit lowers the label to -3.8, an improved or unchanged one keeps it at 0.
    EXPECT_FLOAT_EQ(ValueAt().y, c.y) << c.previewed;
    if (c.text) {
      EXPECT_EQ(Value(), c.text);
    }
    EXPECT_FLOAT_EQ(slot->containerValue->GetTransform()->LocalPosition().x, 101);
  }
}

TEST_F(VipBenefitSlot, ValueTextsIconsAndDescriptionKeysFollowTheKind) {
  // The kind decides the sign and unit around the same plain number: 2 becomes "-2", 3 becomes
  // "x3" and 20 becomes "-20%". The name colour has no number, and its icon stands at x -5 instead
  // of 8.9.
  struct Case {
    B kind;
    float value;
    const char* text;  // null: no number
    const char* icon;
    float iconX, iconY, iconScale;
  } cases[] = {
      {B::DifferentNickNameColorOnChats, 1, nullptr, "vipBadgeText", -5, -2.6f, 0.2f},
      {B::ReductionChestTimeBig, 2, "-2", "chestBig", 8.9f, 0, 0.11f},
      {B::ItemResourceMultiplier, 3, "x3", "iconResources", 8.9f, 0, 0.18f},
      {B::DailyDiamonds, 5, "5", "iconCurrencyDiamond", 8.9f, 0, 0.16f},
      {B::ReductionGoldChestCostPercentage, 20, "-20%", "shopGoldPackMedium", 8.9f, -9, 0.12f},
      {B::StoryModeDailyFightLimit, 4, "+4", "padlockElement", 8.9f, 0, 0.15f},
  };
  // The player's own level is previewed, so no marker for an improved or new benefit mixes with
  // the layout under test.
  Preview(1);
  for (const Case& c : cases) {
    slot->Setup(false, false, 1, {c.kind, c.value}, true);
    EXPECT_EQ(Shown(slot->labelValue.Get()), c.text != nullptr) << static_cast<int>(c.kind);
    if (c.text) {
      EXPECT_EQ(Value(), c.text);
    }
    EXPECT_EQ(slot->spriteIcon->SpriteName(), c.icon);
    const Engine::Vector3 at = slot->spriteIcon->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, c.iconX) << c.icon;
    EXPECT_FLOAT_EQ(at.y, c.iconY) << c.icon;
    EXPECT_FLOAT_EQ(slot->spriteIcon->Scale().x, c.iconScale) << c.icon;
  }
  // The key is the prefix followed by the kind's name in capitals. A renamed kind therefore needs
  // its localization entry renamed as well.
  EXPECT_EQ(UIVipBenefitSlot::DescriptionKey(B::DailyDiamonds), "ID_VIPBENEFIT_DAILYDIAMONDS");
  slot->Setup(false, false, 1, {B::DailyBigChest, 1}, true);
  EXPECT_EQ(slot->labelDesc->LocaleKey(), "ID_VIPBENEFIT_DAILYBIGCHEST");
  // The parameters are an opening and a closing colour tag, and their order matters: the
  // translated sentence puts the highlighted words between them.
  EXPECT_EQ(slot->labelDesc->Parameters(), (std::vector<std::string>{"<color=#F6BB54FF>", "</color>"}));
}

TEST_F(VipBenefitSlot, AnEmptySlotShowsOnlyItsBackgroundAndShowAndHideFadeItsCover) {
  Preview(1);
  // With the last flag false the slot is filled but stays covered: the background is off and the
  // dimmer opaque until Show runs.
  slot->Setup(false, false, 1, {B::DailyDiamonds, 5}, false);
  EXPECT_FALSE(Shown(slot->spriteBackground.Get())) << "waits for Show";
  EXPECT_FLOAT_EQ(slot->spriteDimmer->Alpha(), 1);
  // The 0 passed here would replace the earlier "5" if the empty case went on to the texts. Code
  // that reads an empty slot's labels gets the previous benefit's values.
  slot->Setup(true, false, 1, {B::DailyDiamonds, 0}, true);
  EXPECT_EQ(slot->currentSlotState, State::Empty);
  EXPECT_FALSE(slot->containerContent->ActiveSelf());
  EXPECT_TRUE(SameColour(slot->spriteBackground->GetColor(), UIConstants::colorVipSlotBgEmpty));
  EXPECT_EQ(Value(), "5") << "its texts are left as they were";

  // The slot is filled again in its covered state, as Show has to start from an opaque cover.
  slot->Setup(false, false, 1, {B::DailyDiamonds, 5}, false);
  int shown = 0, hidden = 0;
  slot->Show(0.1f, Engine::Delegate<void()>([&] { ++shown; }));
  EXPECT_TRUE(slot->GetGameObject()->ActiveSelf());
  // The first step stops at 0.2 s of the 0.3 s that delay and fade take together; the next one
  // reaches 0.35 s. The counters would also reveal a callback that ran twice.
  stage.Step(0.2);
  EXPECT_EQ(shown, 0) << "0.1 s of delay and 0.2 s of fade";
  stage.Step(0.15);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(slot->spriteDimmer->Alpha(), 0);
  // Hiding ends within 0.2 s, its delay of 0.05 s included. It leaves the object inactive and the
  // cover opaque again, ready for another Show.
  slot->Hide(0.05f, Engine::Delegate<void()>([&] { ++hidden; }));
  stage.Step(0.2);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(slot->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(slot->spriteDimmer->Alpha(), 1);
}

}  // namespace
}  // namespace Quenthal
