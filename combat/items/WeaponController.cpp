// WeaponController: set-up, particles, contacts and hit resolution (the
// arrows are in WeaponControllerArrows.cpp).
#include "combat/items/WeaponController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/audio/VARNAudioManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/Converters.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/skills/FireballsController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "config/tuning/FightsTunables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

bool IsChainType(EnumAttackType type) {
  return type == EnumAttackType::AttackChain1 || type == EnumAttackType::AttackChain2 ||
         type == EnumAttackType::AttackChain3;
}

// The rig's AttackType names the next step of the chain while a swing
// lands, so the swing that hits is the step before it.
EnumAttackType LandingChainStep(EnumAttackType next) {
  // The chain wraps round, so a rig already showing AttackChain1 has just landed step 3. Types
  // outside the chain come back unchanged.
  switch (next) {
    case EnumAttackType::AttackChain1: return EnumAttackType::AttackChain3;
    case EnumAttackType::AttackChain2: return EnumAttackType::AttackChain1;
    case EnumAttackType::AttackChain3: return EnumAttackType::AttackChain2;
    default: return next;
  }
}


float Roll() { return SharedManager::RandomFloat(0.0f, 1.0f); }

// A computer-controlled enemy rolls strong blows at half the chances.
struct StrongChances {
  // The first two are chances for the jump roll, picked by whether the target is in the air;
  // outOfJump is a separate roll made against jumping targets.
  float jumpingTarget, groundedTarget, outOfJump;
};
constexpr StrongChances kPlayerChances{0.4f, 0.15f, 0.2f};
constexpr StrongChances kComputerChances{0.2f, 0.075f, 0.1f};
// Compared with SuccessfulChainAttacks on a third chain step. If every step lands, the count
// reaches 6 at the end of the second chain and 9 at the end of the third.
constexpr int32_t kChainsBeforeStrong = 6;
constexpr int32_t kComputerChainsBeforeStrong = 9;
// A blow on a rig that cannot be knocked down pushes it less.
constexpr float kVelocityAgainstSteadyRig = 0.7f;
constexpr float kArenaEnemyDodgeFactor = 0.25f;

void PlayClip(const std::string& clip) {
  if (clip.empty()) return;
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(clip);
}

// The rig whose body or head box this is: three levels up from a body box,
// four from a head box (the head hangs on the body).
SkeletonController* RigAbove(const Engine::GameObject& box, bool head) {
  // A hierarchy that ends too early leaves a null transform, and the caller then gets no rig.
  const Engine::Transform* t = box.GetTransform();
  for (int i = 0; i < (head ? 4 : 3) && t; ++i) t = t->Parent();
  return t ? t->GetGameObject()->GetComponent<SkeletonController>() : nullptr;
}

// The rig's type outranks the item's class, which serves as the fallback while the weapon has no
// fighter or rig.
EnumClass ClassOf(const WeaponController& weapon) {
  const CharacterBase* fighter = weapon.Parent.Get();
  const SkeletonController* rig = fighter ? fighter->Skeleton.Get() : nullptr;
  return rig ? rig->Type : weapon.ItemClass;
}

}  // namespace

// ---- set-up ----

void WeaponController::Init(std::string_view statsJSON, bool, EnumDamageType, bool isEnemy, bool isBowOrStaff_) {
  isBowOrStaff = isBowOrStaff_;
  if (Engine::TrailRenderer* trail = TrailBasic.Get()) trail->SetEmitting(false);
  const EnumClass type = ItemClass;
  const bool ownTrail = type == EnumClass::WeaponShield || type == EnumClass::Spearman || type == EnumClass::Reaper ||
                        type == EnumClass::Assassin || type == EnumClass::Paladin || type == EnumClass::Shinobi;
  // Debt: melee trails are registered with the rig once the rig draws
  // weapon trails.
  if (!ownTrail) PreventSetupTrailColor = true;
  BaseInit(statsJSON, isEnemy);
  const CharacterBase* fighter = Parent.Get();
  const SkeletonController* rig = fighter ? fighter->Skeleton.Get() : nullptr;
  // A figure shown in the interface never fights, so it loses its rigid body and skips particles
  // and projectiles. Its stats and sprites are already set by BaseInit.
  if ((fighter && fighter->IsUI) || (rig && rig->isUI)) {
    if (auto* body = GetGameObject()->GetComponent<Engine::Rigidbody>()) Engine::Object::Destroy(body);
    return;
  }
  initWeaponParticlesAndTrail();
  initProjectiles();
}

