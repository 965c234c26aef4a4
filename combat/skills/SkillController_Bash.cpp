// Bash: level scaling from its files, the leap with the skill's weapon, the
// landing, the mythic ground damage, the crack's fade and the safety ends.
#include "combat/skills/SkillController_Bash.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "balance/utils/VARNUtils.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/GroundQuake.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/SkillTemplates.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using A = EnumSkeletonAnimation;

// Both clips of the leap start through here with the same playback arguments, so the change at
// half time differs in the clip alone.
void PlayLeapClip(SkeletonController& rig, A clip) {
  rig.SetAnimation(clip, true, false, false, 0, 1, false, Engine::PlayMode::StopAll, false, 1, 0.5f);
}

// Gives null when the child or the component is missing. The handles filled from it are tested
// before each use, so a template may lack a part and only that effect drops out.
template <class T>
T* PartNamed(Engine::Transform* root, std::string_view name) {
  Engine::Transform* child = SkillTemplates::TemplateChild(root, name);
  return child ? child->GetGameObject()->GetComponent<T>() : nullptr;
}

Engine::GameObject* ObjectNamed(Engine::Transform* root, std::string_view name) {
  Engine::Transform* child = SkillTemplates::TemplateChild(root, name);
  return child ? child->GetGameObject() : nullptr;
}

}  // namespace

// The instance id keeps two fighters' leaps apart: an owner with id 42 gets "Bash_42", no owner
// gives "Bash_0". bash() names the move with it and StopSkill() kills by it, so both must build
// the id here.
std::string SkillController_Bash::LeapTweenId(const CharacterBase* owner) {
  return fmt::format("{}_{}", LeapTweenPrefix, owner ? owner->GetInstanceID() : 0);
}

// ---- set-up and levels ----

void SkillController_Bash::BaseSetup() {
  RelatedSkeletonAnimation = A::Skill_Bash;
  Engine::Transform* root = GetTransform();
  shieldParticle = PartNamed<Engine::ParticleSystem>(root, SkillTemplates::ParticleName("Shield"));
  containerSmallAssets = ObjectNamed(root, "SmallAssets");
  containerBigAssets = ObjectNamed(root, "BigAssets");
  // The cracks and dusts sit inside their group, so they are looked up by a path of group and
  // name, unlike the shield and the weapon.
  const auto in = [](std::string_view group, const std::string& name) { return fmt::format("{}/{}", group, name); };
  mainSprite = PartNamed<Engine::Sprite>(root, in("SmallAssets", SkillTemplates::EffectSpriteName("Crack")));
  mainSpriteBig = PartNamed<Engine::Sprite>(root, in("BigAssets", SkillTemplates::EffectSpriteName("CrackBig")));
  dustParticle = PartNamed<Engine::ParticleSystem>(root, in("SmallAssets", SkillTemplates::ParticleName("Dust")));
  dustParticleBig = PartNamed<Engine::ParticleSystem>(root, in("BigAssets", SkillTemplates::ParticleName("DustBig")));
  dustParticle2Big = PartNamed<Engine::ParticleSystem>(root, in("BigAssets", SkillTemplates::ParticleName("Dust2Big")));
  weapon = PartNamed<WeaponController>(root, SkillTemplates::kWeaponName);
}

void SkillController_Bash::PostSetup(CharacterBase* parent) {
  // Set before anything else, because the quake's file, the visible asset group and later Crack()
  // and earthquake() all depend on it.
  isMythic = parent && parent->isMythic;
  if (isMythic)
    if (const std::optional<SkillDataFile> data = SkillDataFile::Load(MythicDataFile)) {
      // The file holds whole percents and the field a fraction: 150 becomes 1.5. Assigning here,
      // before the upgrades are added, keeps a repeated set-up from stacking them.
      Skill_DamagePercent_Earthquake = data->Float("DamagePercent") / 100;
      const int32_t level = PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(MythicLevelKey, MythicLevelDefault);
      // The file's base value stands for level 1, so only the levels above it count: the default
      // level 10 passes 9.
      PerUpgradeIncrease_Earthquake(data->Entry("IncreasePerUpgrade"), level - 1);
    }
  if (Engine::GameObject* small = containerSmallAssets.Get()) small->SetActive(!isMythic);
  if (Engine::GameObject* big = containerBigAssets.Get()) big->SetActive(isMythic);
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

// When the file can't be loaded, the stun time and the damage keep the values they had.
void SkillController_Bash::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  Skill_StunTime = data->Float("StunTime");
  data->ApplyDamageSkillLevel(*this, level);
}

