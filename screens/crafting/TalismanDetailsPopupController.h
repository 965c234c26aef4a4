#pragma once
// The details of one talisman: its name, skill, description and (while
// locked) the way to unlock it; its level and the statistics of its skill
// now and at the next level; the gold price of the next level with the
// upgrade button; the Necromancy talisman's six boss marks; and a party row
// in which the player picks the hero who wears it. Upgrading plays the
// celebration of TalismanDetailsPopupTweens; closing applies the party
// row's choice (AssignTalisman).
//
// Rules it keeps:
//   - Closing does nothing while the back key is locked (an upgrade's
//     celebration holds it); a close holds one level until HidePopup.
//   - A locked talisman shows no level, price or statistics, its party row
//     takes no taps and closing changes nothing.
//   - The arrow loops run until stopped; a stopped arrow rests where it
//     started, at scale 1.
// Main thread; on unscaled time.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Vector3.h"
#include "screens/ScreenStandIn.h"
#include "screens/crafting/TalismanDetailsPopupTweens.h"
#include "state/Talisman.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PopupController;
class SpriteGrayscale;
class UIEffectFadeTransition;
class UIObjectPositionToTextMesh;
class UIPartyFormationController;

class TalismanDetailsPopupController final : public ScreenController<TalismanDetailsPopupTweens> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Action = ::Engine::Delegate<void()>;
  template <class T>
  using Ref = ::Engine::Handle<T>;

  static constexpr const char* UpgradeArrowLoopId = "TweenUpgradeArrow";
  static constexpr const char* StatisticArrowLoopId = "TweenUpgradeArrowHorizontal";
  static constexpr ::Engine::Vector3 UpgradeArrowRest{-62, 64, -1.52f};
  static constexpr float StatisticFadeAlpha = 0.4f;
  static constexpr size_t StatisticRows = 3;

  struct StatisticRow {
    Ref<Label> labelCurrent, labelNext;
    Ref<::Engine::Sprite> spriteArrow;
    Ref<UIEffectFadeTransition> fadeCurrent, fadeNext;
  };

  // The keys and sprites of a talisman type.
  struct TypeLook {
    const char* nameKey;
    const char* skillNameKey;
    const char* descriptionKey;
    const char* requirementsKey;
    const char* talismanSprite;
    const char* skillSprite;
  };
  // None for a value outside the eight.
  static const TypeLook* LookOf(TalismanType type);

  // ---- Set by the template ----
  Ref<PopupController> popupController;
  Ref<UIPartyFormationController> partyFormationController;
  Ref<Label> labelTalismanName, labelSkillName, labelDescription, labelRequirements;
  Ref<::Engine::Sprite> spriteTalismanBackground, spriteTalisman, spriteFrame, spriteSkillBackground, spriteSkill;
  // The art that greys while locked (background, talisman, frame, skill).
  std::vector<Ref<SpriteGrayscale>> grayscaleArt;
  Ref<::Engine::ParticleSystem> particlesUpgradeReady;
  Ref<::Engine::Sprite> spriteUpgradeArrow;
  Ref<::Engine::GameObject> containerRequirements, containerUnlocked, containerIsLocked;
  Ref<::Engine::GameObject> containerCurrentLevel, containerNextLevel;
  Ref<Label> labelCurrentLevel, labelNextLevel, labelMaxLevel;
  std::array<StatisticRow, StatisticRows> statisticRows;
  Ref<::Engine::UIItem> buttonUpgrade, buttonClose;
  Ref<::Engine::SlicedSprite> spriteButtonUpgradeBackground;
  Ref<Label> labelButtonUpgrade, labelUpgradePrice;
  Ref<::Engine::Sprite> spriteGoldIcon;
  Ref<::Engine::GameObject> containerPerfectBoss;
  // Beast, undead, orc, drow, demon, chaos.
  std::array<Ref<::Engine::Sprite>, 6> spritesBosses;

  Talisman talisman;
  int32_t currentUpgradePrice = 0;
  bool isButtonUpgradeActive = false;
  Ref<UIObjectPositionToTextMesh> priceIconPlacer;

  void Setup(const Talisman& shown);
  void Upgrade();
  void SetUpgradeInformations();
  void SetStatistics();
  void Refresh();
  void SetPerfectBossProgress();
  void SetStatisticsSlot(size_t row, const std::string& key, float current, float next);
  void ActivateButtonUpgrade();
  void DeactivateButtonUpgrade();
  void TweenUpgradeArrow();
  void TweenUpgradeArrowHorizontal(::Engine::Sprite* arrow);
  // Applies the party row's choice; run as the popup closes.
  void AssignTalisman();
  void SetupBack();
  void InitiateHidePopup();
  void HidePopup();

  // The statistic arrows' loops and fades stopped (the upgrade does it).
  void StopStatisticArrows();
  void StopUpgradeArrow();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindButtons(bool bind);
  std::string LoopId(const char* id, const ::Engine::Object* of) const;
  ::Engine::LockToken closeLock_;
  Action backAction_;
};

}  // namespace Quenthal