// Leaves out BaseInit and the particles. With IsSecondary set, initProjectiles adds no launcher
// either.
void WeaponController::SecondaryWeaponInit() { initProjectiles(); }

void WeaponController::initProjectiles() {
  const CharacterBase* fighter = Parent.Get();
  // A mage's staff carries the fireball launcher.
  if (!Fireballs && !IsSecondary && !isFireball && ClassOf(*this) == EnumClass::Mage)
    Fireballs = GetGameObject()->AddComponent<FireballsController>();
  // The launcher keeps its first projectile, so reaching this line again is harmless. A null rig
  // is allowed: the launcher then takes the owner from this weapon.
  if (FireballsController* launcher = Fireballs.Get()) launcher->Init(fighter ? fighter->Skeleton.Get() : nullptr, this);
}

// The mark makes DealDamage scale by the projectile's share, and keeps initProjectiles from giving
// a fireball a launcher of its own.
void WeaponController::SetAsFireball(FireballProjectileController* projectile) {
  isFireball = true;
  fireballProjectile = projectile;
}

void WeaponController::initWeaponParticlesAndTrail() {
  // A secondary weapon has no stats, so it borrows the main weapon's and both show the same
  // element. With no main weapon the type stays Normal.
  const ItemStats* stats = &Stats;
  if (IsSecondary) {
    const CharacterBase* fighter = Parent.Get();
    const WeaponController* main = fighter ? fighter->Weapon.Get() : nullptr;
    stats = main ? &main->Stats : nullptr;
  }
  EnumDamageType type = EnumDamageType::Normal;
  if (stats) {
    // Counts how many stats of a group are present, not how large they are. Life steal with slow
    // and stun gives bleed 1, arcane 0 and frost 2, so the weapon shows Frost.
    const int bleed = (stats->LifeSteal > 0) + (stats->BleedingChance > 0);
    const int arcane = (stats->DecreaseSkillCooldown > 0) + (stats->HPRegeneration > 0) + (stats->MovementSpeed > 0);
    const int frost = (stats->SlowChance > 0) + (stats->StunChance > 0);
    // Ties go Bleed, then Arcane, then Frost.
    if (bleed >= frost && bleed >= 1 && bleed >= arcane)
      type = EnumDamageType::Bleed;
    else if (arcane >= frost && arcane > 0 && arcane >= bleed)
      type = EnumDamageType::Arcane;
    else if (frost >= arcane && frost > 0 && frost >= bleed)
      type = EnumDamageType::Frost;
  }
  MainWeaponParticleType = type;
  if (!PreventSetupTrailColor)
    if (Engine::TrailRenderer* trail = TrailBasic.Get()) trail->SetColor(VARNConstants::DamageColor.at(type));
  if (type != EnumDamageType::Normal) addParticles(type);
}

std::string WeaponController::ParticlesPath(EnumClass type, EnumDamageType damageType) {
  // These three classes use the particle variants whose names end in "Staff"; the other classes'
  // paths end with the damage type's name.
  const bool staff = type == EnumClass::Spearman || type == EnumClass::Reaper || type == EnumClass::Mage;
  return fmt::format("Prefabs/WeaponsEffects/{}/{}{}", Converters::ClassToShortPrefix(type), EnumName(damageType),
                     staff ? "Staff" : "");
}

void WeaponController::ParticlesTest(EnumDamageType type) { addParticles(type); }

void WeaponController::addParticles(EnumDamageType type) {
  Engine::GameObject* container = ParticleContainer.Get();
  if (!container) return;
  const std::string path = ParticlesPath(ClassOf(*this), type);
  // A class and type without a template simply gets no particles.
  if (!Engine::Templates::Contains(path)) return;
  // Not keeping world position keeps the template's own local placement.
  Engine::Templates::Instantiate(path, container->GetTransform(), false);
}

