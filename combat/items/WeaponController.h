#pragma once
// A fighter's weapon piece, and the place where a contact becomes a hit.
// Its box is a trigger in the fighter's transform tree: the physics reports
// each first overlap with another side's body or head box (in creation
// order, each fixed step), and DealDamage decides whether the hit lands
// (vulnerability, dodge), rolls it through the attacker, asks the fight for
// its effect rolls, decides strong blows, applies skill multipliers and
// delivers one or more blows through the target's GotDamage. Later blows of
// a multi-blow wait in real time on this component, so they die with it.
//
// The archer's bow owns a pool of arrows (themselves WeaponControllers with
// isArrow, WeaponControllerArrows.cpp) and never strikes with its own box;
// a mage's staff owns the fireball launcher. Skills and thrown objects use
// further instances and steer them through the public override fields.
// Main thread.

#include <any>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "balance/types/ItemStatEnums.h"
#include "combat/items/ItemBase.h"
#include "combat/records/EnumAttackType.h"
#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/physics/IPhysicsListener.h"

namespace Engine {
class BoxCollider;
class Collider;
class TrailRenderer;
}  // namespace Engine

namespace Quenthal {

class ArmorController;
class FireballProjectileController;
class FireballsController;
class SkeletonController;

class WeaponController : public ItemBase, public Engine::IPhysicsListener {
 public:
  // Where an arrow disappears, and the drawn arrow's depth for a rig facing
  // right and left.
  static constexpr float MaxDistance = 1500;
  static constexpr float arrowZOrder = -11;
  static constexpr float arrowZOrderFlipped = 10;
  // The colour of every blow after the first of a multi-blow.
  static constexpr Engine::Color MultiBlowColor{0.5f, 0, 1, 1};
  // Later blows of a multi-blow follow each other by this much real time.
  static constexpr float MultiBlowInterval = 0.05f;
  // The template every arrow of a quiver is made from.
  static constexpr const char* ArrowTemplatePath = "Prefabs/Weapons/Arrow";

  Engine::Handle<CharacterBase> Parent;
  Engine::Handle<Engine::TrailRenderer> TrailBasic;
  Engine::Handle<Engine::GameObject> ParticleContainer;
  int32_t WeaponID = 0;
  bool IsForcedActiveToDealDamage = false;
  Engine::Delegate<void(const std::any& parameter, CharacterBase* target)> OnDealDamage;
  bool ForcedDamage = false;
  bool ForcedIgnoreVulnerability = false;
  bool ForcedNoHurtAnimation = false;
  bool lockLightning = false;
  std::optional<bool> ForcedCritical;
  std::optional<bool> ForcedStrong;
  std::optional<bool> ForcedHurt;
  bool isFromSkill = false;
  float ForcedDamageValue = 0;
  std::any ParameterToPassToOnDealDamage;
  bool ForceBypassBlock = false;
  bool IsHelperWeapon = false;
  Engine::Delegate<void()> OnDealDamageWhileCharge;
  Engine::Delegate<void(CharacterBase*)> OnDealDamageWhileBash;
  Engine::Delegate<void(CharacterBase*)> OnDealDamageWhileShadowStrike;
  Engine::Delegate<void(CharacterBase*)> OnDealDamageWithPassCharacter;
  std::optional<float> ForcedDirection;
  std::optional<bool> ForcedApplyEffects;
  bool freezeEffect = false;
  std::vector<bool> isForcedActiveToDealDamageList;
  bool IsPreciseHit = false;
  Engine::Delegate<void()> OnDealDamagePreciseHit;
  int32_t HelperInt = 0;
  Engine::Handle<Engine::BoxCollider> WeaponCollider;
  bool ignoreReceivedDamageFactor = false;
  bool isArrow = false;
  float ArrowSpeed = 30;
  Engine::Handle<Engine::GameObject> ArrowParticles;
  float arrowDistancePassed = 0;
  float arrowDirection = 1;
  float arrowDirectionY = 0;
  bool isArrowInUse = false;
  bool isArrowWhilePrepare = false;
  std::vector<Engine::Handle<WeaponController>> arrows;
  int32_t shotIndex = 0;
  bool isShotDown = false;
  bool isWhileJump = false;
  EnumAttackType ForcedAttackType = EnumAttackType::None;
  bool IsStunArrow = false;
  Engine::Handle<Engine::GameObject> arrowsContainer;
  Engine::Handle<Engine::Sprite> arrowIcon;
  Engine::Handle<ArmorController> quiver;
  bool IsAutoAimedArrow = false;
  bool isFireball = false;
  bool isBowOrStaff = false;
  Engine::Handle<FireballProjectileController> fireballProjectile;
  Engine::Handle<FireballsController> Fireballs;
  bool shouldIncreaseCombo = true;
  float freezeTimeOnHit = 0;
  Engine::Handle<Engine::Sprite> mainSprite;
  Engine::Handle<WeaponController> _currentArrow;
  EnumDamageType MainWeaponParticleType = EnumDamageType::Normal;
  bool PreventSetupTrailColor = false;
  int32_t isStrongHitFromJumpLastTime = 0;

