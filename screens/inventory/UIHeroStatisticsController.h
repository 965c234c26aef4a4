#pragma once
// The hero statistics panel: a hero's power and thirteen statistic rows.
// Minified it shows damage and health; the more-info button unfolds it (the
// other rows fade in one after another while the background grows over the
// inventory's talisman view, which it hides) and folds it back. Any tap
// while it unfolds or folds is ignored.
//
// The inventory screen embeds it and the hero selection will too, with
// isOnCharactersSelection set: there rows are never raised by the boost,
// repeated values do not bump and the boost tooltip button stays hidden.
// The talisman view it covers is the inventory screen's, reached through
// that screen's instance; without one the panel only animates itself.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
}  // namespace Orvandel::Localization

namespace Quenthal {

class CharacterBase;
class UIHeroStatisticSingle;

class UIHeroStatisticsController final : public ::Engine::Behaviour {
 public:
  enum class DisplayMode : int32_t { Minified = 0, Extended = 1, Tweening = 2 };

  static constexpr float ShowStep = 0.03f;
  static constexpr float HideStep = 0.02f;
  static constexpr float GrowSeconds = 0.25f;
  static constexpr float ShrinkDelay = 0.16f;
  static constexpr float ShrinkSeconds = 0.2f;
  // Local depths: the panel in front of the talisman view while it moves.
  static constexpr float TweeningZ = -6.5f;
  static constexpr float TalismanLevelZMinified = -5;
  static constexpr float TalismanLevelZExtended = -4;

  DisplayMode currentDisplayMode = DisplayMode::Minified;
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> labelHeroStatistics;
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> labelHeroPower;
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> labelTooltipBoostDesc;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackground;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundInside;
  ::Engine::Handle<::Engine::UIItem> buttonMoreInfo;
  // May be absent on the hero selection.
  ::Engine::Handle<::Engine::UIItem> buttonTooltiCharactersBoost;
  ::Engine::Handle<::Engine::GameObject> containerStatistics;
  float hBg1Minified = 280;
  float hBg2Minified = 136;
  float hBg1Extended = 870;
  float hBg2Extended = 725;
  ::Engine::Handle<UIHeroStatisticSingle> statDamage;
  ::Engine::Handle<UIHeroStatisticSingle> statHp;
  ::Engine::Handle<UIHeroStatisticSingle> statHpRegenaration;
  ::Engine::Handle<UIHeroStatisticSingle> statMovementSpeed;
  ::Engine::Handle<UIHeroStatisticSingle> statSlowChance;
  ::Engine::Handle<UIHeroStatisticSingle> statDecreaseSkillCooldown;
  ::Engine::Handle<UIHeroStatisticSingle> statStunChance;
  ::Engine::Handle<UIHeroStatisticSingle> statLifeSteal;
  ::Engine::Handle<UIHeroStatisticSingle> statBleedingChance;
  ::Engine::Handle<UIHeroStatisticSingle> statAttackSpeed;
  ::Engine::Handle<UIHeroStatisticSingle> statImmobilityTimeReduction;
  ::Engine::Handle<UIHeroStatisticSingle> statDodgeChance;
  ::Engine::Handle<UIHeroStatisticSingle> statDamagePercentReduction;
  // The rows the extended mode shows, in display order; filled on the panel's object.
  std::vector<::Engine::Handle<UIHeroStatisticSingle>> statistics;
  bool isOnCharactersSelection = false;
  // Keeps the raised depth after extending.
  bool ignorePosChangeWhenExtended = false;
  int32_t boostRemainingFights = 0;

  // The screens' one call per shown hero: power, boost, then every row
  // (fractions shown as percentages), counted up from what is shown.
  void ShowHeroStatistics(const CharacterBase& hero);

  // Minified at once.
  void PrepareDefaultDisplayMode();
  // "ID_POWER_X" with the kilo-formatted power.
  void SetPower(float power);
  // Reads the class's boosted fights; call before the rows are filled.
  void SetCharacterBoost(EnumClass characterClass);
  // The more-info button's handler while the panel is active.
  void ToggleDisplayMode();
  void SetDisplayModeToExtended();
  void SetDisplayModeToMinified();
  // Ends a looping effect quickly: the emitted particles finish at six times speed.
  static void StopParticleWithQuickFade(::Engine::ParticleSystem* ps);
  void SetTitle(const std::string& title);

  // The eleven rows that only the extended mode shows, in field order.
  std::vector<UIHeroStatisticSingle*> ExtraRows() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetBackgroundHeights(float outer, float inner);
  ::Engine::Sequence Resize(float outer, float inner, float seconds);
  void OnExtended();
  void OnMinified();

  ::Engine::Sequence resize_;
};

}  // namespace Quenthal
