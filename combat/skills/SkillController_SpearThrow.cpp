// Spear Throw: the pool of spear copies, the throw, the flight, the break
// and the return of the owner's own spear.
#include "combat/skills/SkillController_SpearThrow.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "balance/utils/VARNUtils.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/records/SoundEffects.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/props/SpearSizeController.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

void StopTrail(const Engine::Handle<Engine::ParticleSystem>& trail) {
  if (Engine::ParticleSystem* p = trail.Get()) p->Stop();
}

// The object of a pooled part that hangs outside this skill's tree (or no
// longer hangs anywhere), which the skill must take along when it goes.
void DestroyIfOutside(Engine::GameObject* object, const Engine::Transform* skill) {
  if (object && !object->GetTransform()->IsChildOf(skill)) Engine::Object::Destroy(object);
}

}  // namespace

// Trails and break sprites are found by name prefix and slot number. A missing child still adds an
// empty handle, so that entry i of both lists keeps meaning slot i.
void SkillController_SpearThrow::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_SpearThrow;
  ThrowParticles.clear();
  SpearBreakAnimation.clear();
  Engine::Transform* root = GetTransform();
  for (int32_t i = 0; i < numberOfSpearsToInit; ++i) {
    Engine::Transform* trail = root->Find(fmt::format("{}{}", TrailName, i));
    Engine::Transform* broken = root->Find(fmt::format("{}{}", BreakName, i));
    ThrowParticles.emplace_back(trail ? trail->GetGameObject()->GetComponent<Engine::ParticleSystem>() : nullptr);
    SpearBreakAnimation.emplace_back(broken ? broken->GetGameObject()->GetComponent<Engine::SpriteAnimator>()
                                            : nullptr);
  }
}

void SkillController_SpearThrow::PostSetup(CharacterBase* parent) {
  numberOfSpears = 1;
  // One flag per group of spears, true while the group is in use. With one spear in a group there
  // are as many groups as slots. The max keeps a negative count from becoming a huge size.
  currentlyUsedIndexPairs.assign(static_cast<size_t>(std::max(numberOfSpearsToInit, 0)), false);
  initSpear(parent);
  // SetAtLevel assigns damage and cooldown outright, so the item stats have to be applied after it
  // or they would be overwritten.
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

void SkillController_SpearThrow::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  // The file holds percent, the field a factor: 150 becomes 1.5.
  Skill_DamagePercent = data->Float("DamagePercent") / 100;
  Skill_CD = data->Float("CD");
  Skill_CD_Timer = 0;
  // Level 1 is the plain data; level 4 passes on 3 upgrade steps. A level of 0 or less also stays
  // at the plain data.
  if (level - 1 > 0) PerUpgradeIncrease(data->Entry("IncreasePerUpgrade"), level - 1);
}

// Here level is the number of steps above the first level. The values build on what SetAtLevel has
// just assigned, so a second call without a new SetAtLevel would add the increase again.
void SkillController_SpearThrow::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_CD = SkillDataFile::LoweredCooldown(Skill_CD, increase, level);
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

