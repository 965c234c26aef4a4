#pragma once
// The colosseum's perk choice: three perks drawn from the perks' numbers,
// each with its icon, name and value, and (once the run has a victory) a
// full heal; a pick applies to the fight's hero and closes the screen. A
// second view lists the hero's colosseum stats. The screen is kept: the
// perks opener reuses ReferencedPopup while the instance lives, so every
// choice of a run shows this same screen; the next scene load takes it
// away. PrepareScreen locks the picks until the popup has shown
// (FinishSetup), and a pick locks them again, so a second tap during the
// hide does nothing. Main thread; Instance is set when created and cleared
// when destroyed.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "combat/records/EnumPerkType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {

class CharacterBase;

class PerksPopupController final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<PerksPopupController> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr size_t PerkLines = 22;
  // A line of a stat the hero has none of.
  static constexpr ::Engine::Color Grey{0.6f, 0.6f, 0.6f, 1};
  static constexpr ::Engine::Color Yellow{1, 0.92f, 0.016f, 1};

  PerksPopupController();
  ~PerksPopupController() override;

  // Set in the screen's content.
  ::Engine::Handle<PopupController> ReferencedPopup;
  ::Engine::Handle<::Engine::GameObject> perks;
  ::Engine::Handle<::Engine::GameObject> healContainer;
  ::Engine::Handle<::Engine::UIItem> buttonPerk1, buttonPerk2, buttonPerk3, buttonHeal;
  ::Engine::Handle<::Engine::Sprite> spritePerk1, spritePerk2, spritePerk3;
  ::Engine::Handle<Label> namePerk1, namePerk2, namePerk3, valuePerk1, valuePerk2, valuePerk3;
  ::Engine::Handle<::Engine::UIItem> checkFullStatsButton, closeFullStatsButton;
  ::Engine::Handle<::Engine::GameObject> fullStatsContainer;
  ::Engine::Handle<Label> baseDmg, baseMaxHP, currentDmg, currentMaxHP;
  // One line per perk kind, in EnumPerkType order (perkPercent_Damage ...
  // perkPercent_Rage).
  std::array<::Engine::Handle<Label>, PerkLines> perkPercent;

  bool isPerksPopupActive = false;
  bool lockedButtons = false;
  bool isHealActive = false;
  std::vector<EnumPerkType> currentPerksList;
  // The perks row's x while a heal stands beside it.
  static constexpr float PerksWithHealX = -81;

  void PrepareScreen();
  void FinishSetup() { lockedButtons = false; }
  void Hide();
  void PickPerk1() { Pick(0); }
  void PickPerk2() { Pick(1); }
  void PickPerk3() { Pick(2); }
  void PickHeal();
  void ShowFullStats();
  void HideFullStats();
  void SetupFullStats();
  void SetupPerk(EnumPerkType perk, ::Engine::Sprite* sprite, Label* name, Label* value);

  // The texts the screen shows, for a perk and for the hero's stats.
  static std::string PerkNameKey(EnumPerkType perk);
  static std::string PerkValueText(EnumPerkType perk);
  // The hero's damage without the rage bonus it has at the moment.
  static float DamageWithoutRage(CharacterBase& hero);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Pick(size_t slot);
  void Bind(bool on);
  void OnSceneLoaded(::Engine::Scene* scene, ::Engine::LoadSceneMode mode);
  ::Engine::Delegate<void(::Engine::Scene*, ::Engine::LoadSceneMode)> sceneLoaded_;
};

}  // namespace Quenthal