// Covers the fighter's whole set: this weapon, the secondary one and the artifact's particles.
// Without a fighter just this weapon's container changes.
void WeaponController::ToggleParticles(bool value) {
  if (Engine::GameObject* container = ParticleContainer.Get()) container->SetActive(value);
  CharacterBase* fighter = Parent.Get();
  if (!fighter) return;
  if (WeaponController* secondary = fighter->SecondaryWeapon.Get())
    if (Engine::GameObject* container = secondary->ParticleContainer.Get()) container->SetActive(value);
  if (fighter->ReferencedArtifactParticles)
    if (Engine::GameObject* parent = fighter->ArtifactsParticlesParent.Get()) parent->SetActive(value);
}

void WeaponController::UnequipItem(CharacterBase* fighter) {
  if (!fighter) return;
  fighter->RemoveItem(ItemType);
  // The stats must come off before the objects are destroyed. The secondary weapon is destroyed
  // directly, with no UnequipItem of its own, because it never added to the totals.
  ItemBase::UnequipItem(fighter);
  Engine::Object::Destroy(GetGameObject());
  if (WeaponController* secondary = fighter->SecondaryWeapon.Get()) Engine::Object::Destroy(secondary->GetGameObject());
}

void WeaponController::Start() {
  WeaponCollider = GetGameObject()->GetComponent<Engine::BoxCollider>();
  // The bow never strikes; only its arrows do.
  if (ClassOf(*this) == EnumClass::Archer && !isArrow)
    if (Engine::BoxCollider* box = WeaponCollider.Get()) box->SetEnabled(false);
}

// Replaces the base Update, so UpdateBlink has to be called here or a requested shine would never
// start on a weapon.
void WeaponController::Update() {
  updateArrows();
  UpdateBlink();
}

// ---- contacts ----

void WeaponController::OnTriggerEnter(Engine::Collider* other) { detectCollision(other); }

// Entered from the weapon's own trigger and from a shield's. It filters by attack state, side and
// game type, then hands the target rig to DealDamage.
void WeaponController::detectCollision(Engine::Collider* other) {
  CharacterBase* attacker = Parent.Get();
  SkeletonController* rig = attacker ? attacker->Skeleton.Get() : nullptr;
  if (!rig || !other) return;
  const bool damaging = rig->IsWhileAttack ||
                        ((rig->IsWhileCharge || rig->IsWhileMageCharge) && rig->IsWhileChargeDealingDamage) ||
                        (rig->IsWhileBash && rig->IsWhileBashDealingDamage) || rig->IsWhilePreciseHit;
  // Two things must agree: the rig is in a damaging state, and the current swing still has its hit
  // to give. IsForcedActiveToDealDamage overrides both.
  if (!(damaging && rig->IsWhileAttackAnimationAndDamageDealEnabled) && !IsForcedActiveToDealDamage) return;

  const Engine::GameObject& box = *other->GetGameObject();
  const std::string& tag = box.Tag();
  const bool hits = rig->IsEnemy ? (tag == "PlayerHead" || tag == "PlayerBody") : (tag == "EnemyHead" || tag == "EnemyBody");
  if (!hits) return;
  SkeletonController* target = nullptr;
  // Against the world boss a player's hit on any enemy box goes to the fight's one Enemy, without
  // climbing the box's parents.
  if (GameManager::CurrentGameType == GameType::WorldBoss && !rig->IsEnemy) {
    const GameManager* fight = GameManager::Instance();
    const CharacterBase* boss = fight ? fight->Enemy.Get() : nullptr;
    target = boss ? boss->Skeleton.Get() : nullptr;
  } else {
    target = RigAbove(box, tag.find("Head") != std::string::npos);
  }
  if (!target) return;

  if (GameManager::CurrentGameType == GameType::SurvivalTower) {
    // The list is indexed by the target's indexHelper. With {true, false}, fighter 0 can be hit,
    // fighter 1 is passed over, and so is any fighter whose index lies outside the list.
    if (!isForcedActiveToDealDamageList.empty()) {
      const CharacterBase* fighter = target->ReferencedCharacter.Get();
      const int32_t index = fighter ? fighter->indexHelper : -1;
      if (index < 0 || static_cast<size_t>(index) >= isForcedActiveToDealDamageList.size() ||
          !isForcedActiveToDealDamageList[static_cast<size_t>(index)])
        return;
    }
    // In this game type a bash without such a list hits nobody.
    if (rig->IsWhileBash && isForcedActiveToDealDamageList.empty()) return;
  }
  DealDamage(target, CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo));
}

