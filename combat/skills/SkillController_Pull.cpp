// Pull and A_Pull: their level, the hook's set-up, throw, flight and
// chain, the catch, the way back and the stun at the end.
#include "combat/skills/SkillController_Pull.h"

#include <any>
#include <cmath>

#include <fmt/format.h>

#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {

// A rig may lack the object asked for; the caller then gets a position it chose itself, so the
// hook always has a place to start from.
Engine::Vector3 PositionOf(const Engine::Handle<Engine::GameObject>& object, Engine::Vector3 fallback) {
  const Engine::GameObject* o = object.Get();
  return o ? o->GetTransform()->Position() : fallback;
}

void Drag(CharacterBase& fighter, Engine::Vector3 step) {
  Engine::Transform* t = fighter.GetTransform();
  t->SetPosition(t->Position() + step);
}

}  // namespace

// ---- level and set-up ----

void SkillController_Pull::BaseSetup() {
  // Filled afresh, so a second set-up doesn't list the links twice. The links are the direct
  // children of the segments, not the segments themselves.
  chainElements.clear();
  for (const auto& segment : ChainSegments)
    if (const Engine::GameObject* s = segment.Get())
      for (Engine::Transform* link : s->GetTransform()->Children()) chainElements.emplace_back(link->GetGameObject());
  BaseUpdate();
  RelatedSkeletonAnimations = {EnumSkeletonAnimation::Skill_A_Pull_1, EnumSkeletonAnimation::Skill_A_Pull_2,
                               EnumSkeletonAnimation::Skill_A_Pull_3};
}

void SkillController_Pull::PostSetup(CharacterBase* parent) {
  // The hook leaves the template before the level is applied; the stats of the items come last,
  // over the values read from the file.
  initHook();
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

void SkillController_Pull::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFilePath());
  // A file that doesn't load leaves the distance and the damage values as they were.
  if (!data) return;
  Skill_Distance = data->Float("Distance");
  // A default skill without points takes the base values like level 1.
  data->ApplyDamageSkillLevel(*this, level, SkillDataFile::Unlearned::BaseValues);
}

void SkillController_Pull::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  SkillDataFile::RaiseDamageLowerCooldown(*this, increase, level);
}

void SkillController_Pull::initHook() {
  WeaponController* hook = Weapon.Get();
  if (!hook) return;
  hook->GetGameObject()->SetActive(false);
  hook->ForceBypassBlock = true;
  // The hook hangs at the scene root, apart from this object, so its callback holds a handle and
  // does nothing once the skill is gone.
  hook->OnDealDamage = [self = Engine::Handle<SkillController_Pull>(this)](const std::any&, CharacterBase* target) {
    if (SkillController_Pull* skill = self.Get()) skill->onHookHit(target);
  };
  hook->GetTransform()->SetParent(nullptr, true);
}

void SkillController_Pull::onHookHit(CharacterBase* target) {
  // Stored first, because pull reads it to mark the caught fighter.
  hitOpponent = target;
  // A world boss stands its ground: the hook only turns back.
  pull(GameManager::CurrentGameType != GameType::WorldBoss);
}

// ---- a throw ----

void SkillController_Pull::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                     const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                     bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  if (opponent && opponent->IsAI) {
    std::vector<CharacterBase*> others;
    for (const auto& handle : Opponents)
      if (CharacterBase* other = handle.Get()) others.push_back(other);
    opponent->ReactToOpponentSkill(EnumSkillType::Pull, 0, &others);
  }
  PlayOneShot(additional_skillAudioClip);

  SkeletonController* rig = OwnerRig();
  CharacterBase* owner = Owner.Get();
  if (!rig || !owner) return;
  rig->SetAnimation(RelatedSkeletonAnimation, rig->CurrentAnimation != EnumSkeletonAnimation::Idle, false, false, 0,
                    1, false, Engine::PlayMode::StopAll, true, 1);
  if (!Weapon) {
    // Without its hook the use would hold the owner for good.
    Engine::Debug::LogError(fmt::format("{}: the skill's template has no hook; nothing is thrown.", EnumName(SkillType)));
    return;
  }
  setupHook();
  // Only after setupHook, which clears this flag. The call below then moves the hook in the very
  // frame of the throw instead of waiting for the next Update.
  isWhileThrow = true;
  updateHookThrow();
  // StopSkill gives the controls back, whether the hook caught someone or not.
  owner->SetIsControlsAvailable(false);
}