// Adds to the current value instead of replacing it, so the base must be set again before each new
// count of upgrades.
void SkillController_Bash::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

void SkillController_Bash::PerUpgradeIncrease_Earthquake(const UpgradeEntry& increase, int32_t level) {
  Skill_DamagePercent_Earthquake += SkillDataFile::DamageIncrease(increase, level);
}

// ---- a use ----

void SkillController_Bash::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                     const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                     bool, bool, Callback onFinished, bool forced) {
  // A refused use ends before any state changes: the new callback is neither stored nor called,
  // and a leap already running keeps its hit flags.
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  // One flag for each opponent, in the order of the list, cleared at each use. Without a list
  // there is a single slot, which matches the index 0 that tryDealDamage() passes for the lone
  // opponent.
  isDamageDealt.assign(opponents ? opponents->size() : 1, false);
  IsForcedSkillReady = false;
  if (opponent && opponent->IsAI) opponent->ReactToOpponentSkill(EnumSkillType::Bash, 0);
  callback = std::move(onFinished);
  bash();
  if (Engine::ParticleSystem* shield = shieldParticle.Get()) shield->Play();
  // Must follow bash(), which works out the jumpDuration that the safety delay is built from.
  ArmSafetyEnds();
}

// Arms the weapon, marks the rig as bashing and starts the move. Nothing here waits: the landing
// comes from the move's completion, and the later steps hold handles because the skill or the
// fighter may be gone by then.
void SkillController_Bash::bash() {
  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  if (!owner || !rig) return;
  // A fade still running from the last landing stops where it is.
  for (const Engine::Handle<Engine::Sprite>& crack : {mainSprite, mainSpriteBig})
    if (Engine::Sprite* sprite = crack.Get()) Engine::Tweens::Kill(sprite);
  tweener.Kill();
  PlayOneShot(skillAudioClip);
  owner->isControlsAvailable = false;

  bool isCritical = false;
  // Rolled once for the leap, so every opponent the weapon touches faces the same roll.
  const float damage = RollSkillDamage(*owner, isCritical);
  if (WeaponController* w = weapon.Get()) {
    ArmSkillWeapon(*w, owner, damage, {.strong = true, .hurt = true, .fromSkill = true, .activeToDealDamage = true});
    ArmOneHitPerOpponent(*w, w->OnDealDamageWhileBash);
  }
  // The box stays on from take-off until bashFinished() or forcedBashFinished() turns it off.
  SetWeaponBox(true);

  rig->AttackType = EnumAttackType::AttackSkill;
  rig->IsWhileBash = true;
  rig->isWhileSkill = true;
  PlayLeapClip(*rig, A::JumpRoll);

  Engine::Transform* t = owner->GetTransform();
  const CharacterBase* target = Opponent.Get();
  // With no opponent the gap counts as the shortest leap.
  const float gap = target ? std::fabs(owner->X() - target->X()) : MinLeap;
  // A gap of 120 still leaps 200, one of 275 leaps 275, and one of 500 stops at 350.
  const float distance = std::clamp(gap, MinLeap, MaxLeap);
  // Longer leaps take longer, so the ground speed is the same for all: 200 units take 200 / 50 *
  // 0.05 = 0.2 s, 350 take 0.35 s.
  jumpDuration = distance / 50 * LeapTimePer50;
  const Engine::Vector3 from = t->LocalPosition();
  // The side comes from the rig's facing, not from where the opponent stands; the opponent only
  // sets the length.
  const float toX = from.x + distance * (rig->IsFlipped ? -1.0f : 1.0f);
  // The peak is half the length: 100 units up for a leap of 200, 175 for one of 350.
  const float height = distance * LeapHeightFactor;
  Engine::Handle<Engine::Transform> moved = t;
  Engine::Handle<SkillController_Bash> self = this;
  // One arc: x moves evenly, y rises and falls back on a parabola.
  Engine::Tweens::To([] { return 0.0f; },
                     [moved, from, toX, height](float p) {
                       // The factor 4p(1 - p) is 0 at both ends and 1 at p = 0.5; at p = 0.25 it
                       // is 0.75, so a leap with a peak of 100 is 75 up. Each step writes a whole
                       // position worked out from the start, so any other change to the fighter's
                       // local position during the leap is overwritten.
                       if (Engine::Transform* m = moved.Get())
                         m->SetLocalPosition({from.x + (toX - from.x) * p, from.y + height * 4 * p * (1 - p), from.z});
                     },
                     1.0f, jumpDuration)
      .SetEase(Engine::Ease::Linear)
      .SetTarget(t)
      .SetId(LeapTweenId(owner))
      .OnComplete([self] {
        // If the skill is gone by now nobody lands the fighter here; the safety end on the fighter
        // takes over.
        if (SkillController_Bash* skill = self.Get()) skill->bashFinished();
      });

  // Half way, at the top of the arc, the roll gives way to the bash clip: after 0.1 s in a leap of
  // 0.2 s. If either flag has been cleared by then, the rig's current clip is left alone.
  VARNUtils::WaitForSecondsGlobal(this, jumpDuration * 0.5f, [self] {
    SkillController_Bash* skill = self.Get();
    SkeletonController* r = skill ? skill->OwnerRig() : nullptr;
    if (r && r->isWhileSkill && r->IsWhileBash) PlayLeapClip(*r, A::Skill_Bash);
  });
}

