// Which skill class each skill type is. A type whose class is not built
// yet is a plain SkillController: it cools down and takes its slot and
// button, and does nothing when played.
#include "combat/skills/PassiveSkillControllers.h"
#include "combat/skills/SkillController.h"
#include "combat/skills/SkillController_A_Fury.h"
#include "combat/skills/SkillController_A_SpinningAxe.h"
#include "combat/skills/SkillController_Bash.h"
#include "combat/skills/SkillController_BatsRush.h"
#include "combat/skills/SkillController_BoneSpike.h"
#include "combat/skills/SkillController_Charge.h"
#include "combat/skills/SkillController_Charm.h"
#include "combat/skills/SkillController_Earthquake.h"
#include "combat/skills/SkillController_ElectricField.h"
#include "combat/skills/SkillController_HammerThrow.h"
#include "combat/skills/SkillController_ItemBombard.h"
#include "combat/skills/SkillController_ItemFall.h"
#include "combat/skills/SkillController_Heal.h"
#include "combat/skills/SkillController_InfiniteGas.h"
#include "combat/skills/SkillController_ItemThrow.h"
#include "combat/skills/SkillController_JumpBack.h"
#include "combat/skills/SkillController_LifeDrain.h"
#include "combat/skills/SkillController_LightStun.h"
#include "combat/skills/SkillController_Nova.h"
#include "combat/skills/SkillController_Pliers.h"
#include "combat/skills/SkillController_PowerField.h"
#include "combat/skills/SkillController_PreciseBlow.h"
#include "combat/skills/SkillController_Pull.h"
#include "combat/skills/SkillController_ShadowJump.h"
#include "combat/skills/SkillController_ShadowStrike.h"
#include "combat/skills/SkillController_ShurikenToss.h"
#include "combat/skills/SkillController_SpearThrow.h"
#include "combat/skills/SkillController_SpidersRush.h"
#include "combat/skills/SkillController_Stabs.h"
#include "combat/skills/SkillController_SuperShot.h"
#include "combat/skills/SkillController_ThrowIceCube.h"
#include "combat/skills/SkillController_Thunderstorm.h"
#include "combat/skills/SkillController_Whirldwind.h"
#include "combat/skills/SkillsFactory.h"
#include "engine/core/GameObject.h"