void SkillController_Pull::setupHook() {
  WeaponController* hook = Weapon.Get();
  SkeletonController* rig = OwnerRig();
  CharacterBase* owner = Owner.Get();
  if (!hook || !rig || !owner) return;
  isWhilePull = isWhilePullTarget = isWhileThrow = false;
  // Two copies, because pull reverses and doubles direction for the way back. initialDirection
  // keeps the side of the throw, which the arrival check and the chain need until the end.
  direction = initialDirection = rig->IsFlipped ? -1.0f : 1.0f;

  hook->GetGameObject()->SetActive(true);
  const Engine::Vector3 hand = PositionOf(rig->LeftHandContainer, rig->GetTransform()->Position());
  const WeaponController* mainWeapon = rig->MainWeapon.Get();
  // The hook flies at the main weapon's depth; without such a weapon it takes the hand's.
  const float z = mainWeapon ? mainWeapon->GetTransform()->Position().z : hand.z;
  Engine::Transform* t = hook->GetTransform();
  t->SetPosition({hand.x, hand.y, z});
  _dist = 0;
  // Puts both ends of the chain at the new start. The next updateHookThrow measures them before it
  // stores new ones, and the gap left by the last throw could turn the hook back at once.
  updateHookChain();
  const Engine::Vector3 scale = rig->GetTransform()->LocalScale();
  // Here the y scale is mirrored, not x: a rig of scale 1 gives -1 when unflipped and 1 when
  // flipped.
  t->SetLocalScale({scale.x, scale.y * (rig->IsFlipped ? 1.0f : -1.0f), scale.z});

  // The owner's computer player throws no critical hooks outside the
  // online duel.
  const bool noCritical = owner->IsAI && GameManager::CurrentGameMode != GameMode::MultiPlayer;
  bool isCritical = false;
  const float damage = RollSkillDamage(*owner, isCritical, noCritical);
  WeaponArming arming;
  arming.strong = false;
  arming.activeToDealDamage = true;
  ArmSkillWeapon(*hook, owner, damage, arming);
  hook->ForcedCritical = isCritical;
  hook->ForcedIgnoreVulnerability = true;
  // The flight and the arrival check keep to the side of the throw, so the owner must not turn
  // round until StopSkill lifts the lock.
  owner->IsUpdateFlipSideLocked = true;

  if (TurnOffWeaponOnPlay) scaleMainWeapon(0);
  // updateHookChain above may have shown links already. They start hidden, and the next chain
  // update shows those in front of the hand.
  for (const auto& link : chainElements)
    if (Engine::GameObject* l = link.Get()) l->SetActive(false);
  PlayOneShot(skillAudioClip);
}

void SkillController_Pull::Update() {
  BaseUpdate();
  updateHookThrow();
}

void SkillController_Pull::updateHookThrow() {
  WeaponController* hook = Weapon.Get();
  SkeletonController* rig = OwnerRig();
  // isWhileThrow covers the way out and the way back; StopSkill ends both.
  if (!hook || !isWhileThrow || !rig) return;
  Engine::Transform* t = hook->GetTransform();
  Engine::Vector3 at = t->Position();
  // The hook keeps to the hand's height, so it follows the hand up and down while it flies.
  at.y = PositionOf(rig->LeftHandContainer, at).y;
  const Engine::Vector3 step{speed * direction * Engine::Time::DeltaTime(), 0, 0};
  t->SetPosition(at + step);

  // The distance of the last chain update, before this frame's step.
  _dist = std::fabs(hookStartPosition.x - hookEndPosition.x);
  // The gap may stay too large for some frames after the turn. pull ignores these repeated calls,
  // since the hook is already on its way back.
  if (_dist > Skill_Distance) pull(false);
  // A long frame can carry the returning hook past the hand without ever being within
  // ArriveDistance. Thrown to the right with the hand at 100, a hook at 90 has passed it.
  const bool passedHand = (initialDirection > 0 && hookEndPosition.x < hookStartPosition.x) ||
                          (initialDirection < 0 && hookEndPosition.x > hookStartPosition.x);
  // The method goes on after this call. StopSkill has cleared the opponents' IsWhilePull marks by
  // then, so none of them is dragged by this frame's step.
  if (isWhilePull && (_dist <= ArriveDistance || passedHand)) StopSkill();

  // The caught fighter travels with the hook.
  CharacterBase* main = Opponent.Get();
  // The main opponent comes first, then the first other fighter marked as caught; one fighter at
  // most is dragged. It moves by the same step as the hook, so the two stay together.
  if (main && main->IsWhilePull) {
    Drag(*main, step);
  } else {
    for (const auto& handle : Opponents)
      if (CharacterBase* other = handle.Get(); other && other->IsWhilePull) {
        Drag(*other, step);
        break;
      }
  }
  // Measured after the step; the next frame takes its distance from here.
  updateHookChain();
}