void SkillController_Bash::ArmSafetyEnds() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  owner->UpdateClamp = true;
  // For the shortest leap this is 0.2 + 0.1 = 0.3 s, about when a normal landing gives the
  // controls back, as ControlsBackDelay is 0.1 s too. Either may come first: a forced end that
  // finds the controls back does nothing.
  const float delay = jumpDuration + SafetyMargin;
  Engine::Handle<SkillController_Bash> self = this;
  // The central state outlives this skill: it keeps only its handle.
  if (SharedManager* shared = SharedManager::Instance())
    VARNUtils::WaitForSecondsGlobal(shared, delay, [self] {
      if (SkillController_Bash* skill = self.Get()) skill->forcedBashFinished();
    });
  Engine::Handle<CharacterBase> fighter = owner;
  // While the skill lives, both ends call the same method, and the second one finds the controls
  // already given back.
  VARNUtils::WaitForSecondsGlobal(owner, delay, [self, fighter] {
    if (SkillController_Bash* skill = self.Get()) {
      skill->forcedBashFinished();
      return;
    }
    // The skill set was rebuilt mid-leap: its landing will never come.
    CharacterBase* f = fighter.Get();
    SkeletonController* rig = f ? f->Skeleton.Get() : nullptr;
    // IsWhileBash tells whether the fighter is still caught in the leap; if it has been cleared,
    // there is nothing to release.
    if (!rig || !rig->IsWhileBash) return;
    // The flags fall at once here, since the skill that would have landed the leap no longer
    // exists.
    rig->IsWhileBash = rig->isWhileSkill = false;
    GiveControlsBack(f);
  });
}

void SkillController_Bash::SetWeaponBox(bool enabled) {
  if (WeaponController* w = weapon.Get())
    if (Engine::BoxCollider* box = w->GetGameObject()->GetComponent<Engine::BoxCollider>()) box->SetEnabled(enabled);
}

// Does nothing when the controls are already back, so a second call doesn't restart the idle clip.
// A fighter who can't move gets the controls but keeps the current clip.
void SkillController_Bash::GiveControlsBack(CharacterBase* owner) {
  if (!owner || owner->IsControlsAvailable()) return;
  owner->isControlsAvailable = true;
  if (owner->IsMoveEnabled())
    if (SkeletonController* rig = owner->Skeleton.Get()) rig->Idle();
}

// ---- the end of the leap ----

void SkillController_Bash::StopSkill() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  // The move is killed before the landing, so it no longer writes the fighter's position while
  // bashFinished() runs.
  Engine::Tweens::Kill(LeapTweenId(owner));
  // A stopped leap gets the full landing: the crack, the shake, a mythic owner's quake and, a
  // little later, the callback.
  bashFinished();
  if (SkeletonController* rig = OwnerRig()) rig->IsWhileHit = rig->IsWhileAttack = rig->IsWhileAttackChain = false;
}