// ---- hit resolution ----

void WeaponController::DealDamage(SkeletonController* otherSkeleton, bool isSumoChallenge) {
  // Works in a fixed order: landing checks and dodge, attack type, damage, strong roll, skill
  // factors, forced overrides, delivery, and last the callbacks that end skills. Later steps read
  // rig flags that the final step may change.
  CharacterBase* attacker = Parent.Get();
  SkeletonController* rig = attacker ? attacker->Skeleton.Get() : nullptr;
  CharacterBase* target = otherSkeleton ? otherSkeleton->ReferencedCharacter.Get() : nullptr;
  if (!rig || !target) return;

  // Whether it lands.
  if (!otherSkeleton->IsVulnerable() && !ForcedIgnoreVulnerability) return;
  // ForcedIgnoreVulnerability does not lift this check: a charging or shielded target is never hit
  // here.
  if (otherSkeleton->IsWhileCharge || otherSkeleton->IsProtectedByShield) return;
  // In a single-player arena battle an enemy's chance is quartered, so 0.2 becomes 0.05.
  float dodgeChance = target->DodgeChance();
  if (GameManager::CurrentGameMode == GameMode::SinglePlayer && GameManager::CurrentGameType == GameType::ArenaBattle &&
      otherSkeleton->IsEnemy)
    dodgeChance *= kArenaEnemyDodgeFactor;
  // A charging attacker cannot be dodged.
  if (dodgeChance >= Roll() && !rig->IsWhileCharge) {
    // A dodge uses up the swing: further contacts do nothing until the flag is set again.
    rig->IsWhileAttackAnimationAndDamageDealEnabled = false;
    target->Dodge(attacker);
    return;
  }

  const float attackerX = rig->GetTransform()->Position().x;
  const float targetX = otherSkeleton->GetTransform()->Position().x;
  const float direction = otherSkeleton->KnockDirection(attackerX, ForcedDirection);

  // A forced type (an arrow's, a fireball's) names the blow itself, and so
  // does a ranged class's rig, whose chain never advances; a melee rig's
  // names the chain's next step.
  EnumAttackType attackType = ForcedAttackType;
  if (attackType == EnumAttackType::None)
    attackType = SkeletonController::IsMeleeClass(rig->Type) ? LandingChainStep(rig->AttackType) : rig->AttackType;
  // A charge or bash overrides any type found above, so its hits never advance the chain count.
  if (rig->IsWhileCharge || rig->IsWhileBash) {
    attackType = EnumAttackType::AttackSkill;
  } else if (IsChainType(attackType)) {
    rig->IsBasicAttackHit = true;
    // Counted before isStrongBlow runs, so the present hit is included in the number it compares.
    if (!rig->IsLying()) ++rig->SuccessfulChainAttacks;
  }

  // Outside multiplayer, a computer-controlled attacker asks for no critical during a charge, bash
  // or precise blow.
  const bool forceNoCritical = GameManager::CurrentGameMode != GameMode::MultiPlayer && attacker->IsAI &&
                               (rig->IsWhileCharge || rig->IsWhileBash || rig->IsWhilePreciseHit);
  bool isCritical = false;
  float damage = attacker->RandomDamage(attackType, isCritical, forceNoCritical);

  // Left unset, the option means the effects are applied; an explicit false turns them off for
  // this weapon.
  if (ForcedApplyEffects.value_or(true))
    if (GameManager* fight = GameManager::Instance()) fight->HandleEffectsToApply(attacker, target, false);

  // Called even when ForcedStrong will replace the answer, because the call also draws rolls and
  // updates the strong-blow counters.
  const bool isStrong = isStrongBlow(*rig, *attacker, *otherSkeleton, attackType, isSumoChallenge);

  bool bypassBlock = ForceBypassBlock;
  // A charge's or bash's hit is a skill blow; the weapon's own flag stays as
  // it is, so the swings after the skill are plain blows again.
  const bool skillBlow = rig->IsWhileCharge || rig->IsWhileBash;
  if (rig->IsWhileCharge) {
    bypassBlock = true;
    // A shadow strike is handled as a kind of charge, so the flag picks whose damage factor and
    // sound are used.
    if (SkillController* skill =
            rig->SkillOf(rig->IsWhileShadowStrike ? EnumSkillType::ShadowStrike : EnumSkillType::Charge)) {
      damage *= skill->Skill_DamagePercent;
      PlayClip(skill->additional_skillAudioClip);
    }
  }
  if (rig->IsWhileBash) {
    bypassBlock = true;
    if (SkillController* skill = rig->SkillOf(EnumSkillType::Bash)) {
      damage *= skill->Skill_DamagePercent;
      PlayClip(skill->additional_skillAudioClip);
    }
  }
  if (rig->IsWhileMageCharge) bypassBlock = true;
  if (rig->IsWhilePreciseHit) {
    // Behind means on the side the target is turned away from: for an unflipped target at x 3, an
    // attacker at x 1 is behind. With damage 100, DamagePercent 1.2 and multiplier 2, the blow
    // becomes 240.
    const bool behind = otherSkeleton->IsFlipped ? attackerX > targetX : attackerX < targetX;
    if (SkillController* skill = rig->SkillOf(EnumSkillType::PreciseBlow)) {
      damage *= skill->Skill_DamagePercent;
      if (behind) damage *= skill->Skill_DamageMultiplier;
    }
    PlayClip("Weapon_Upgrade");
  }
  // One damaging contact per swing.
  rig->IsWhileAttackAnimationAndDamageDealEnabled = false;

  Blow blow;
  blow.isCritical = ForcedCritical.value_or(isCritical);
  blow.isStrong = ForcedStrong.value_or(isStrong);
  // Replaces the rolled damage and every skill factor above, yet a fireball's share is still
  // applied afterwards.
  if (ForcedDamage) damage = ForcedDamageValue;
  if (isFireball) {
    const FireballProjectileController* projectile = fireballProjectile.Get();
    // The floor of 1 keeps a weakened fireball from rounding to nothing: 1.4 at a share of 0.5 is
    // 0.7, which is raised to 1 before std::floor.
    damage = std::max(damage * (projectile ? projectile->DamagePercent() : 1.0f), 1.0f);
    IsForcedActiveToDealDamage = false;
  }
  blow.damage = std::floor(damage);
  blow.direction = direction;
  blow.isFromProjectile = isFireball || isArrow;
  blow.velocity = otherSkeleton->IsVulnerableToHurtStrong ? 1.0f : kVelocityAgainstSteadyRig;
  blow.bypassBlock = bypassBlock;
  blow.attackType = attackType;
  blow.isFromSkill = skillBlow;

  const int32_t blows = blowsCount(*rig, *attacker);
  if (blows >= 1) deliverBlow(*otherSkeleton, blow, true);
  // Delayed blows hold handles, since the weapon or the target may be destroyed while they wait.
  // The blow itself is captured by value, so repeats keep the first hit's damage, critical and
  // strong marks.
  Engine::Handle<WeaponController> self = this;
  Engine::Handle<SkeletonController> targetRig = otherSkeleton;
  for (int32_t k = 2; k <= blows; ++k) {
    // With three blows the second comes after one MultiBlowInterval and the third after two, both
    // measured from this hit.
    VARNUtils::WaitForSecondsGlobalReal(this, static_cast<float>(k - 1) * MultiBlowInterval, [self, targetRig, blow] {
      WeaponController* weapon = self.Get();
      SkeletonController* rigHit = targetRig.Get();
      if (!weapon || !rigHit) return;
      // The target's state is checked again at delivery, so one that has since started a charge or
      // gained a shield escapes the repeat. No new dodge is rolled.
      if (!rigHit->IsVulnerable() && !weapon->ForcedIgnoreVulnerability) return;
      if (rigHit->IsWhileCharge || rigHit->IsProtectedByShield) return;
      weapon->deliverBlow(*rigHit, blow, false);
    });
  }

  // Comes after the first delivery, because deliverBlow reads the charge state from the rig. A
  // shadow strike is not stopped here; its callback receives the target instead. Helper weapons
  // leave the charge running.
  if (rig->IsWhileCharge && !IsHelperWeapon) {
    if (OnDealDamageWhileCharge) OnDealDamageWhileCharge();
    if (rig->IsWhileShadowStrike) {
      if (OnDealDamageWhileShadowStrike) OnDealDamageWhileShadowStrike(target);
    } else {
      rig->StopSkill_StopCharge();
    }
  }
  if (rig->IsWhileBash && OnDealDamageWhileBash) OnDealDamageWhileBash(target);
  if (OnDealDamageWithPassCharacter) OnDealDamageWithPassCharacter(target);
  if (rig->IsWhileMageCharge && !IsHelperWeapon) rig->StopMageCharge();
  if (rig->IsWhilePreciseHit && !IsHelperWeapon) {
    if (OnDealDamagePreciseHit) OnDealDamagePreciseHit();
    rig->StopSkill_PreciseBlow();
  }
}

