// Infinite Gas: its level, and the cast of a cloud where the owner stands.
#include "combat/skills/SkillController_InfiniteGas.h"

#include <optional>
#include <vector>

#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/props/InfiniteGasController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

// Shared by skills that pass their own file. If the file is missing, nothing changes and the
// earlier values stay.
void SkillController_InfiniteGas::readLevel(const char* file, int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(file);
  if (!data) return;
  Skills_Delay = data->Float("Delay");
  Skill_Distance = data->Float("Distance");
  // Kept aside before the level is applied and put back after it, so that levelling up in a fight
  // does not make the skill ready early.
  const float timer = Skill_CD_Timer;
  data->ApplyDamageSkillLevel(*this, level, SkillDataFile::Unlearned::BaseValues);
  // A new level leaves a running cool-down alone.
  Skill_CD_Timer = timer;
}

void SkillController_InfiniteGas::SetAtLevel(int32_t level) { readLevel(DataFile, level); }

void SkillController_InfiniteGas::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

void SkillController_InfiniteGas::BaseSetup() {
  BaseUpdate();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_InfiniteGas;
}

void SkillController_InfiniteGas::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                            const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                            int32_t skillID, bool, bool, Callback, bool forced) {
  if (OpenUse(parent, opponent, opponents, skillID, forced)) createGas();
}

// The opponent's depth comes first, then the owner's, then 0. An opponent at z 100 gives 95; with
// neither fighter the result is -5.
float SkillController_InfiniteGas::AreaDepth() const {
  const CharacterBase* opponent = Opponent.Get();
  const CharacterBase* owner = Owner.Get();
  const CharacterBase* in = opponent ? opponent : owner;
  return (in ? in->Position().z : 0) + DepthOffset;
}

void SkillController_InfiniteGas::createGas() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  PlayOneShot(skillAudioClip);
  // Controls are taken here and come back in the delayed call below or, if the skill is destroyed
  // first, in OnDestroy.
  owner->isControlsAvailable = false;
  PlaySkillClip();
  bool isCritical = false;
  // Damage is rolled once per cast and handed to the cloud, so later changes to the owner's stats
  // are not part of this value.
  const float damage = RollSkillDamage(*owner, isCritical);

  if (Engine::GameObject* cloud = Engine::Templates::Instantiate(GasToInstantiate)) {
    Engine::Transform* t = cloud->GetTransform();
    t->SetPosition({owner->X(), owner->Y(), AreaDepth()});
    t->SetEulerZ(0);
    cloud->SetActive(true);
    // The cloud starts flat at zero width and height and grows to full size over GrowTime. The z
    // scale stays 1 throughout.
    t->SetLocalScale({0, 0, 1});
    Engine::Tweens::Scale(t, Engine::Vector3{1, 1, 1}, GrowTime).SetTarget(cloud);
    if (auto* gas = cloud->GetComponent<InfiniteGasController>()) {
      // The cloud receives the opponents alive as objects at the time of the cast; handles that
      // are already empty are left out.
      std::vector<CharacterBase*> targets;
      for (const auto& opponent : Opponents)
        if (CharacterBase* o = opponent.Get()) targets.push_back(o);
      gas->Setup(damage, Skills_Delay, Skill_Distance, owner, nullptr, false, targets, IsInfinite, TimeToRemove);
    }
  }

  // This stands outside the template check on purpose of the controls: they were taken above, so
  // the timer must run even when no cloud could be made.
  const uint32_t use = BeginUse();
  const Engine::Handle<SkillController_InfiniteGas> self = this;
  VARNUtils::WaitForSecondsGlobal(this, CastTime, [self, use] {
    SkillController_InfiniteGas* skill = self.Get();
    // Only the newest use may end the cast. With casts at 0 and 0.3 s, the first timer at 0.5 s
    // does nothing and the controls return at 0.8 s.
    if (!skill || !skill->IsCurrentUse(use)) return;
    skill->EndUse();
    if (CharacterBase* f = skill->Owner.Get()) f->isControlsAvailable = true;
    // An owner knocked down during the cast keeps lying; Idle would break that pose.
    if (SkeletonController* rig = skill->OwnerRig(); rig && !rig->IsLying()) rig->Idle(true);
  });
}

void SkillController_InfiniteGas::OnDestroy() {
  // Outside a cast the controls are left alone, since something else may be holding them.
  if (IsInUse())
    if (CharacterBase* owner = Owner.Get()) owner->isControlsAvailable = true;
  SkillController::OnDestroy();
}

}  // namespace Quenthal