  // The forced damage type arguments have no effect.
  void Init(std::string_view statsJSON, bool forceDamageType, EnumDamageType forcedDamageType, bool isEnemy,
            bool isBowOrStaff);
  void SecondaryWeaponInit();
  void initProjectiles();
  void SetAsFireball(FireballProjectileController* projectile);
  // The archer's arrows come from its quiver piece: five to start with.
  void InitArrows(ArmorController* quiver);
  void UnequipItem(CharacterBase* fighter) override;

  // A contact of this weapon's box (or of a box that passes its contacts
  // here, like a shield's) with `other`.
  void detectCollision(Engine::Collider* other);
  // Resolves one hit on a rig (also called directly by the charge skill).
  void DealDamage(SkeletonController* otherSkeleton, bool isSumoChallenge);

  // Adds the particle effect of that damage type under ParticleContainer.
  void ParticlesTest(EnumDamageType type);
  void ToggleParticles(bool value);
  void BlinkCollider() {}

  // ---- the archer's arrows (WeaponControllerArrows.cpp) ----
  void PrepareArrow(int32_t index, bool isStunArrow, bool isWhileJump, bool autoAim, bool freezeEffect,
                    bool isFromSkill);
  void ShotArrow(std::optional<bool> forcedStrong, bool isLowerY);
  void ShotArrowDown();
  void StopShot();
  void StopArrowPreparationMove();
  void StopAllArrows();
  void NotifyFlipChanged(bool newFlip);
  // The particle template of a damage type for a class: under
  // "Prefabs/WeaponsEffects/{class prefix}/", "{type}Staff" for the long
  // weapons of Spearman, Reaper and Mage, else "{type}".
  static std::string ParticlesPath(EnumClass type, EnumDamageType damageType);

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Engine::Collider* other) override;

 private:
  // What a delayed blow keeps of its hit.
  struct Blow {
    float damage = 0;
    bool isCritical = false;
    bool isStrong = false;
    float direction = 1;
    float velocity = 1;
    bool bypassBlock = false;
    bool isFromProjectile = false;
    EnumAttackType attackType = EnumAttackType::None;
    // A charge's or bash's blow, a skill blow whatever the weapon's flag.
    bool isFromSkill = false;
  };
  void deliverBlow(SkeletonController& target, const Blow& blow, bool isFirst);
  bool isStrongBlow(SkeletonController& rig, CharacterBase& attacker, SkeletonController& target,
                    EnumAttackType attackType, bool isSumoChallenge);
  int32_t blowsCount(const SkeletonController& rig, const CharacterBase& attacker) const;
  void initWeaponParticlesAndTrail();
  void addParticles(EnumDamageType type);

  // Arrows (WeaponControllerArrows.cpp).
  WeaponController* initArrow();
  void turnOffArrow();
  void ShotArrowHelper(std::optional<bool> forcedStrong, bool isLowerY);
  void partialShotArrow(bool fromJump, bool isLowerY);
  void ShotArrowHelperDown();
  void updateArrows();
  void updateArrow(WeaponController& arrow);
  CharacterBase* opponent() const;
};

}  // namespace Quenthal