bool WeaponController::isStrongBlow(SkeletonController& rig, CharacterBase& attacker, SkeletonController& target,
                                    EnumAttackType attackType, bool isSumoChallenge) {
  const bool computerEnemy = rig.IsEnemy && attacker.IsAI;
  const StrongChances& chances = computerEnemy ? kComputerChances : kPlayerChances;
  const bool targetJumps = target.IsWhileJump;

  // The jump roll is always drawn, so the stream of rolls stays the same.
  const float jumpRoll = Roll();
  bool fromJump = false;
  // Works as a pause counted in blows. At 2, this call and the next hold fromJump false, and the
  // one after may succeed. A winning roll starts the pause even if the attack turns out not to be
  // a jump attack.
  if (isStrongHitFromJumpLastTime >= 1) {
    --isStrongHitFromJumpLastTime;
  } else {
    fromJump = jumpRoll <= (targetJumps ? chances.jumpingTarget : chances.groundedTarget);
    if (fromJump) isStrongHitFromJumpLastTime = SharedManager::RandomInt(1, 3);
  }
  bool outOfJump = false;
  if (targetJumps && target.Type != EnumClass::WeaponShield && target.Type != EnumClass::Paladin)
    outOfJump = Roll() <= chances.outOfJump;
  if (isSumoChallenge) {
    // Replaces the jump result, pause included. Enemy attackers get 65% against a jumping target
    // and 20% against a grounded one; others get 40% and 12.5%.
    const float roll = Roll();
    fromJump = rig.IsEnemy ? roll <= (targetJumps ? 0.65f : 0.2f) : roll <= (targetJumps ? 0.4f : 0.125f);
  }

  const int32_t chainsNeeded = computerEnemy ? kComputerChainsBeforeStrong : kChainsBeforeStrong;
  // One true condition is enough. The jump result counts just for AttackFromJump and not for mages
  // or archers, while outOfJump counts with any attack type.
  const bool strong =
      (rig.IsWhileAttackChain && attackType == EnumAttackType::AttackChain3 &&
       rig.SuccessfulChainAttacks >= chainsNeeded) ||
      rig.IsWhileCharge || (rig.IsWhileBash && rig.IsWhileBashDealingDamage) || outOfJump ||
      (fromJump && attackType == EnumAttackType::AttackFromJump && rig.Type != EnumClass::Mage &&
       rig.Type != EnumClass::Archer) ||
      attacker.IsWhileDoubleMoveForward;
  // Any strong blow clears the count, whatever caused it, so the chain has to be built up again.
  if (strong) rig.SuccessfulChainAttacks = 0;
  return strong;
}