// Fills the pool with hidden copies of the owner's main weapon. It can run again: slots that
// already hold a copy are left alone, and the lists are renewed only when their size is wrong, so
// a flying spear keeps its state.
void SkillController_SpearThrow::initSpear(CharacterBase* parent) {
  SkeletonController* rig = parent ? parent->Skeleton.Get() : nullptr;
  WeaponController* mainWeapon = rig ? rig->MainWeapon.Get() : nullptr;
  if (!mainWeapon) return;
  const auto slots = static_cast<size_t>(std::max(numberOfSpearsToInit, 0));
  if (weapon.size() != slots) weapon.resize(slots);
  if (isWhileThrow.size() != slots) isWhileThrow.assign(slots, false);
  if (spear.size() != slots) spear.resize(slots);
  // All lists share the slot number as index, so the trails and break sprites are cut or padded
  // with empty handles to the same length.
  ThrowParticles.resize(slots);
  SpearBreakAnimation.resize(slots);

  // The copy is the main weapon's art made anew: its object bears the name
  // of the template it was made from.
  const std::string art = mainWeapon->GetGameObject()->Name();
  // The object's name is the only link to its template: a renamed weapon object can't be copied.
  // The pool then stays empty, and setupSpear passes over the empty slots.
  if (!Engine::Templates::Contains(art)) {
    Engine::Debug::LogError(fmt::format("SpearThrow: the main weapon '{}' is made from no template; no spear flies.",
                                        art));
    return;
  }
  Engine::Handle<SkillController_SpearThrow> self = this;
  for (size_t id = 0; id < slots; ++id) {
    if (weapon[id]) continue;
    Engine::GameObject* object = Engine::Templates::Instantiate(art);
    WeaponController* copy = object ? object->GetComponent<WeaponController>() : nullptr;
    // A template without a WeaponController is of no use as a spear; its object is destroyed at
    // once so that it doesn't linger in the scene.
    if (!copy) {
      if (object) Engine::Object::Destroy(object);
      continue;
    }
    // Hidden until setupSpear places it, so the copy isn't seen at its creation point.
    object->SetActive(false);
    copy->ItemType = mainWeapon->ItemType;
    copy->ItemClass = mainWeapon->ItemClass;
    copy->WeaponID = mainWeapon->WeaponID;
    copy->Parent = parent;
    // The slot number travels with the copy and comes back as the callback's parameter, which
    // tells stopSkillByDamage which spear hit.
    copy->ParameterToPassToOnDealDamage = static_cast<int32_t>(id);
    copy->ForceBypassBlock = true;
    // The copy hangs outside the skill's tree, so the callback reaches the skill through a handle.
    // The pointer form of any_cast yields null unless the value is exactly an int32_t, so this
    // type has to match the one passed.
    copy->OnDealDamage = [self](const std::any& parameter, CharacterBase*) {
      SkillController_SpearThrow* skill = self.Get();
      const int32_t* slot = std::any_cast<int32_t>(&parameter);
      if (skill && slot) skill->stopSkillByDamage(*slot);
    };
    weapon[id] = copy;

    SpearSizeController* size = object->GetComponent<SpearSizeController>();
    spear[id] = size;
    if (Engine::GameObject* pike = size ? size->Pike.Get() : nullptr)
      if (auto* box = pike->GetComponent<Engine::BoxCollider>()) {
        // The box is doubled in length up to the cap; a box already longer than the cap is cut
        // down to it. The width stays.
        const Engine::Vector2 s = box->Size();
        box->SetSize({std::min(s.x * 2, MaxPikeBoxLength), s.y});
      }

    if (Engine::ParticleSystem* trail = ThrowParticles[id].Get()) {
      Engine::Transform* t = trail->GetTransform();
      // The trail leaves the skill's tree so that the fighter's movement and scale no longer carry
      // it along; setSpearOnEdgePosition moves it from now on. The scale is set after detaching,
      // when local scale is also world scale.
      t->SetParent(nullptr, true);
      t->SetLocalScale({1, 1, 1});
      trail->GetGameObject()->SetActive(true);
    }
    setProperParticlesColor(id);
  }
}

// Poison wins over double when both are set. The break sprite gets the trail's colour at half its
// alpha, so 1 becomes 0.5. Missing parts are skipped.
void SkillController_SpearThrow::setProperParticlesColor(size_t id) {
  const Engine::Color c = isPoisonSpears ? PoisonSpearColor : isDoubleSpears ? DoubleSpearColor : DefaultSpearColor;
  if (Engine::ParticleSystem* trail = id < ThrowParticles.size() ? ThrowParticles[id].Get() : nullptr)
    trail->SetStartColor(c);
  if (Engine::SpriteAnimator* broken = id < SpearBreakAnimation.size() ? SpearBreakAnimation[id].Get() : nullptr)
    if (auto* sprite = broken->GetGameObject()->GetComponent<Engine::Sprite>()) sprite->SetColor(c.WithAlpha(c.a / 2));
}

