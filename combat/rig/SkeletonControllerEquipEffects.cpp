// SkeletonController: a menu rig's equip effects (see the header's file list).

#include "combat/rig/RigEquipEffect.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace Quenthal {
namespace {

using Kind = EnumEquipParticle;

// Archer and Mage have bursts of their own. Every other class takes the sword burst, the Reaper
// and the shield classes among them.
Kind WeaponKind(EnumClass type) {
  switch (type) {
    case EnumClass::Archer: return Kind::EQ_Weapon_Bow;
    case EnumClass::Mage: return Kind::EQ_Weapon_Staff;
    default: return Kind::EQ_Weapon_Sword;
  }
}

// The additional gear's burst; Count for classes whose gear has none.
Kind GearKind(EnumClass type) {
  // Shield classes are settled before the switch, so its cases name just the classes that carry a
  // quiver or a totem.
  if (SkeletonController::IsShieldClass(type)) return Kind::EQ_Shield;
  switch (type) {
    case EnumClass::Archer: return Kind::EQ_Quiver;
    case EnumClass::Mage:
    case EnumClass::Reaper: return Kind::EQ_Totem;
    default: return Kind::Count;
  }
}

bool WieldsTwoWeapons(EnumClass type) { return type == EnumClass::Assassin || type == EnumClass::Shinobi; }

}  // namespace

// Hangs the bursts on the rig's parts and keeps them in the handles PlayEquipEffects reads.
// Without the template nothing is placed, and an empty handle there simply plays nothing.
void SkeletonController::PlaceEquipEffects() {
  if (!Engine::Templates::Contains(RigEquipEffect::EquipEffectTemplatePath)) return;
  // Gives null for an absent part, for Kind::Count and for a template that carries no
  // RigEquipEffect. In the last case the new object is destroyed first, so no idle copy stays
  // under the part.
  auto place = [](const Engine::Handle<Engine::GameObject>& part, Kind kind) -> RigEquipEffect* {
    Engine::GameObject* parent = part.Get();
    if (!parent || kind == Kind::Count) return nullptr;
    Engine::GameObject* made = Engine::Templates::Instantiate(RigEquipEffect::EquipEffectTemplatePath,
                                                              parent->GetTransform());
    RigEquipEffect* effect = made ? made->GetComponent<RigEquipEffect>() : nullptr;
    if (!effect) {
      if (made) Engine::Object::Destroy(made);
      return nullptr;
    }
    // The burst sits exactly on its part, whatever position and scale the template was saved with.
    made->GetTransform()->SetLocalPosition({0, 0, 0});
    made->GetTransform()->SetLocalScale({1, 1, 1});
    effect->particleEnum = kind;
    return effect;
  };
  // The weapons hang where the fighter's equipment puts them.
  const bool weaponLeft = Type == EnumClass::Reaper || Type == EnumClass::Mage;
  head_Particles = place(HeadContainer, Kind::EQ_Helmet);
  body_Particles = place(BodyContainer, Kind::EQ_Armor);
  // leftHand_Particles is the main weapon's burst even when it hangs on the right container. An
  // Assassin gets a sword burst on the right here and a second one on the left from the next line.
  leftHand_Particles = place(weaponLeft ? LeftWeaponContainer : RightWeaponContainer, WeaponKind(Type));
  if (WieldsTwoWeapons(Type)) additionalWeapon_Particles = place(LeftWeaponContainer, Kind::EQ_Weapon_Sword);
  // A Paladin's shield goes on the left container, an Archer's quiver on the body, and a Mage's
  // totem on the right, opposite the staff.
  const Kind gear = GearKind(Type);
  if (gear != Kind::Count)
    rightHand_Particles = place(gear == Kind::EQ_Shield ? LeftWeaponContainer
                                : gear == Kind::EQ_Quiver ? BodyContainer
                                                          : RightWeaponContainer,
                                gear);

  if (RigEquipEffect* head = head_Particles.Get()) {
    head->Setup();
    for (const Engine::Handle<RigEquipEffect>* part :
         {&body_Particles, &leftHand_Particles, &additionalWeapon_Particles, &rightHand_Particles})
      if (RigEquipEffect* effect = part->Get()) effect->Setup();
  }
}

// A weapon plays both weapon handles. The other item types play one, and a type without a case
// plays none.
void SkeletonController::PlayEquipEffects(EnumItemType type) const {
  auto play = [](const Engine::Handle<RigEquipEffect>& effect) {
    if (RigEquipEffect* e = effect.Get()) e->Play();
  };
  switch (type) {
    case EnumItemType::Helmet: play(head_Particles); break;
    case EnumItemType::Armor: play(body_Particles); break;
    case EnumItemType::Weapon:
      play(leftHand_Particles);
      play(additionalWeapon_Particles);
      break;
    case EnumItemType::AdditionalGear: play(rightHand_Particles); break;
    default: break;
  }
}

}  // namespace Quenthal