// Lands in two parts: the weapon, the rig's attack state and the ground effects are dealt with at
// once, while the controls and the bash flags follow from a timed sequence.
void SkillController_Bash::bashFinished() {
  // Timed by the tween clock, not by this object: a skill set rebuilt in
  // between still lets the fighter out of the bash.
  Engine::Handle<CharacterBase> fighter = Owner;
  // Copied, so a new use that replaces the member before the sequence ends doesn't change who is
  // told about this one.
  Callback onFinished = callback;
  Engine::Tweens::NewSequence()
      .AppendInterval(ControlsBackDelay)
      .AppendCallback([fighter] {
        CharacterBase* f = fighter.Get();
        if (!f) return;
        f->isControlsAvailable = true;
        if (f->IsMoveEnabled())
          if (SkeletonController* r = f->Skeleton.Get()) r->Idle();
      })
      .AppendInterval(FlagsDelay)
      .AppendCallback([fighter, onFinished] {
        if (CharacterBase* f = fighter.Get()) {
          // This comes 0.1 + 0.15 = 0.25 s after the landing, so for the last 0.15 s the fighter
          // has the controls back while still marked as bashing.
          if (SkeletonController* r = f->Skeleton.Get()) r->isWhileSkill = r->IsWhileBash = false;
          f->UpdateFlipSide();
        }
        // Outside the fighter's check: the caller hears of the end even when the fighter is gone.
        if (onFinished) onFinished();
      });

  if (SkeletonController* rig = OwnerRig()) {
    rig->AttackType = EnumAttackType::AttackChain1;
    rig->SetDefaultLegsPosition();
    rig->IsWhileBashDealingDamage = rig->IsWhileAttackAnimationAndDamageDealEnabled = false;
    rig->IsWhileHit = rig->IsWhileAttack = rig->IsWhileAttackChain = false;
  }
  if (WeaponController* w = weapon.Get()) {
    w->ForcedStrong = false;
    w->isFromSkill = false;
    w->IsForcedActiveToDealDamage = false;
  }
  SetWeaponBox(false);
  // Comes last, when the weapon's box is already off, so the leap's own hits are over before the
  // quake's begin.
  earthquake();
}

// Returns early after a normal landing that has already given the controls back. Otherwise it
// frees the fighter and shuts the weapon, but leaves the bash flags, the callback and the ground
// effects to bashFinished().
void SkillController_Bash::forcedBashFinished() {
  CharacterBase* owner = Owner.Get();
  if (!owner || owner->IsControlsAvailable()) return;
  GiveControlsBack(owner);
  if (WeaponController* w = weapon.Get()) w->IsForcedActiveToDealDamage = false;
  SetWeaponBox(false);
}

// ---- the landing's effects ----

Engine::Sprite* SkillController_Bash::Crack() const { return (isMythic ? mainSpriteBig : mainSprite).Get(); }

void SkillController_Bash::earthquake() {
  const CharacterBase* owner = Owner.Get();
  const float x = owner ? owner->X() : GetTransform()->Position().x;
  if (Engine::Sprite* crack = Crack()) {
    Engine::GameObject* object = crack->GetGameObject();
    // ResetAssets() hid the crack at the end of its last fade.
    object->SetActive(true);
    Engine::Transform* t = object->GetTransform();
    // Detached, it stays where the leap landed; each landing lies one step
    // in front of the last.
    const float z = t->Position().z + 1;
    t->SetParent(nullptr, true);
    // Set after detaching: with no parent, these local values are the world's, free of the owner's
    // turn or scale.
    t->SetEulerZ(0);
    t->SetLocalScale({1, 1, 1});
    t->SetPosition({x, FloorY, z});
  }
  if (GamePlayCameraManager* camera = GamePlayCameraManager::Instance()) camera->Shake(ShakeStrength, ShakeTime);

  Engine::Handle<SkillController_Bash> self = this;
  // The crack stays for the delay, fades, and is then hidden and made ready again: 0.4 + 1.5 = 1.9
  // s for the small one, 0.8 + 3.5 = 4.3 s for the big one.
  auto fadeLater = [this, self](float delay, float duration) {
    VARNUtils::WaitForSecondsGlobal(this, delay, [self, duration] {
      if (SkillController_Bash* skill = self.Get())
        skill->TweenAlpha(CrackAlpha, 0, duration, [self] {
          if (SkillController_Bash* done = self.Get()) done->ResetAssets();
        });
    });
  };
  if (isMythic) {
    if (Engine::ParticleSystem* dust = dustParticleBig.Get()) {
      dust->GetTransform()->SetPosition({x, FloorY, BigDustZ});
      dust->Play();
    }
    if (Engine::ParticleSystem* dust = dustParticle2Big.Get()) dust->Play();
    // The check at 0 s runs directly, and the other two follow at 0.1 and 0.2 s, using the
    // opponents as they are then. All three share isDamageDealt.
    tryDealDamage();
    for (const float at : {QuakeChecks[1], QuakeChecks[2]})
      VARNUtils::WaitForSecondsGlobal(this, at, [self] {
        if (SkillController_Bash* skill = self.Get()) skill->tryDealDamage();
      });
    fadeLater(BigFadeDelay, BigFadeTime);
  } else {
    if (Engine::ParticleSystem* dust = dustParticle.Get()) {
      Engine::Transform* t = dust->GetTransform();
      const Engine::Vector3 p = t->Position();
      // Only x follows the landing; the small dust keeps the height and depth it has.
      t->SetPosition({x, p.y, p.z});
      dust->Play();
    }
    fadeLater(FadeDelay, FadeTime);
  }
}

