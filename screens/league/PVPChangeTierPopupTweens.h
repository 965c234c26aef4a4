#pragma once
// The league result's motion. The prepared look comes from the controller's
// decision (tier, result, position, records); the entrance brings in the
// badge, the rank meter (counting up to the position while the ring fills
// to the share of the group left behind) and the two record boxes, then the
// promotion, relegation or stay branch swaps badge, name, ring colour and
// particle sets with its sounds and shakes, and the tap label loops until
// the player taps. The ring pulses in the tier's colour the whole time.
// The woven background comes in before the entrance and leaves after the
// way out. Particle effects are kept by state only: the window draws none.
// On unscaled time. Main thread.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Camera;
class ParticleSystem;
class RadialFillSprite;
class SlicedSprite;
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PVPChangeTierPopupController;
class UIWovenBackgroundController;

class PVPChangeTierPopupTweens final : public ScreenTweens {
 public:
  using Label = Orvandel::Localization::TextMeshOutline;
  using Effect = ::Engine::Handle<::Engine::ParticleSystem>;
  // By suffix: IdleShineBelow, IdleRipplesBelow, IdleSparksBelow,
  // IdleSparksCircularAbove, IdleShineAbove, IdlePointSparksAbove.
  using IdleSet = std::array<Effect, 6>;
  enum Idle : size_t { ShineBelow, RipplesBelow, SparksBelow, SparksCircularAbove, ShineAbove, PointSparksAbove };
  // By suffix: PromotionGlowTopAbove, PromotionGlowBottomAbove,
  // PromotionInsideRaysBelow, PromotionExplodeLightGlowAbove,
  // PromotionExplodeSparksAbove, PromotionExplodeSparksOutsideAbove.
  using PromotionSet = std::array<Effect, 6>;
  enum Promotion : size_t { GlowTop, GlowBottom, InsideRays, ExplodeLightGlow, ExplodeSparks, ExplodeSparksOutside };
  static constexpr const char* LoopedRingEffectId = "LoopedRingEffect";
  static constexpr const char* LoopScaleLabelTapToContinueId = "LoopScaleLabelTapToContinue";
  static constexpr int32_t Tiers = 7;

  // ---- Set by the template ----
  ::Engine::Handle<PVPChangeTierPopupController> pvpChangeTierPopupController;
  ::Engine::Handle<UIWovenBackgroundController> wovenBackgroundController;
  ::Engine::Handle<::Engine::Sprite> spriteLeagueBadge, spriteRelegationLeagueBadge;
  ::Engine::Handle<::Engine::Transform> tContainerRingGlow;
  ::Engine::Handle<::Engine::Sprite> spriteRingGlowLeft, spriteRingGlowRight;
  ::Engine::Handle<Label> labelTextPromotion, labelTextRelegation, labelTextStayInLeague;
  ::Engine::Handle<::Engine::Transform> tContainerRankMeter;
  ::Engine::Handle<Label> labelTextPosition, labelCurrentPosition, labelPlayersInLeague;
  ::Engine::Handle<::Engine::RadialFillSprite> spriteRadialDecoration, spriteRadialPositionProgress;
  ::Engine::Handle<Label> labelCurrentLeagueName, labelResultLeagueName;
  ::Engine::Handle<::Engine::Sprite> spriteSeparator;
  ::Engine::Handle<::Engine::Transform> tContainerHighestPosition;
  ::Engine::Handle<::Engine::SlicedSprite> spriteHighestPositionBackground;
  ::Engine::Handle<Label> labelHighestPositionTitle, labelHighestPosition, labelHighestPositionOrdinalIndicator,
      labelHighestPositionNewBest;
  ::Engine::Handle<::Engine::Sprite> spriteHighestPositionLeagueBadge;
  Effect psHighestPositionNewBestExplodeGlow, psHighestPositionNewBestExplodeSparks1,
      psHighestPositionNewBestExplodeSparks2, psHighestPositionPointSparksAbove;
  ::Engine::Handle<::Engine::Transform> tContianerMostWins;
  ::Engine::Handle<::Engine::SlicedSprite> spriteMostWinsBackground;
  ::Engine::Handle<Label> labelMostWinsTitle, labelMostWins, labelMostWinsNewBest;
  ::Engine::Handle<::Engine::Sprite> spriteMostWinsLeagueBadge;
  Effect psMostWinsNewBestExplodeGlow, psMostWinsNewBestExplodeSparks1, psMostWinsNewBestExplodeSparks2,
      psMostWinsPointSparksAbove;
  ::Engine::Handle<::Engine::Transform> labelTapToContinue;
  // Tier n at index n - 1; tier 1 has no promotion set.
  std::array<IdleSet, Tiers> psTierIdle{};
  std::array<PromotionSet, Tiers> psTierPromotion{};
  ::Engine::Color colorUiPromotion, colorUiRelegation, colorUiStay;
  ::Engine::Color colorTier1RingGlow, colorTier2RingGlow, colorTier3RingGlow, colorTier4RingGlow, colorTier5RingGlow,
      colorTier6RingGlow, colorTier7RingGlow;

  // ---- Working state ----
  IdleSet psTierCurrentIdle{}, psTierNextIdle{}, psTierPreviousIdle{};
  PromotionSet psTierNextPromotion{};
  ::Engine::Color colorUiCurrent, colorUiLeagueResult;
  ::Engine::Color colorTierCurrentRingGlow, colorTierPreviousRingGlow, colorTierNextRingGlow;
  ::Engine::Handle<::Engine::Camera> camera;
  Callback actionOnComplete;
  float basicTweenTime = 0.4f;

  void PrepareScreen();
  void PrepareColors();
  void PrepareParticles();
  void PrepareUiElements();
  void SetupCamera();
  void TweenPopup(EnumTweenDirection direction, Callback onComplete);

  // The template's ring colour of tier 1 to 7.
  ::Engine::Color RingColorOfTier(int32_t tier) const;
  // Record-box badges (and the ordinal suffix) stand left of a value of `length` digits.
  void SetHighestWinsBadgePosition(int32_t length);
  void SetMostWinsBadgePosition(int32_t length);
  void ShakeCamera(int32_t shakeLevel);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InPopup();
  void InLeagueBadge();
  void InRankMeter();
  void InPlayersBest();
  void CheckForNewBestHighestPosition();
  void CheckForNewBestMostWins();
  void NewBest(const ::Engine::Handle<Label>& mark, std::initializer_list<const Effect*> burst);
  void LeagueResultHandle();
  void LeagueStay();
  void LeaguePromotion();
  void SwitchBadgePromotion();
  void LeagueRelegation();
  void SwitchLeagueNameRelegation();
  void InTapToContinue();
  void InPopupFinished();
  void LoopedRingEffect();
  void SwitchRingEffectTier();
  void ResultColours(::Engine::Sequence& s, float at);
  void OutPopup();
  void OutPlayersBest(::Engine::Sequence& s, float at);
  void OutPopupFinished();
  void PlaySound(const char* clip) const;
  static void StopParticleWithQuickFade(const Effect& effect);

  ::Engine::Sequence run_, branch_, badge_, shake_;
  ::Engine::Tween tap_;
  ::Engine::LockToken inputOff_;
};

}  // namespace Quenthal
