#pragma once
// The item details screen's animation class: its entrance (with the
// tutorial hints that follow it) and exit, the dimmed upgrade and evolve
// flows, the camera shake whose strength grows with the item's rarity, the
// particle bursts, the card stacks' shake, the more-options panel and the
// two mythic tooltips. It reads the screen beside it on the same object.
//
// Rules it keeps:
//   - A flow holds one back-key level from its start until the screen gives
//     it back (ReleaseFlowLock) or the animation class goes.
//   - A running flow carries the id "TweenBackgroundAlpha", so
//     ResetUpgradeDimmer stops it; a killed flow never runs its completion.
//   - A more-options move or a tooltip's show ignores taps that come while
//     it runs; a press of the primary pointer hides a shown tooltip.
// Every tween runs on unscaled time and stops when this object goes.
// Main thread.

#include <cstdint>
#include <string>

#include "app/widgets/CameraShake.h"
#include "balance/types/ItemEnums.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Camera;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class ItemDetailsPopupController;

class ItemDetailsPopupTweens : public ScreenTweens {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  template <class T>
  using Ref = ::Engine::Handle<T>;
  using Particles = Ref<::Engine::ParticleSystem>;

  static constexpr const char* UpgradeFlowId = "UpgradeFlow";
  static constexpr const char* EvolveFlowId = "EvolveFlow";
  static constexpr const char* BackgroundAlphaId = "TweenBackgroundAlpha";
  static constexpr const char* ToggleMoreOptionsId = "ToggleMoreOptions";
  static constexpr const char* ShowMythicSynergyTooltipId = "ShowMythicSynergyTooltip";
  static constexpr const char* HideMythicSynergyTooltipId = "HideMythicSynergyTooltip";
  static constexpr const char* ShowMythicBonusTooltipId = "ShowMythicBonusTooltip";
  static constexpr const char* HideMythicBonusTooltipId = "HideMythicBonusTooltip";

  static constexpr float UpgradeFlowTime = 2.0f;
  static constexpr float EvolveFlowTime = 2.7f;
  // Where the flows reach their peaks.
  static constexpr float DepleteItemStatEffectsAt = 0.4f;
  static constexpr float EvolveHelper1At = 0.8f, EvolveHelper2At = 1.3f;
  static constexpr float DimmerAlpha = 0.85f;
  static constexpr float BackgroundAlpha = 0.85f;
  // The tutorial hint follows the entrance after this long.
  static constexpr float TutorialHintDelay = 0.5f;
  static constexpr float MoreOptionsTime = 0.25f;

  // Heights: the details container out and in, the evolve cards out and
  // in, the more-options panel closed and open.
  static constexpr float sPosContainerItemDetails = -525, ePosContainerItemDetails = 0;
  static constexpr float sPosContainerEvolveCards = -150, ePosContainerEvolveCards = -110;
  static constexpr float sPosContainerMoreOptions = -118, ePosContainerMoreOptions = -216;

  // ---- Template parts (set by the template's builder) ----
  // Run when the entrance ends, when set.
  Callback OnShowComplete;
  // The template's, else the main camera, else the UI camera of this layer.
  Ref<::Engine::Camera> camera;
  Ref<::Engine::SlicedSprite> spriteBackground;
  Ref<::Engine::Transform> containerItemDetails;
  Ref<::Engine::SlicedSprite> spriteUpgradeDimmer;
  Ref<::Engine::Transform> containerEvolveCards, containerEvolveCardsFrom, containerEvolveCardsTo;
  Ref<Label> labelEvolveCardsFrom, labelEvolveCardsTo;
  Ref<::Engine::Sprite> spriteEvolveCardsFrom, spriteEvolveCardsTo;
  Particles particleItemUpgrade1, particleItemUpgrade2;
  Particles particleEvolveDisappearSmoke, particleEvolveExplodeLights, particleEvolveExplodeGlow;
  Particles particleEvolveCardsOutCommon, particleEvolveCardsOutRare, particleEvolveCardsOutEpic;
  Particles particleEvolveCardsInRare, particleEvolveCardsInEpic, particleEvolveCardsInLegendary;
  Particles particleMoreOptionsTouchEffect;
  Ref<::Engine::SlicedSprite> spritBackgroundMoreOptionsDefault, spritBackgroundMoreOptionsRed;
  Ref<::Engine::Transform> containerTooltipMythicSynergy;
  Ref<::Engine::Sprite> spriteTooltipMythicSynergyBackgroundFrame, spriteTooltipMythicSynergyBackgroundInside,
      spriteTooltipMythicSynergyArrow;
  Ref<Label> labelTooltipMythicSynergyDesc;
  Ref<::Engine::Transform> containerTooltipMythicBonus;
  Ref<::Engine::Sprite> spriteTooltipMythicBonusBackgroundFrame, spriteTooltipMythicBonusBackgroundInside,
      spriteTooltipMythicBonusArrow;
  Ref<Label> labelTooltipMythicBonusDesc;

