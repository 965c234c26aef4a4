#pragma once
// One statistic row of the item details screen: a flag with the statistic's
// icon, its name and its value. Besides showing a value it runs the screen's
// three row effects:
//   - the upgrade preview (EffectUpgrade): the plate turns green, the shine
//     sweeps, the icon pulses and a green "+N" counts up behind the value;
//   - the upgrade settle (EffectUpgradeToNormal): the "+N" counts down into
//     the value, the flag bumps and the row returns to Normal;
//   - the unavailable slot (EffectUnavailable): faded, naming the rarity that
//     brings the effect.
// Rules it keeps:
//   - Its tweens carry the ids "EffectUpgrade" and "LoopedScaleStatisticIcon"
//     followed by the row object's instance id, so a later call stops them;
//     they target the row, so a destroyed row's tweens end without callbacks.
//   - statisticValue is never changed by an effect: the screen sets the row
//     up again with the new value.
//   - A counter step writes the value text into the row's own builder
//     (valueTextBuilder), so a warm step does not allocate.
// Main thread.

#include <cstdint>
#include <string>

#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/math/Color32.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class ItemDetailsPopupController;
class UIEffectFadeTransition;

enum class ItemStatState : int { Normal = 0, UpgradeReady = 1, Unavailable = 2 };

class ItemStat final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // Tween ids, each followed by the row object's instance id.
  static constexpr const char* EffectUpgradeTweenName = "EffectUpgrade";
  static constexpr const char* LoopedScaleTweenName = "LoopedScaleStatisticIcon";
  // The green of the counted "+N".
  static constexpr const char* DeltaColourTag = "<color=#26E231FF> +";
  static constexpr const char* DeltaColourEnd = "</color>";

  ItemStatState currentItemStatState = ItemStatState::Normal;
  // The owning screen; its display type picks the name colour.
  ::Engine::Handle<ItemDetailsPopupController> itemDetailsPopupController;
  ::Engine::Color32 colorBackgroundEnabled{155, 204, 232, 255};
  ::Engine::Color32 colorBackgroundDisabled{119, 181, 215, 255};
  ::Engine::Color32 colorBackgroundUpgrade{158, 217, 83, 255};
  ::Engine::Handle<UIEffectFadeTransition> effectFadeTransition;
  ::Engine::Handle<::Engine::SlicedSprite> spriteOuterGlow;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackground;
  ::Engine::Handle<::Engine::SlicedSprite> spriteDimmer;
  ::Engine::Handle<::Engine::GameObject> containerIcon;
  ::Engine::Handle<::Engine::Sprite> spriteIconBackground;
  ::Engine::Handle<::Engine::Sprite> spriteIconStatistic;
  ::Engine::Handle<Label> labelStatisticName;
  ::Engine::Handle<Label> labelStatisticValue;
  ::Engine::Handle<Label> labelRarityAvailability;
  ::Engine::Handle<::Engine::ParticleSystem> particleFlagBumpViolet;
  ::Engine::Handle<::Engine::ParticleSystem> particleFlagBumpBlue;
  bool isSet = false;
  float statisticValue = 0;
  bool percentageValue = false;
  int32_t lastUpgradeValue = 0;
  EnumItemStat currentItemStatType = EnumItemStat::HP;

  // Shows a statistic, or (enable false) only clears isSet and stops a
  // preview's shine and pulse. Callers pass percentages already times 100.
  void SetEffect(bool enable, EnumItemStat stat, float value, bool isPercentage);
  // Faded, naming the rarity that brings the effect; a rarity outside Common
  // to Mythic keeps the rarity label's text.
  void EffectUnavailable(EnumItemStat stat, EnumItemRarity rarity);
  // The upgrade preview of a positive increase; lastUpgradeValue takes the
  // increase truncated toward zero in every case.
  void EffectUpgrade(float upgradedByValue, bool useFastTween);
  // The settle of a confirmed upgrade; actionOnComplete (may be empty) runs
  // when the row is Normal again.
  void EffectUpgradeToNormal(std::function<void()> actionOnComplete = {});
  // Stops every row effect at once: Normal, depth 0, dimmer clear and hidden.
  void ResetState();
  void LoopedScaleStatisticIcon();
  void FlagUpgradeBump();
  void EnableContent();
  void DisableContent();

  // "12.5%" for a percentage (general format), else the kilo format.
  static std::string ValueText(float value, bool isPercentage);
  // "ID_STAT_" + the statistic's name upper-cased + "_TITLE".
  static std::string NameKey(EnumItemStat stat);
  // HP and Damage fly the blue flag, every other statistic the violet one.
  static bool UsesBlueFlag(EnumItemStat stat);
  static const char* FlagSpriteName(EnumItemStat stat);
  // "ID_RARITY_COMMON" … "ID_RARITY_MYTHIC"; null for any other rarity.
  static const char* RarityKey(EnumItemRarity rarity);

  // One counter step's text into valueTextBuilder: value in the row format
  // followed by the green "+delta".
  void BuildCounterText(float value, int32_t delta);
  std::string valueTextBuilder;

  std::string EffectUpgradeTweenId() const;
  std::string LoopedScaleTweenId() const;

 private:
  bool IsRedLook() const;
  void StopIconPulse();
  void StopShine();
  void ShowCounterStep(float value, int32_t delta);
  void WriteValue(float value);
  void SetDimmerAlpha(float alpha);
  void ShowGlowAndDimmer(bool shown);
};

}  // namespace Quenthal