void SkillController_Pull::updateHookChain() {
  const WeaponController* hook = Weapon.Get();
  const SkeletonController* rig = OwnerRig();
  if (!hook || !rig) return;
  hookStartPosition = PositionOf(rig->LeftHandContainer, rig->GetTransform()->Position());
  hookEndPosition = hook->GetTransform()->Position();
  // A link behind the hand would show the chain going through the fighter.
  for (const auto& link : chainElements) {
    Engine::GameObject* l = link.Get();
    if (!l) continue;
    const float x = l->GetTransform()->Position().x;
    // Tested against the side of the throw, as direction is reversed on the way back. Thrown to
    // the right with the hand at 100, a link at 90 is hidden and one at 110 is shown.
    const bool behind = initialDirection < 0 ? x > hookStartPosition.x : x < hookStartPosition.x;
    l->SetActive(!behind);
  }
}

void SkillController_Pull::pull(bool grab) {
  WeaponController* hook = Weapon.Get();
  if (!hook) return;
  const bool returning = isWhilePull;
  // On the way back only a catch still counts, and only while the hook is armed. A hook that
  // missed on the way out can thus still grab someone while returning.
  if (returning && !(grab && hook->IsForcedActiveToDealDamage)) return;
  if (grab) {
    if (CharacterBase* caught = hitOpponent.Get()) caught->IsWhilePull = true;
    isWhilePullTarget = true;
    // Disarmed with the catch, so the hook brings back one fighter and the check above turns later
    // calls away.
    hook->IsForcedActiveToDealDamage = false;
  }
  PlayOneShot(additional_skill2AudioClip);
  PlayOneShot(additional_skill3AudioClip);
  // A direction of 1 becomes -2, so the hook comes back twice as fast as it went out. A catch on
  // the way back must not pass here again: -2 would become 4 and send the hook off once more.
  if (!returning) direction *= -2;
  isWhilePull = true;
}

// ---- the end of a use ----

void SkillController_Pull::StopSkill() {
  SkeletonController* rig = OwnerRig();
  CharacterBase* owner = Owner.Get();
  if (rig)
    rig->SetAnimation(EnumSkeletonAnimation::Skill_A_Pull_3, false, false, true, 1, 1, true,
                      Engine::PlayMode::StopSameLayer, false, 1, 0);
  CharacterBase* caught = hitOpponent.Get();
  // hitOpponent alone doesn't prove a catch, because onHookHit also stores a world boss that is
  // never pulled. isWhilePullTarget tells the two apart, and only a pulled fighter is stunned.
  if (isWhilePullTarget && caught)
    if (EffectsFactory* factory = EffectsFactory::Instance()) {
      const EffectData data{StunTime};
      factory->CreateEffect(EnumEffect::Stun, owner, caught, &data, false);
    }

  isWhileThrow = false;
  WeaponController* hook = Weapon.Get();
  if (hook) hook->GetGameObject()->SetActive(false);
  isWhilePull = isWhilePullTarget = false;
  // A mark left behind would make updateHookThrow drag that fighter along with the next throw,
  // even if the hook missed it.
  if (CharacterBase* main = Opponent.Get()) main->IsWhilePull = false;
  for (const auto& handle : Opponents)
    if (CharacterBase* other = handle.Get()) other->IsWhilePull = false;

  if (owner) owner->SetIsControlsAvailable(true);
  if (rig) rig->Idle(true);
  if (hook) hook->IsForcedActiveToDealDamage = false;
  if (owner) owner->IsUpdateFlipSideLocked = false;
  if (TurnOffWeaponOnPlay) scaleMainWeapon(1);
  // Cleared at the end, as the stun above still needs it; the next throw starts without a target.
  hitOpponent = nullptr;
}

void SkillController_Pull::scaleMainWeapon(float scale) const {
  const SkeletonController* rig = OwnerRig();
  const WeaponController* weapon = rig ? rig->MainWeapon.Get() : nullptr;
  if (!weapon) return;
  Engine::Transform* t = weapon->GetTransform();
  // A stop right after the throw turns the shrinking round.
  Engine::Tweens::Kill(t);
  Engine::Tweens::Scale(t, scale, WeaponScaleTime);
}

void SkillController_Pull::OnDestroy() {
  // A skill set rebuilt while the hook is out frees the owner and the
  // caught fighter; an owner going as a whole needs neither.
  const CharacterBase* owner = Owner.Get();
  // This has to come before the hook is destroyed below, since StopSkill still hides and disarms
  // it. A fighter already caught is stunned here as at a normal end.
  if (isWhileThrow && owner && !owner->IsBeingDestroyed()) StopSkill();
  // The hook hangs at the scene root, not under this object.
  if (WeaponController* hook = Weapon.Get(); hook && !hook->GetTransform()->IsChildOf(GetTransform()))
    Engine::Object::Destroy(hook->GetGameObject());
  SkillController::OnDestroy();
}

// ---- A_Pull ----

void SkillController_A_Pull::BaseSetup() {
  // The shared set-up runs first, for the chain links and the list of clips. The clip set after it
  // is the one PlaySkill starts at the throw.
  SkillController_Pull::BaseSetup();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_A_Pull;
  UseVO = false;
}

}  // namespace Quenthal
