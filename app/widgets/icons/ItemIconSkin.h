#pragma once
// The reward card of a hero skin: the skin's portrait in a frame of its
// class and, for a skin collected part by part, the owned parts against the
// parts needed on a bar (blue while collecting, green once collected, orange
// while worn), a gained-parts tag, a lock overlay with the unlock level, an
// in-use caption and a glow. Counts are read from the skins store when
// asked and live only until the next set-up. A skin that needs no parts is
// shown collected with a full bar. Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class UIProgressBar;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ItemIconParticlesController;
class SpriteGrayscale;

class ItemIconSkin : public ::Engine::Behaviour {
 public:
  using Label = ::Engine::Handle<Orvandel::Localization::TextMeshOutline>;
  using Part = ::Engine::Handle<::Engine::GameObject>;

  static constexpr const char* GlowTweenId = "TweenAlphaOuterGlowSkin";
  static constexpr const char* GainedTweenId = "ShowGainedSkinsQuantity";
  static constexpr const char* ProgressTweenId = "TweenProgressBarToUpgrade";

  void Setup(EnumSkeleton enumSkeleton, int32_t quantity, float scale, bool setActive,
             bool tweenProgressBarToComplete, int32_t gainedSkinsQuantity);
  // Portrait and frame only.
  void SetupSimple(EnumSkeleton enumSkeleton);
  // Empty for a body without a skin card; the first also records the class.
  std::string GetSkinIconName(EnumSkeleton skeleton);
  static std::string GetFrameName(EnumSkeleton skeleton);

  // The look before a chest's parts are counted; only while the chest
  // opening is on screen.
  void PrepareProgress();
  // The look of the parts owned now.
  void SetProgress();
  // Lock overlay, captions and grey by the skin's status.
  void SetIconStartState();
  void Refresh() { SetProgress(); }
  bool WillBeReadyForUpgrade();
  void SetActive(bool value);

  // Shared by every skin card: any card switched off stops them all.
  void TweenAlphaOuterGlow();
  void ShowGainedItemsQuantity();
  void TweenProgressBarToUpgrade(bool useUpgradeReadyParticles, bool instant);
  void FinishTweenProgressBarToUpgrade(bool useUpgradeReadyParticles);
  void SelectSkin();
  void DeselectSkin();

  ::Engine::Handle<::Engine::SlicedSprite> spriteOuterGlow;
  ::Engine::Handle<::Engine::SlicedSprite> spriteFrame;
  Label labelSkinQuantity;
  Part containerGainedSkins;
  Label labelGainedSkinsQuantity;
  ::Engine::Handle<::Engine::Sprite> spriteSkinIcon;
  ::Engine::Handle<SpriteGrayscale> spriteSkinIconGrayscale;
  Part containerProgressBar;
  ::Engine::Handle<::Engine::SlicedSprite> slicedSpriteProgressBar;
  ::Engine::Handle<::Engine::UIProgressBar> progressBar;
  ::Engine::Handle<::Engine::ParticleSystem> particleProgressBarChange;
  Part containerSkinLocked;
  Label labelCollected;
  Label labelInUse;
  Label labelUnlockedAtLevel;
  ::Engine::Handle<ItemIconParticlesController> particlesController;
  bool tweenProgressBarToComplete = false;
  int32_t gainedSkinsQuantity = 0;
  int32_t skinsQuantity = 0;
  int32_t skinAmoundNeeded = 0;
  int32_t startSkinQuantity = 0;
  bool isCollectedAlready = false;
  bool willBeCollected = false;
  EnumSkeleton currentSkin = EnumSkeleton::HumanMale;
  EnumClass currentClass = EnumClass::WeaponShield;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void ShowCollected(bool collected);
  void SetFill(float value);
  void WriteCount(int32_t owned);
};

}  // namespace Quenthal
