#pragma once
// The enchanting table: which tome is chosen, the lightning that strikes the
// main platform after an enchant (dimmer, tinted bolt, particle bursts,
// camera shake, the runes lit again), and the burst after a disenchant.
//
// Rules it keeps:
//   - While the "EnchantDimmer" sequence runs a new start is dropped, its
//     completion action with it; the action of a lightning runs once.
//   - The UI input and the back key are taken only when the input was on,
//     and given back by the same lightning (inputDisabled says so).
//   - Every shake ends with the camera at local (0, 0, 0), unrotated.
// Main thread.

#include <functional>
#include <string>
#include <utility>

#include "app/widgets/CameraShake.h"
#include "combat/records/EnchantmentsManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Color.h"
#include "engine/particles/MinMaxGradient.h"

namespace Engine {
class Camera;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class SpriteAnimator;
struct SpriteAnimationClip;
}  // namespace Engine

namespace Quenthal {

class UIEnchantmentsTableRunes;
class UIStonePlatform;

class UIEnchantmentsTable final : public ::Engine::Behaviour {
 public:
  using Color = ::Engine::Color;
  static constexpr const char* DimmerId = "EnchantDimmer";
  static constexpr const char* StartId = "EnchantStart";
  static constexpr float LightningStartsAt = 0.65f;
  static constexpr float BoltX = 12.5f;

  // The tomes' colours (the runes and the tome platforms' glows) and the bolt's tint per tome.
  static constexpr Color colorBookOfIce = Color::FromBytes(130, 255, 254, 255);
  static constexpr Color colorBookOfElectricity = Color::FromBytes(255, 233, 159, 255);
  static constexpr Color colorBookOfToxicity = Color::FromBytes(169, 255, 64, 255);
  static constexpr Color colorBookOfFire = Color::FromBytes(255, 103, 103, 255);
  // Alpha 0: the bolt fades in from transparent.
  static constexpr Color colorLightningIce = Color::FromBytes(180, 243, 255, 0);
  static constexpr Color colorLightningElectricity = Color::FromBytes(255, 246, 160, 0);
  static constexpr Color colorLightningToxicity = Color::FromBytes(205, 255, 131, 0);
  static constexpr Color colorLightningFire = Color::FromBytes(255, 158, 129, 0);

  // ---- State shared with the platforms and the panel ----
  EnchantmentBookType currentlySelectedBook = EnchantmentBookType::None;
  ::Engine::Handle<UIStonePlatform> currentlySelectedPlatform;

  // ---- Set by the template ----
  ::Engine::Handle<UIStonePlatform> mainStonePlatform;
  ::Engine::Handle<UIEnchantmentsTableRunes> enchantmentsTableRunes;
  ::Engine::Handle<::Engine::Sprite> spriteLightning;
  ::Engine::Handle<::Engine::SpriteAnimator> spriteAnimatedLightning;
  ::Engine::Handle<::Engine::ParticleSystem> psEnchantExplode;
  ::Engine::MinMaxGradient colorPsEnchantExplode;
  ::Engine::Handle<::Engine::ParticleSystem> psEnchantSparks;
  ::Engine::MinMaxGradient colorPsEnchantSparks;
  ::Engine::Handle<::Engine::Sprite> spriteEnchantDimmer;
  ::Engine::Handle<::Engine::Camera> camera;
  // The bolt's clip, played from frame 0; its frames carry "particles" and "end".
  std::string lightningClip = "Lightning";

  bool inputDisabled = false;
  std::function<void()> actionLightningOnComplete;

  static Color BookColor(EnchantmentBookType book);
  // The two-colour pair of a tome's particles (None and any other value: white and blue).
  static std::pair<Color, Color> ParticlePair(EnchantmentBookType book);
  static void PlayParticleWithSetSimulationSpeed(::Engine::ParticleSystem* ps, float simulationSpeed);
  static void StopParticleWithQuickFade(::Engine::ParticleSystem* ps, float simulationSpeedEnd);

  void StartEnchant(std::function<void()> actionOnComplete);
  // From a start until the lightning has finished.
  bool IsPlaying() const;
  void PlayLightning(std::function<void()> actionOnComplete);
  void PlayDisenchantedParticles();
  void ShakeCamera(int shakeLevel);
  void PrepareLightning();
  void PrepareDimmer();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void PrepareLightningParticles();
  void OnBoltEvent(::Engine::SpriteAnimator* animator, const ::Engine::SpriteAnimationClip& clip, int frame);
  void LightningFinished();

  CameraRestPose cameraRest_;
  ::Engine::LockToken backLock_;
  ::Engine::LockToken inputLock_;
};

}  // namespace Quenthal