namespace Quenthal {

// Adds one component to the root and returns it as the base type, so each class named here has to
// derive from SkillController. Nothing is set up at this point: owner, level and values come from
// later calls such as PostSetup. The root is not searched for an existing skill, so the caller
// should call this once per root.
SkillController* SkillsFactory::AddSkillComponent(Engine::GameObject* root, EnumSkillType skillType) {
  // A new skill class needs its header included above and a case here. Because of the default, a
  // forgotten case still compiles and usually draws no compiler warning; the skill then simply
  // does nothing when played.
  switch (skillType) {
    case EnumSkillType::Charge: return root->AddComponent<SkillController_Charge>();
    case EnumSkillType::ShadowStrike: return root->AddComponent<SkillController_ShadowStrike>();
    case EnumSkillType::PowerField: return root->AddComponent<SkillController_PowerField>();
    case EnumSkillType::ElectricField: return root->AddComponent<SkillController_ElectricField>();
    case EnumSkillType::SuperShot: return root->AddComponent<SkillController_SuperShot>();
    case EnumSkillType::JumpBack: return root->AddComponent<SkillController_JumpBack>();
    // The spelling "Whirldwind" is shared by the enum value, the class and the header name, so a
    // rename has to change them together.
    case EnumSkillType::Whirldwind: return root->AddComponent<SkillController_Whirldwind>();
    case EnumSkillType::Nova: return root->AddComponent<SkillController_Nova>();
    case EnumSkillType::Earthquake: return root->AddComponent<SkillController_Earthquake>();
    // The A_ types are enum values of their own with classes of their own, not a flag on the plain
    // skill. No header is named after this class in the includes, so it arrives through one of the
    // others; removing an include that looks unrelated can break such a case.
    case EnumSkillType::A_Earthquake: return root->AddComponent<SkillController_A_Earthquake>();
    case EnumSkillType::ShadowJump: return root->AddComponent<SkillController_ShadowJump>();
    // Separate from ShadowJump in both type and class, although no header of its own is included.
    case EnumSkillType::ShadowTeleport: return root->AddComponent<SkillController_ShadowTeleport>();
    case EnumSkillType::PreciseBlow: return root->AddComponent<SkillController_PreciseBlow>();
    case EnumSkillType::SpearThrow: return root->AddComponent<SkillController_SpearThrow>();
    case EnumSkillType::A_Fury: return root->AddComponent<SkillController_A_Fury>();
    case EnumSkillType::Stabs: return root->AddComponent<SkillController_Stabs>();
    case EnumSkillType::Heal: return root->AddComponent<SkillController_Heal>();
    case EnumSkillType::A_Heal: return root->AddComponent<SkillController_A_Heal>();
    case EnumSkillType::Bash: return root->AddComponent<SkillController_Bash>();
    // ReaperTemplates::AddBoneSpike hangs its spike under a skill's root without looking for this
    // component, so it does not depend on the component being there first.
    case EnumSkillType::BoneSpike: return root->AddComponent<SkillController_BoneSpike>();
    case EnumSkillType::LifeDrain: return root->AddComponent<SkillController_LifeDrain>();
    case EnumSkillType::ShurikenToss: return root->AddComponent<SkillController_ShurikenToss>();
    case EnumSkillType::HammerThrow: return root->AddComponent<SkillController_HammerThrow>();
    case EnumSkillType::BatsRush: return root->AddComponent<SkillController_BatsRush>();
    case EnumSkillType::A_BatsRush: return root->AddComponent<SkillController_A_BatsRush>();
    case EnumSkillType::SpidersRush: return root->AddComponent<SkillController_SpidersRush>();
    // Has no statement of its own and falls through on purpose: both types create the same class.
    // A change to SkillController_ItemFall therefore reaches both, and any difference between them
    // has to come from something other than the class.
    case EnumSkillType::ItemFall:
    case EnumSkillType::ItemFall2: return root->AddComponent<SkillController_ItemFall>();
    // Not part of the shared case above; this type has its own class.
    case EnumSkillType::A_ZombieFall: return root->AddComponent<SkillController_A_ZombieFall>();
    case EnumSkillType::ItemBombard: return root->AddComponent<SkillController_ItemBombard>();
    case EnumSkillType::ThrowIceCube: return root->AddComponent<SkillController_ThrowIceCube>();
    case EnumSkillType::A_GlacialCube: return root->AddComponent<SkillController_A_GlacialCube>();
    // ItemThrowParts::Add finds the skill by this class with GetComponent and returns without
    // doing anything if it is absent. The component therefore has to be on the root, with its
    // items listed, before Add is called.
    case EnumSkillType::ItemThrow: return root->AddComponent<SkillController_ItemThrow>();
    case EnumSkillType::InfiniteGas: return root->AddComponent<SkillController_InfiniteGas>();
    case EnumSkillType::A_SpinningAxe: return root->AddComponent<SkillController_A_SpinningAxe>();
    case EnumSkillType::Charm: return root->AddComponent<SkillController_Charm>();
    case EnumSkillType::LightStun: return root->AddComponent<SkillController_LightStun>();
    case EnumSkillType::Thunderstorm: return root->AddComponent<SkillController_Thunderstorm>();
    // From here the six passives follow; their classes carry a P_ that the enum values lack.
    // Adding the component does not change the fighter: the value is read and written only when
    // PostSetup runs with the fighter. This one reads a data file chosen by the owner's class.
    case EnumSkillType::IncreasedHealth: return root->AddComponent<SkillController_P_IncreasedHealth>();
    case EnumSkillType::HealthRegeneration: return root->AddComponent<SkillController_P_HealthRegeneration>();
    // The only one of the six that overrides Apply: at PostSetup the owner's weapon should already
    // be in place and carry a SpearSizeController, or the resize is skipped with an error in the
    // log.
    case EnumSkillType::IncreasedSpearLength: return root->AddComponent<SkillController_P_IncreasedSpearLength>();
    case EnumSkillType::ChanceToStunOnHit: return root->AddComponent<SkillController_P_ChanceToStunOnHit>();
    // Like IncreasedHealth, reads a file per hero class, so its numbers depend on the owner set in
    // PostSetup.
    case EnumSkillType::IncreasedDamage: return root->AddComponent<SkillController_P_IncreasedDamage>();
    case EnumSkillType::IncreasedMovementSpeed: return root->AddComponent<SkillController_P_IncreasedMovementSpeed>();
    case EnumSkillType::Pull: return root->AddComponent<SkillController_Pull>();
    case EnumSkillType::A_Pull: return root->AddComponent<SkillController_A_Pull>();
    case EnumSkillType::Pliers: return root->AddComponent<SkillController_Pliers>();
    // Also catches numbers cast to the enum that match no named value. This line creates the base
    // class itself, so SkillController has to stay concrete: a pure virtual method added to it
    // would stop this from compiling.
    default: return root->AddComponent<SkillController>();
  }
}

}  // namespace Quenthal