  // ---- State ----
  bool tooltipMythicSynergyActive = false, tooltipMythicBonusActive = false;
  int64_t evolveValueFrom = 0, evolveValueTo = 0;
  std::string evolveCardNameFrom;
  bool isActiveMoreOptions = false;

  // ---- The screen's calls ----
  // The container hidden and out, the panel closed in the current look's
  // background, both tooltips folded.
  void PrepareScreen();
  // The parts the next evolve gives and gains, and the two card stacks.
  void PrepareEvolve(int64_t valueFrom, int64_t valueTo, const std::string& spriteCardNameFrom,
                     const std::string& spriteCardNameTo);
  // In ends with OnShowComplete and one back-key unlock; Out hides the
  // shown tooltips first.
  void TweenPopup(EnumTweenDirection direction);
  void ToggleMoreOptions();
  void ShowMoreOptions();
  void HideMoreOptions();
  void TooltipMythicSynergyShow();
  void TooltipMythicSynergyHide();
  void TooltipMythicBonusShow();
  void TooltipMythicBonusHide();

  // ---- The actions' calls ----
  void UpgradeItem(Callback onComplete);
  void EvolveItem(Callback onComplete);
  // What a skip leaves in place of the flow's end.
  void FinishUpgradeFlow();
  void FinishEvolveFlow();
  // Stops a running flow (no completion) and clears the dimmer.
  void ResetUpgradeDimmer();
  // Gives back the level the running or last flow holds; nothing when none.
  void ReleaseFlowLock() { flowLock_.Release(); }

  // ---- Effects (virtual: a recording fake counts them) ----
  virtual void ParticlesPlayUpgradeFlow();
  virtual void ParticlesPlayEvolveFlow();
  void ParticlesPlayEvolveCardsOut(EnumItemRarity rarity);
  void ParticlesPlayEvolveCardsIn(EnumItemRarity rarity);
  // Stronger for higher rarities; a rarity outside Common to Mythic does not
  // shake. The camera ends back where it rests.
  virtual void ShakeCamera(EnumItemRarity itemRarity);
  // The shake of a rarity; false for none.
  static bool ShakeOf(EnumItemRarity rarity, CameraShakeSpec& spec);
  // The card stacks' shake, keyed by the old card's sprite name.
  void ShakeCards(const std::string& cardNameFrom);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  ItemDetailsPopupController* Screen() const;
  void InPopup();
  void OutPopup();
  void TweenBackgroundAlpha(::Engine::Sequence& sequence, const Ref<::Engine::SlicedSprite>& sprite, float alpha,
                            bool isInPopup, std::function<void()> onComplete);
  // Appends the tutorial hint that follows the entrance; false when none applies.
  bool AppendTutorialHint(::Engine::Sequence& in);
  void InCompleted();
  void EvolveHelper1();
  void EvolveHelper2();
  void DepleteItemStatEffects();
  void PrepareTooltips();
  void BindTooltipButtons(bool bind);
  struct Tooltip;
  Tooltip SynergyTooltip();
  Tooltip BonusTooltip();
  void ShowTooltip(const Tooltip& tip);
  void HideTooltip(const Tooltip& tip);
  void FindCamera();

  ::Engine::LockToken flowLock_;
  ::Engine::Sequence popupRun_;
  ::Engine::Sequence cameraShake_;
  CameraRestPose cameraRest_;
  bool cameraFound_ = false;
  bool prepared_ = false;
};

}  // namespace Quenthal