int32_t WeaponController::blowsCount(const SkeletonController& rig, const CharacterBase& attacker) const {
  const bool projectile = isFireball || isArrow;
  const bool ranged = Converters::IsRangedCharacter(static_cast<int>(rig.Type));
  const bool chargeOrBash = rig.IsWhileCharge || rig.IsWhileBash;
  const bool forcedRule = GameManager::CurrentGameType == GameType::Competitive || GameManager::IsBigEvent;
  if (forcedRule || projectile || ranged) {
    // Under the forced rule E_MultiBlow is ignored. A melee swing repeats just when
    // IS_FORCED_MULTISHOT is set, and a FORCED_MULTISHOT of 1 then means two blows.
    if (forcedRule && !projectile && !ranged && !chargeOrBash && attacker.IS_FORCED_MULTISHOT)
      return attacker.FORCED_MULTISHOT + 1;
    return 1;
  }
  if (chargeOrBash) return 1;
  // The value counts extra blows: 0 gives the single normal hit, 2 gives three.
  return attacker.E_MultiBlow + 1;
}

// Runs once for each blow of a hit. The attacker may be null and is then skipped in the aura
// steps; a missing target ends the call.
void WeaponController::deliverBlow(SkeletonController& targetRig, const Blow& blow, bool isFirst) {
  CharacterBase* attacker = Parent.Get();
  CharacterBase* target = targetRig.ReferencedCharacter.Get();
  if (!target) return;
  const SkeletonController* rig = attacker ? attacker->Skeleton.Get() : nullptr;
  GotDamageOptions options;
  options.isCritical = blow.isCritical;
  // Repeat blows take MultiBlowColor, which tells them apart from the first.
  options.damageColor = isFirst ? VARNConstants::DamageColor_Basic : MultiBlowColor;
  options.isStrong = blow.isStrong;
  options.direction = blow.direction;
  options.doHurtAnimation = !ForcedNoHurtAnimation;
  options.shouldIncreaseCombo = shouldIncreaseCombo;
  options.xVelocityMultiplier = blow.velocity;
  options.yVelocityMultiplier = blow.velocity;
  options.useReflect = true;
  options.noHurtAnimationWhenLaying = false;
  options.increaseAIComboCounter = true;
  options.bypassBlock = blow.bypassBlock;
  options.isFromRealTimePlayer = false;
  options.isFromProjectile = blow.isFromProjectile;
  options.ignoreHurtAudio = false;
  options.isFromChargeOrNova = rig && (rig->IsWhileCharge || rig->IsWhileBash);
  options.alternative_attack = isBowOrStaff;
  options.avoidHurtAnimation = false;
  options.isWarriorFromJumpAttack = blow.attackType == EnumAttackType::AttackFromJump;
  options.isFromArcherMele = !isArrow;
  options.forcedHurt = ForcedHurt.value_or(false);
  options.freezeTime = freezeTimeOnHit;
  options.ignoreReceivedDamageFactor = ignoreReceivedDamageFactor;
  // Either source marks a skill blow: the weapon's lasting flag, or the charge or bash noted when
  // the hit was resolved.
  options.isFromSkill = isFromSkill || blow.isFromSkill;
  target->GotDamage(attacker, blow.damage, options);

  // The attacker's poison and lightning auras strike with the blow.
  if (SkeletonController* attackerRig = attacker ? attacker->Skeleton.Get() : nullptr) {
    attackerRig->PlayPoisonEffect(target, 1);
    // lockLightning holds back the lightning for one delivered blow, as it is cleared right after.
    if (!lockLightning) attackerRig->PlayLightningEffect(target, -1, false);
  }
  lockLightning = false;
  if (OnDealDamage) OnDealDamage(ParameterToPassToOnDealDamage, target);
  // Tested after GotDamage, so a target this blow has killed is not frozen, nor is one that is
  // already frozen or dying.
  if (freezeEffect && !target->IsWhileFreeze && !targetRig.IsWhileDying && target->HP > 0)
    target->Freeze(attacker, PMBindings::Tuning::Read(PMBindings::Tuning::Fights::WEAPON_FREEZE_TIME));
}

}  // namespace Quenthal