// The flip, world and callback arguments are ignored: the direction of flight comes from the rig
// in setupSpear. Only a computer-controlled opponent is told to react.
void SkillController_SpearThrow::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                           const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                           int32_t skillID, bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  if (opponent && opponent->IsAI) opponent->ReactToOpponentSkill(EnumSkillType::SpearThrow, 0);
  numberOfBrokenSpears = 0;
  PlayOneShot(SoundEffects::Spear_Throw_Throw);

  SkeletonController* rig = OwnerRig();
  if (!rig) return;
  if (WeaponController* own = rig->MainWeapon.Get()) {
    Engine::Transform* t = own->GetTransform();
    // The spear may still be growing back from the previous throw. turnOnMainWeapon takes the
    // current scale as its target, so a tween cut off at 0.4 would leave the spear at 0.4 for
    // good; hence the full scale is restored here.
    Engine::Tweens::Kill(t);
    t->SetLocalScale({1, 1, 1});
    own->GetGameObject()->SetActive(false);
  }
  PlaySkillClip(*rig);
  rig->IsBasicAttackEnabled = false;
  // The wait is tied to the rig and captures only the rig, so the owner's spear and basic attack
  // come back even if the skill is gone by then.
  Engine::Handle<SkeletonController> thrower = rig;
  VARNUtils::WaitForSecondsGlobal(rig, WeaponBackTime, [thrower] { turnOnMainWeapon(thrower.Get()); });

  setupSpear();
  // Flight starts only now: setupSpear clears these flags while it places the spears, and
  // updateSpearThrow moves only slots whose flag is set.
  for (int32_t k = 0; k < numberOfSpears; ++k) {
    const auto a = static_cast<size_t>(currentIndex + k);
    if (a < isWhileThrow.size()) isWhileThrow[a] = true;
  }
}

// Ends the pause begun in PlaySkill: basic attacks are allowed again and the owner's spear grows
// back to the scale it had when hidden.
void SkillController_SpearThrow::turnOnMainWeapon(SkeletonController* rig) {
  if (!rig) return;
  rig->IsBasicAttackEnabled = true;
  if (WeaponController* own = rig->MainWeapon.Get()) {
    Engine::Transform* t = own->GetTransform();
    const Engine::Vector3 scale = t->LocalScale();
    // Shrunk to nothing before the object is activated, so the spear isn't seen at full size
    // before it starts to grow.
    t->SetLocalScale({0, 0, 0});
    Engine::Tweens::Scale(t, scale, ReturnScaleTime);
    own->GetGameObject()->SetActive(true);
  }
  rig->Idle(true);
  // Both devices of a real-time fight must show the spear at once.
  if (GameManager::CurrentGameMode == GameMode::MultiPlayerRealTime)
    if (WeaponController* own = rig->MainWeapon.Get()) {
      Engine::Tweens::Kill(own->GetTransform());
      own->GetTransform()->SetLocalScale({1, 1, 1});
    }
}

// Takes the first free group and readies its spears at the thrower's hand. Group g covers
// numberOfSpears slots from g * numberOfSpears on: with one spear per group and flags {true,
// false, false}, group 1 is taken and currentIndex becomes 1. If no group is free, currentIndex
// keeps its value and that group is placed anew.
void SkillController_SpearThrow::setupSpear() {
  const int32_t groups = numberOfSpears > 0 ? static_cast<int32_t>(currentlyUsedIndexPairs.size()) : 0;
  for (int32_t g = 0; g < groups; ++g)
    if (!currentlyUsedIndexPairs[static_cast<size_t>(g)]) {
      currentIndex = g * numberOfSpears;
      currentlyUsedIndexPairs[static_cast<size_t>(g)] = true;
      break;
    }

  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  const WeaponController* own = rig ? rig->MainWeapon.Get() : nullptr;
  const Engine::GameObject* head = rig ? rig->HeadContainer.Get() : nullptr;
  if (!owner || !rig || !own) return;
  // The owner's spear is already hidden, but its transform still gives the starting point. Without
  // a head the spear's own height stands in.
  const Engine::Vector3 from = own->GetTransform()->Position();
  const float headY = head ? head->GetTransform()->Position().y : from.y;
  // The owner's computer player throws no critical spears outside the
  // online duel.
  const bool noCritical = owner->IsAI && GameManager::CurrentGameMode != GameMode::MultiPlayer;
  for (int32_t k = 0; k < numberOfSpears; ++k) {
    const auto a = static_cast<size_t>(currentIndex + k);
    if (a >= weapon.size()) break;
    // A reused slot may still be marked as flying; it must hold still until PlaySkill sets the
    // flag again.
    isWhileThrow[a] = false;
    WeaponController* copy = weapon[a].Get();
    if (!copy) continue;
    copy->IsForcedActiveToDealDamage = true;
    copy->GetGameObject()->SetActive(true);
    // Slot 2 is shifted two SlotSpacing sideways, and the first spear of a group hangs one
    // GroupDrop below the head, the second two.
    Engine::Transform* t = copy->GetTransform();
    // The previous throw's direction: the new one is taken just below.
    t->SetPosition({from.x + direction * static_cast<float>(a) * SlotSpacing,
                    headY - GroupDrop * static_cast<float>(k + 1), from.z});
    t->SetLocalEulerZ(rig->IsFlipped ? 90.0f : 270.0f);
    t->SetLocalScale(rig->GetTransform()->LocalScale());
    direction = rig->IsFlipped ? -1.0f : 1.0f;

    bool isCritical = false;
    // Each spear has its own roll. The call also fills isCritical, which is handed to the copy so
    // that damage and critical mark come from the same roll.
    const float damage = RollSkillDamage(*owner, isCritical, noCritical);
    copy->ForcedCritical = isCritical;
    copy->ForcedStrong = true;
    copy->ForcedDamage = true;
    copy->ForcedDamageValue = damage;
    copy->ForcedIgnoreVulnerability = true;
    // Remembers the first slot of the group. currentIndex moves on with the next throw, so
    // removeGroup and freeGroupOf rely on this value.
    copy->HelperInt = currentIndex;
    if (Engine::ParticleSystem* trail = a < ThrowParticles.size() ? ThrowParticles[a].Get() : nullptr) trail->Play();
    setSpearOnEdgePosition();
  }
}

