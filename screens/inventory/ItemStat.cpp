/*
 * Fills one statistic row of an item (flag, icon, name and value) and animates the change an
 * upgrade brings to it. SetEffect has to come first, because the animations build on the value,
 * number format and stat type it stores. EffectUpgrade then previews the gain and leaves a
 * whole-number delta in lastUpgradeValue, which EffectUpgradeToNormal counts into the shown value.
 * Preview and settle run under one tween id, so starting either stops the other, while the icon
 * pulse has its own id and outlives the preview. ResetState ends everything at once.
 */
#include "screens/inventory/ItemStat.h"

#include <string>

#include "app/scenes/UIEffectFadeTransition.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/records/ItemStats.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TextCase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/inventory/ItemDetailsPopupController.h"

namespace Quenthal {
namespace {

using Color = ::Engine::Color;
using Color32 = ::Engine::Color32;
using Ease = ::Engine::Ease;
using Tweens = ::Engine::Tweens;

const Color kNameDefault = Color::FromBytes(25, 29, 67, 255);
const Color kNameRed = Color::FromBytes(61, 21, 21, 255);
// The faded name colours keep the bytes of the full ones and lower only the alpha: 50 of 255 is
// about 20% opacity.
const Color kNameDefaultFaded = Color::FromBytes(25, 29, 67, 50);
const Color kNameRedFaded = Color::FromBytes(61, 21, 21, 50);
const Color kRarityFaded = Color::FromBytes(25, 29, 69, 50);
const Color kValueOutline = Color::FromBytes(25, 29, 67, 255);
const Color kFlagFaded = Color::FromBytes(255, 255, 255, 50);
const Color kIconFaded = Color::FromBytes(255, 255, 255, 80);

constexpr float kShineAlpha = 0.4f;
// The low end is also the scale a stopped pulse eases back to, so the icon rests at 0.9, not at 1.
constexpr float kPulseLow = 0.9f, kPulseHigh = 0.95f;
constexpr float kPulseUpSeconds = 1.0f, kPulseDownSeconds = 0.8f, kPulseBackSeconds = 0.1f;
constexpr float kSettleCountSeconds = 0.25f, kSettleFadeSeconds = 0.25f;
constexpr float kDimmerAlpha = 0.85f, kDimmerSeconds = 0.3f;
constexpr float kBumpSeconds = 0.5f;
const ::Engine::Vector3 kBump{0.2f, 0.2f, 0};

// Switches the whole game object, so its children go with it. An empty handle is skipped, which
// lets a row lack some of its parts.
void Show(auto& handle, bool shown) {
  if (auto* component = handle.Get()) component->GetGameObject()->SetActive(shown);
}

// A sliced sprite's colour tween held by handle.
::Engine::Tween PlateColourTween(::Engine::Handle<::Engine::SlicedSprite> plate, Color to, float duration) {
  return SpriteColorTween(::Engine::Handle<::Engine::Sprite>(plate.Get()), to, duration);
}

}  // namespace

// ---- names and texts ----------------------------------------------------------------------

std::string ItemStat::ValueText(float value, bool isPercentage) {
  // A percentage is expected in percent already and is not multiplied: 12.5 gives "12.5%".
  return isPercentage ? ::Engine::FormatSingle(value, "G") + "%" : VARNExtensions::KiloFormat(value);
}

std::string ItemStat::NameKey(EnumItemStat stat) {
  // The key is built from the enumerator's name, HP giving "ID_STAT_HP_TITLE", so renaming an
  // enumerator also changes the text key it looks up.
  return "ID_STAT_" + ::Engine::ToUpperInvariant(EnumName(stat)) + "_TITLE";
}

// The flag sprite and the bump's particles both ask this test, which keeps their colours matched.
bool ItemStat::UsesBlueFlag(EnumItemStat stat) { return stat == EnumItemStat::HP || stat == EnumItemStat::Damage; }

const char* ItemStat::FlagSpriteName(EnumItemStat stat) {
  return UsesBlueFlag(stat) ? "flagSmallBlue" : "flagSmallViolet";
}

const char* ItemStat::RarityKey(EnumItemRarity rarity) {
  switch (rarity) {
    case EnumItemRarity::Common: return "ID_RARITY_COMMON";
    case EnumItemRarity::Rare: return "ID_RARITY_RARE";
    case EnumItemRarity::Epic: return "ID_RARITY_EPIC";
    case EnumItemRarity::Legendary: return "ID_RARITY_LEGENDARY";
    case EnumItemRarity::Mythic: return "ID_RARITY_MYTHIC";
    // Callers must check for null; EffectUnavailable then leaves the label's text as it was.
    default: return nullptr;
  }
}

std::string ItemStat::EffectUpgradeTweenId() const {
  // The instance id keeps rows apart: killing this id stops the tweens of this row and not those
  // of its neighbours.
  return EffectUpgradeTweenName + std::to_string(GetGameObject()->GetInstanceID());
}
std::string ItemStat::LoopedScaleTweenId() const {
  return LoopedScaleTweenName + std::to_string(GetGameObject()->GetInstanceID());
}

void ItemStat::BuildCounterText(float value, int32_t delta) {
  // The buffer is a member reused by each counter step, so it has to be emptied first. For a
  // percentage, value 12.5 and delta 3 give "12.5%", the colour tag, "3%" and the closing tag.
  valueTextBuilder.clear();
  if (percentageValue) {
    valueTextBuilder += ::Engine::FormatSingle(value, "G");
    valueTextBuilder += '%';
  } else {
    valueTextBuilder += VARNExtensions::KiloFormat(value);
  }
  valueTextBuilder += DeltaColourTag;
  ::Engine::AppendFormat(valueTextBuilder, "{0}", delta);
  if (percentageValue) valueTextBuilder += '%';
  valueTextBuilder += DeltaColourEnd;
}

void ItemStat::ShowCounterStep(float value, int32_t delta) {
  BuildCounterText(value, delta);
  if (Label* label = labelStatisticValue.Get()) label->SetTextDirectly(valueTextBuilder);
}

void ItemStat::WriteValue(float value) {
  if (Label* label = labelStatisticValue.Get()) label->SetTextDirectly(ValueText(value, percentageValue));
}

bool ItemStat::IsRedLook() const {
  const ItemDetailsPopupController* screen = itemDetailsPopupController.Get();
  // Without a screen the row takes the default look.
  return screen && screen->currentDisplayType == ItemDetailsPopupController::DisplayType::Red;
}

// ---- set-up -------------------------------------------------------------------------------

void ItemStat::SetEffect(bool enable, EnumItemStat stat, float value, bool isPercentage) {
  if (auto* plate = spriteBackground.Get()) plate->SetColor(colorBackgroundDisabled.ToColor());
  // The state stays UpgradeReady from the preview until the settle completes, so this branch also
  // catches a settle that is still running.
  if (currentItemStatState == ItemStatState::UpgradeReady) {
    StopShine();
    StopIconPulse();
    // A preview's counter or a settle still running would write its "+N"
    // over the new value and turn the plate green again.
    Tweens::Kill(EffectUpgradeTweenId());
    // A killed settle never reaches its completion, which would otherwise hide these two.
    ShowGlowAndDimmer(false);
  }
  isSet = enable;
  // A disabled row keeps its icons and labels as they were; DisableContent is the call that hides
  // them.
  if (!enable) return;

  if (auto* plate = spriteBackground.Get()) plate->SetColor(colorBackgroundEnabled.ToColor());
  currentItemStatType = stat;
  Show(spriteIconBackground, true);
  Show(spriteIconStatistic, true);
  Show(labelStatisticName, true);
  Show(labelStatisticValue, true);
  Show(labelRarityAvailability, false);
  // Must be set before WriteValue below, which picks the number format from it.
  percentageValue = isPercentage;
  statisticValue = value;

  if (auto* flag = spriteIconBackground.Get()) {
    flag->SetSprite(FlagSpriteName(stat));
    // White takes back the fade that EffectUnavailable puts on the flag; the icon below gets the
    // same.
    flag->SetColor(Color::white());
  }
  if (auto* icon = spriteIconStatistic.Get()) {
    icon->SetSprite(ItemStats::GetStatIconName(stat));
    icon->SetColor(Color::white());
  }
  if (Label* name = labelStatisticName.Get()) {
    name->SetText(NameKey(stat));
    name->SetColor(IsRedLook() ? kNameRed : kNameDefault);
  }
  if (Label* label = labelStatisticValue.Get()) {
    WriteValue(value);
    label->SetColor(Color::white());
    label->SetOutlineColor(kValueOutline);
  }
  currentItemStatState = ItemStatState::Normal;
}

void ItemStat::EffectUnavailable(EnumItemStat stat, EnumItemRarity rarity) {
  // Turns the row into a faded notice: the rarity label takes the place of the value label until
  // SetEffect swaps them back. The stored value and stat type are not touched.
  currentItemStatState = ItemStatState::Unavailable;
  if (auto* flag = spriteIconBackground.Get()) {
    flag->SetSprite(FlagSpriteName(stat));
    flag->SetColor(kFlagFaded);
  }
  if (auto* icon = spriteIconStatistic.Get()) {
    icon->SetSprite(ItemStats::GetStatIconName(stat));
    icon->SetColor(kIconFaded);
  }
  if (Label* name = labelStatisticName.Get()) {
    // The rarity stands in its own label beside it: the text's slot for it stays empty.
    name->SetText("ID_AVAILABLE_AT_RARITY", std::string());
    name->SetColor(IsRedLook() ? kNameRedFaded : kNameDefaultFaded);
  }
  Show(labelStatisticValue, false);
  Show(labelRarityAvailability, true);
  if (Label* label = labelRarityAvailability.Get()) {
    label->SetColor(kRarityFaded);
    if (const char* key = RarityKey(rarity)) label->SetText(key);
  }
}

void ItemStat::EnableContent() {
  if (auto* plate = spriteBackground.Get()) plate->SetColor(colorBackgroundEnabled.ToColor());
  Show(spriteIconBackground, true);
  Show(spriteIconStatistic, true);
  Show(labelStatisticName, true);
  Show(labelStatisticValue, true);
}

// Hides the same four parts that EnableContent shows and keeps their texts and sprites, so the row
// can come back without another SetEffect.
void ItemStat::DisableContent() {
  if (auto* plate = spriteBackground.Get()) plate->SetColor(colorBackgroundDisabled.ToColor());
  Show(spriteIconBackground, false);
  Show(spriteIconStatistic, false);
  Show(labelStatisticName, false);
  Show(labelStatisticValue, false);
}

// ---- the upgrade preview ------------------------------------------------------------------

void ItemStat::EffectUpgrade(float upgradedByValue, bool useFastTween) {
  Tweens::Kill(EffectUpgradeTweenId());
  // Truncated toward zero, saturating out of range.
  const int32_t whole = ::Engine::Mathf::ToInt(upgradedByValue);
  if (upgradedByValue > 0) {
    currentItemStatState = ItemStatState::UpgradeReady;
    LoopedScaleStatisticIcon();
    ::Engine::Handle<UIEffectFadeTransition> shine = effectFadeTransition;
    // The steps run in turn: plate colour, shine, then the counter from 0 up to the whole gain.
    // That takes 0.25 + 1.0 = 1.25 seconds, or 0.1 + 0.1 = 0.2 with the fast tween.
    Tweens::NewSequence()
        .Join(PlateColourTween(spriteBackground, colorBackgroundUpgrade.ToColor(), useFastTween ? 0.1f : 0.25f))
        .AppendCallback([shine] {
          if (shine) shine->StartTransition(kShineAlpha);
        })
        .Append(Tweens::To([] { return 0; }, [this](int x) { ShowCounterStep(statisticValue, x); }, whole,
                           useFastTween ? 0.1f : 1.0f)
                    .SetEase(Ease::OutExpo))
        .SetId(EffectUpgradeTweenId())
        .SetTarget(this);
  }
  // The settle takes its delta from here: a gain of 7.9 is previewed and settled as 7. Zero or
  // negative values are stored too, replacing the delta of an earlier preview.
  lastUpgradeValue = whole;
}

void ItemStat::LoopedScaleStatisticIcon() {
  // Has to come before the kill on the transform below, since stopping a pulse is what starts the
  // ease back that this kill removes.
  StopIconPulse();
  ::Engine::Sprite* icon = spriteIconStatistic.Get();
  if (!icon) return;
  ::Engine::Transform* t = icon->GetTransform();
  // The previous pulse's ease back would fight the new loop.
  Tweens::Kill(t);
  t->SetLocalScale({kPulseLow, kPulseLow, kPulseLow});
  ::Engine::Handle<::Engine::Transform> held(t);
  // One pass goes 0.9 to 0.95 and back in 1.8 seconds. It starts and ends at the same scale, so
  // the endless loop has no jump; it runs until it is killed.
  Tweens::NewSequence()
      .Append(Tweens::Scale(t, kPulseHigh, kPulseUpSeconds).SetEase(Ease::InOutQuad))
      .Append(Tweens::Scale(t, kPulseLow, kPulseDownSeconds).SetEase(Ease::InOutQuad))
      .SetLoops(-1, ::Engine::LoopType::Yoyo)
      .SetId(LoopedScaleTweenId())
      .SetTarget(this)
      .OnKill([held] {
        // This tween does not carry the pulse's id, so StopIconPulse cannot cut it short. The
        // handle covers an icon destroyed before the kill.
        if (held) Tweens::Scale(held.Get(), kPulseLow, kPulseBackSeconds).SetEase(Ease::InOutQuad);
      });
}

void ItemStat::StopIconPulse() { Tweens::Kill(LoopedScaleTweenId()); }

void ItemStat::StopShine() {
  if (auto* shine = effectFadeTransition.Get()) shine->StopTransition(false);
}

// ---- the upgrade settle -------------------------------------------------------------------

void ItemStat::EffectUpgradeToNormal(std::function<void()> actionOnComplete) {
  // Stops a preview that is still counting, as both would write the value label. The icon pulse
  // goes on until the settle completes.
  Tweens::Kill(EffectUpgradeTweenId());
  // Made transparent before it is shown, so the glow fades in instead of flashing.
  if (auto* glow = spriteOuterGlow.Get()) glow->SetColor(UIConstants::colorUIGreen.WithAlpha(0));
  ShowGlowAndDimmer(true);
  ::Engine::Handle<::Engine::Sprite> glow(spriteOuterGlow.Get());
  ::Engine::Handle<::Engine::Sprite> dimmer(spriteDimmer.Get());
  const int32_t delta = lastUpgradeValue;
  // The two numbers always add up to the new value: with 120 and a delta of 15, step 10 shows 130
  // and 5, and the last step 135 and 0. The whole settle takes 0.25 + 0.25 + 0.3 = 0.8 seconds.
  Tweens::NewSequence()
      .Join(Tweens::To([] { return 0; },
                       [this, delta](int x) { ShowCounterStep(statisticValue + static_cast<float>(x), delta - x); },
                       delta, kSettleCountSeconds)
                .SetEase(Ease::OutExpo))
      .Join(SpriteAlphaTween(glow, 1, kSettleFadeSeconds).SetEase(Ease::InOutQuad))
      .AppendCallback([this, delta] {
        StopShine();
        // Drops the coloured delta, which stands at 0 by now. Only the text changes:
        // statisticValue keeps the old value until SetEffect stores another.
        WriteValue(statisticValue + static_cast<float>(delta));
        FlagUpgradeBump();
      })
      .Append(PlateColourTween(spriteBackground, colorBackgroundEnabled.ToColor(), kSettleFadeSeconds))
      .Join(SpriteAlphaTween(glow, 0, kSettleFadeSeconds).SetEase(Ease::InOutQuad))
      .Append(SpriteAlphaTween(dimmer, kDimmerAlpha, kDimmerSeconds).SetEase(Ease::InOutSine))
      .OnComplete([this, done = std::move(actionOnComplete)] {
        StopIconPulse();
        ::Engine::Transform* t = GetTransform();
        const ::Engine::Vector3 at = t->LocalPosition();
        // Only the depth returns to 0; x and y stay where the layout has them.
        t->SetLocalPosition({at.x, at.y, 0});
        SetDimmerAlpha(0);
        ShowGlowAndDimmer(false);
        currentItemStatState = ItemStatState::Normal;
        // Called last, so the callback finds the row back in Normal with its dimmer hidden and may
        // start new work on it. A killed settle does not call it.
        if (done) done();
      })
      .SetId(EffectUpgradeTweenId())
      .SetTarget(this);
}

void ItemStat::ResetState() {
  // The kill skips the settle's completion, so the lines below do its clean-up by hand. The
  // completion callback is not called, and the value text and plate colour stay as they are.
  Tweens::Kill(EffectUpgradeTweenId());
  StopIconPulse();
  ::Engine::Transform* t = GetTransform();
  const ::Engine::Vector3 at = t->LocalPosition();
  t->SetLocalPosition({at.x, at.y, 0});
  SetDimmerAlpha(0);
  currentItemStatState = ItemStatState::Normal;
  ShowGlowAndDimmer(false);
  StopShine();
}

void ItemStat::FlagUpgradeBump() {
  // The bump scales the container while the pulse, still running during a settle, scales the icon
  // sprite.
  if (auto* container = containerIcon.Get())
    Tweens::PunchScale(container->GetTransform(), kBump, kBumpSeconds, 1, 1).SetEase(Ease::OutSine);
  // The colour follows the stat type from the last enabling SetEffect.
  auto& burst = UsesBlueFlag(currentItemStatType) ? particleFlagBumpBlue : particleFlagBumpViolet;
  if (auto* particles = burst.Get()) particles->Play();
}

void ItemStat::SetDimmerAlpha(float alpha) {
  if (auto* dimmer = spriteDimmer.Get()) dimmer->SetAlpha(alpha);
}

void ItemStat::ShowGlowAndDimmer(bool shown) {
  Show(spriteOuterGlow, shown);
  Show(spriteDimmer, shown);
}

}  // namespace Quenthal
