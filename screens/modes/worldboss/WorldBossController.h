#pragma once
// The dragon of a world boss fight, a component on the dragon's rig: it
// walks in, chooses and times its attacks (tail slap and earthquake up
// close, flame breath and napalm from afar, at most three breaths and two
// napalms between earthquakes), deals their damage at its clips' key frames
// and through its fire particles, drives the camera shakes, the burned
// ground, the dimmer and its sounds, and sums the damage the hero deals to
// it on the countdown bar. The attacks come faster as the fight time runs
// out. While it lives it answers the fight's world boss slots.
// Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fighters/FighterNeighbours.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine {
class Animation;
class AnimationEventReceiver;
struct AnimationEvent;
class AudioClip;
class GameObject;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class CharacterBase;
class GameManager;
class SkeletonController;

class WorldBossController : public ::Engine::Behaviour {
 public:
  // The value's name is the clip's.
  enum class WorldBossAnimation { Idle = 0, Enter = 1, FlameBreath = 2, Napalm = 3, TailSlap = 4, Earthquake = 5 };
  enum class WorldBossAttackType { TailSlap = 0, Earthquake = 1, Fire = 2 };

  // The hero's x above which it counts as near, the tail's reach and the
  // close range that draws a tail slap or an earthquake at once.
  static constexpr float NearHalfX = -150;
  static constexpr float distToDetectTailSlap = 80;
  static constexpr float CloseRangeX = 90;
  static constexpr float EnterTime = 7.5f;

  ::Engine::Handle<::Engine::Animation> animationController;
  ::Engine::Handle<::Engine::GameObject> EffectsContainer;
  ::Engine::Handle<::Engine::GameObject> bodyContainer, tailContainer;
  float timeToNextAttack = 0;
  WorldBossAnimation currentAnimation = WorldBossAnimation::Idle;
  ::Engine::Handle<CharacterBase> opponent;
  ::Engine::Handle<CharacterBase> owner;
  bool isDamageDealtFromEarthquake = false, isDamageDealtFromTailSlap = false;
  float damageDealt = 0;
  ::Engine::Handle<::Engine::ParticleSystem> flameParticles;
  // Read into at each fire scan; grown only when the system's maximum does.
  std::vector<::Engine::LiveParticle> particles;
  bool isWhileFire = false;
  float distToDealDamageFromFire = 0;
  bool isOpponentInFire = false, isOpponentInFirePrevious = false;
  float damageTicks = 0;
  float flameCheckTicks = 0;
  bool isWhileFlameBreath = false;
  float flameBreathParticleOffsetY = 50, napalmParticleOffsetY = 50;
  ::Engine::Handle<::Engine::Sprite> spriteRenderer, flameRenderer;
  std::map<WorldBossAttackType, float> damagePerAttack;
  // Set with the dragon's content; a sound left unset stays silent.
  using Sound = std::shared_ptr<::Engine::AudioClip>;
  Sound sfxDragonStomp, sfxDragonEarthquake, sfxDragonFire, sfxDragonRoar, sfxDragonTailSlap, sfxDragonBeforeFire;
  float overallAnimationSpeed = 1;
  int32_t amountOfBreath = 0, amountOfNapalm = 0;
  ::Engine::Vector2 position2d{240, 100};

  WorldBossController();

  ::Engine::Vector2 Position2D() const { return position2d; }
  void EnterArena(std::function<void()> callback);
  void GotDamage(float damage);

  // Called by the dragon's clips at their key frames.
  void DragonRoar();
  void ShakeShort();
  void ShakeLong();
  void ShakeWhileEarthquake();
  void ShakeWhileNapalm() { StartFire(false); }
  void ShakeWhileFlameBreath() { StartFire(true); }
  void PlayTailSlapSfx();
  void PlayEarthquakeSfx();
  void TryDealDamageWithTail();
  void TryDealDamageWithEarthquake();
  void Idle() { PlayAnimation(WorldBossAnimation::Idle); }
  void AttackWithTail();

  void Attack();
  void AttackWhenCloseRange();
  void AttackWithEarthquake();
  float GetRandomTimeToNextAttack() const;
  void PlayAnimation(WorldBossAnimation animation);
  bool CanDealDamage();
  float GetRandomDamage(WorldBossAttackType type, bool reduced) const;
  void ToggleBurnedGround(bool on);
  void ToggleDimmerShadow(bool on);

  // The clips' names.
  static std::string ClipName(WorldBossAnimation animation);
  // Has the receiver call the operation each clip event names.
  void RegisterClipEvents(::Engine::AnimationEventReceiver& receiver);

  // One frame of the dragon (public: the benchmark times it).
  void Update() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnClipEvent(const ::Engine::AnimationEvent& event);
  void StartFire(bool flameBreath);
  void FireStep(float deltaTime);
  void EarthquakeTry();
  void Hit(WorldBossAttackType type, bool reduced);
  void Shake(float strength, float time) const;
  void PlaySound(const Sound& clip) const;
  float ElapsedShare() const;
  // The share of the fight time left: 1 minus the elapsed share.
  float TimeLeftShare() const { return 1 - ElapsedShare(); }

  NeighbourEntry<void(std::function<void()>)> enterEntry_;
  NeighbourEntry<void(float)> gotDamageEntry_;
  NeighbourEntry<std::optional<::Engine::Vector2>()> positionEntry_;
  NeighbourEntry<float()> damageDealtEntry_;
  NeighbourEntry<void(int32_t)> startEntry_;
  NeighbourEntry<void(int32_t, float)> reportEntry_;
};

}  // namespace Quenthal