// Puts each trail at the x of its spear's edge and the height of the spear itself, keeping the
// trail's own z. Without an edge the spear's x is used; slots lacking a trail or a copy are
// skipped.
void SkillController_SpearThrow::setSpearOnEdgePosition() {
  const size_t slots = std::min(weapon.size(), ThrowParticles.size());
  for (size_t i = 0; i < slots; ++i) {
    Engine::ParticleSystem* trail = ThrowParticles[i].Get();
    const WeaponController* copy = weapon[i].Get();
    if (!trail || !copy) continue;
    const SpearSizeController* size = i < spear.size() ? spear[i].Get() : nullptr;
    const Engine::GameObject* edge = size ? size->Edge.Get() : nullptr;
    const Engine::Vector3 at = copy->GetTransform()->Position();
    Engine::Transform* t = trail->GetTransform();
    t->SetPosition({edge ? edge->GetTransform()->Position().x : at.x, at.y, t->Position().z});
  }
}

void SkillController_SpearThrow::Update() {
  BaseUpdate();
  updateSpearThrow();
}

void SkillController_SpearThrow::updateSpearThrow() {
  const GameManager* fight = GameManager::Instance();
  // Scaled by the frame time, so the pace doesn't depend on the frame rate: a speed of 20 and a
  // frame of 0.05 give a step of 1, or -1 for a flipped thrower.
  const float step = speed * Engine::Time::DeltaTime();
  bool moved = false;
  for (size_t i = 0; i < isWhileThrow.size() && i < weapon.size(); ++i) {
    if (!isWhileThrow[i]) continue;
    WeaponController* copy = weapon[i].Get();
    if (!copy) continue;
    moved = true;
    Engine::Transform* t = copy->GetTransform();
    Engine::Vector3 local = t->LocalPosition();
    local.x += step * direction;
    t->SetLocalPosition(local);
    // Without a GameManager there are no boundaries to compare with, and the spear just flies on.
    if (!fight) continue;
    // With a left boundary of -500 and a distance of 100, a spear is taken away once its x is
    // below -600. Its whole group goes with it, and as removeGroup clears their flags, the loop
    // passes over the later spears of that group.
    const float x = t->Position().x;
    if (x < fight->LeftBoundary - distanceAfterBoundaryToRemove ||
        x > fight->RightBoundary + distanceAfterBoundaryToRemove)
      removeGroup(copy->HelperInt);
  }
  // The trails follow after all spears have moved, and not at all in a frame without a flying
  // spear.
  if (moved) setSpearOnEdgePosition();
}

// Expects the first slot of a group, as kept in HelperInt. With two spears per group, first 4
// clears slots 4 and 5 and frees group 2.
void SkillController_SpearThrow::removeGroup(int32_t first) {
  for (int32_t k = 0; k < numberOfSpears; ++k) {
    const auto a = static_cast<size_t>(first + k);
    if (a >= weapon.size()) break;
    if (a < ThrowParticles.size()) StopTrail(ThrowParticles[a]);
    // Needs no size test of its own, since initSpear gives isWhileThrow the same length as weapon.
    isWhileThrow[a] = false;
    if (WeaponController* copy = weapon[a].Get()) copy->GetGameObject()->SetActive(false);
  }
  const auto group = static_cast<size_t>(numberOfSpears > 0 ? first / numberOfSpears : 0);
  if (group < currentlyUsedIndexPairs.size()) currentlyUsedIndexPairs[group] = false;
}