void SkillController_Bash::tryDealDamage() {
  if (!hasOpponents) {
    tryDealDamageOpponent(Opponent.Get(), 0);
    return;
  }
  // A copy: a hit may change the fight's lists.
  const std::vector<Engine::Handle<CharacterBase>> targets = Opponents;
  // The index ties each target to its slot in isDamageDealt, so a handle that is now empty must
  // still take up its place.
  for (size_t i = 0; i < targets.size(); ++i) tryDealDamageOpponent(targets[i].Get(), i);
}

void SkillController_Bash::tryDealDamageOpponent(CharacterBase* opponent, size_t index) {
  if (CharacterBase* owner = Owner.Get())
    GroundQuake::Hit(*owner, opponent, Opponent.Get(), index, isDamageDealt, Skill_DamagePercent_Earthquake);
}

// Without an opponent the hit sound still plays and only the stun is left out.
void SkillController_Bash::onDealDamage() {
  PlayOneShot(additional_skillAudioClip);
  CharacterBase* target = Opponent.Get();
  if (!target) return;
  if (EffectsFactory* factory = EffectsFactory::Instance()) {
    // A local passed by pointer: it lives only until this block ends.
    const EffectData data{Skill_StunTime};
    factory->CreateEffect(EnumEffect::Stun, Owner.Get(), target, &data, false);
  }
}

// ---- the crack ----

void SkillController_Bash::TweenAlpha(float from, float to, float duration, Callback onComplete) {
  Engine::Sprite* crack = Crack();
  if (!crack) {
    // With no crack to fade, the end is reported at once, so a caller's follow-up still runs.
    if (onComplete) onComplete();
    return;
  }
  crack->SetColor(Engine::Color::white().WithAlpha(from));
  Engine::Handle<Engine::Sprite> faded = crack;
  // The start value is read from the sprite, which is why its colour is set just before. The tween
  // is kept so that the next bash() can kill it.
  tweener = Engine::Tweens::To([faded] { return faded.Get() ? faded->GetColor().a : 0.0f; },
                               [faded](float a) {
                                 if (Engine::Sprite* s = faded.Get()) s->SetAlpha(a);
                               },
                               to, duration)
                .SetTarget(crack)
                .SetEase(Engine::Ease::OutSine)
                .OnComplete([onComplete] {
                  if (onComplete) onComplete();
                });
}

void SkillController_Bash::ResetAssets() {
  if (Engine::Sprite* crack = Crack()) {
    // The alpha is restored while hiding, because earthquake() shows the crack without setting its
    // colour.
    crack->SetColor(Engine::Color::white().WithAlpha(CrackAlpha));
    crack->GetGameObject()->SetActive(false);
  }
}

// A crack that was never detached is still a child of this object and goes with it, so only those
// outside are destroyed here.
void SkillController_Bash::OnDestroy() {
  // The cracks lie detached in the world once shown: they go with the skill.
  for (const Engine::Handle<Engine::Sprite>& crack : {mainSprite, mainSpriteBig})
    if (Engine::Sprite* sprite = crack.Get())
      if (!sprite->GetTransform()->IsChildOf(GetTransform())) Engine::Object::Destroy(sprite->GetGameObject());
  SkillController::OnDestroy();
}

}  // namespace Quenthal