void SkillController_SpearThrow::freeGroupOf(const WeaponController& copy) {
  const auto group = static_cast<size_t>(numberOfSpears > 0 ? copy.HelperInt / numberOfSpears : 0);
  if (group < currentlyUsedIndexPairs.size()) currentlyUsedIndexPairs[group] = false;
}

// Runs when a pooled copy deals damage; id is that copy's slot. The copy is hidden, not destroyed,
// so the slot can be thrown again.
void SkillController_SpearThrow::stopSkillByDamage(int32_t id) {
  const auto slot = static_cast<size_t>(id);
  if (id < 0 || slot >= weapon.size()) return;
  PlayOneShot(SoundEffects::Spear_Throw_Hit);
  ++numberOfBrokenSpears;
  WeaponController* copy = weapon[slot].Get();
  if (Engine::SpriteAnimator* broken = slot < SpearBreakAnimation.size() ? SpearBreakAnimation[slot].Get() : nullptr) {
    const SpearSizeController* size = slot < spear.size() ? spear[slot].Get() : nullptr;
    const Engine::GameObject* edge = size ? size->Edge.Get() : nullptr;
    Engine::Transform* t = broken->GetTransform();
    // Detached so that the break stays at the point of impact while the fighter moves on. It isn't
    // attached again, which is why OnDestroy has to look for it outside the skill.
    t->SetParent(nullptr, true);
    if (edge)
      t->SetPosition(edge->GetTransform()->Position());
    else if (copy)
      t->SetPosition(copy->GetTransform()->Position());
    broken->GetGameObject()->SetActive(true);
    broken->Play();
  }
  if (slot < ThrowParticles.size()) StopTrail(ThrowParticles[slot]);
  isWhileThrow[slot] = false;
  if (copy) {
    copy->GetGameObject()->SetActive(false);
    freeGroupOf(*copy);
  }
  // The poison goes to this use's main opponent and is left out when there is no factory or no
  // such opponent.
  if (isPoisonSpears)
    if (EffectsFactory* factory = EffectsFactory::Instance())
      if (CharacterBase* main = Opponent.Get()) factory->CreateEffect(EnumEffect::LethalPoison, Owner.Get(), main, nullptr, true);
  // The count starts from 0 with each PlaySkill; once it reaches the pool size, the whole pool is
  // put to rest.
  if (numberOfBrokenSpears >= numberOfSpearsToInit) StopSkill();
}

// Hides all copies and frees all groups. There are as many group flags as slots, so a single loop
// reaches both. The owner's own spear isn't touched here; its return is left to the timer from
// PlaySkill.
void SkillController_SpearThrow::StopSkill() {
  for (size_t i = 0; i < weapon.size(); ++i) {
    if (i < ThrowParticles.size()) StopTrail(ThrowParticles[i]);
    if (i < isWhileThrow.size()) isWhileThrow[i] = false;
    if (WeaponController* copy = weapon[i].Get()) copy->GetGameObject()->SetActive(false);
    if (i < currentlyUsedIndexPairs.size()) currentlyUsedIndexPairs[i] = false;
  }
}

void SkillController_SpearThrow::OnDestroy() {
  // The copies have no parent, and the trails and played break sprites were
  // taken out of this object: a rebuilt skill set must not leave them in
  // the scene.
  const Engine::Transform* root = GetTransform();
  for (const auto& copy : weapon)
    if (WeaponController* w = copy.Get()) Engine::Object::Destroy(w->GetGameObject());
  for (const auto& trail : ThrowParticles)
    if (Engine::ParticleSystem* p = trail.Get()) DestroyIfOutside(p->GetGameObject(), root);
  // A break sprite that never played still hangs under the skill and goes with it; only the
  // detached ones are destroyed here.
  for (const auto& broken : SpearBreakAnimation)
    if (Engine::SpriteAnimator* s = broken.Get()) DestroyIfOutside(s->GetGameObject(), root);
  SkillController::OnDestroy();
}

}  // namespace Quenthal
