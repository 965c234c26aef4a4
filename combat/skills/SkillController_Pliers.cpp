// Pliers: their level, the thrust, the bite's blow, the close and the end.
#include "combat/skills/SkillController_Pliers.h"

#include <cmath>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

// ---- level and set-up ----

void SkillController_Pliers::BaseSetup() {
  BaseUpdate();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_Pliers;
}

void SkillController_Pliers::PostSetup(CharacterBase* parent) {
  // The stats of the items go on last, over the values that SetAtLevel has just read from the data
  // file.
  initPliers();
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

void SkillController_Pliers::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  // Without the data file the fields keep the values they had, so a fresh skill stays at its
  // default reach of 500.
  if (!data) return;
  Skill_Distance = data->Float("Distance");
  // A default skill without points takes the base values like level 1.
  data->ApplyDamageSkillLevel(*this, level, SkillDataFile::Unlearned::BaseValues);
}

void SkillController_Pliers::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  SkillDataFile::RaiseDamageLowerCooldown(*this, increase, level);
}

void SkillController_Pliers::initPliers() {
  WeaponController* pliers = Weapon.Get();
  if (!pliers) return;
  // A collider that is already set wins; otherwise it is looked up beside the pliers' sprite. With
  // neither, the box is left out and the thrust still runs.
  if (!collider)
    if (const Engine::Sprite* sprite = TargetSprite.Get())
      collider = sprite->GetGameObject()->GetComponent<Engine::BoxCollider>();
  pliers->GetGameObject()->SetActive(false);
  // Off the skill's hierarchy the pliers don't follow the fighter: updatePliers moves them in
  // world space, and setupPliers has to copy the rig's scale onto them.
  pliers->GetTransform()->SetParent(nullptr, true);
}

// ---- a thrust ----

void SkillController_Pliers::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                       const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                       bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  // This and the next line undo what blow left at the last close: the closed frame and the
  // switched-off box.
  showFrame(OpenFrame);
  if (Engine::BoxCollider* box = collider.Get()) box->SetEnabled(true);
  if (opponent && opponent->IsAI) opponent->ReactToOpponentSkill(EnumSkillType::Pliers, 0);

  SkeletonController* rig = OwnerRig();
  CharacterBase* owner = Owner.Get();
  if (!rig || !owner) return;
  if (rig->CurrentAnimation == EnumSkeletonAnimation::Idle) rig->SetDefaultLegsPosition();
  PlaySkillClip(*rig);
  // Without pliers the use would hold the owner for good.
  if (!Weapon) return;
  // blow gets this number and checks it after each wait, so a wait left over from one use can't
  // finish another.
  thrust_ = BeginUse();
  setupPliers();
  owner->SetIsControlsAvailable(false);
}

void SkillController_Pliers::setupPliers() {
  WeaponController* pliers = Weapon.Get();
  SkeletonController* rig = OwnerRig();
  CharacterBase* owner = Owner.Get();
  if (!pliers || !rig || !owner) return;
  // The side is fixed here for the whole thrust; its sign steers both the start offset and each
  // frame's step.
  direction = rig->IsFlipped ? -1.0f : 1.0f;
  isWhileThrow = true;
  pliers->GetGameObject()->SetActive(true);

  const Engine::GameObject* body = rig->BodyContainer.Get();
  const Engine::Vector3 from = body ? body->GetTransform()->Position() : rig->GetTransform()->Position();
  Engine::Transform* t = pliers->GetTransform();
  // The pliers start one unit behind the body: at x 200 and facing right they begin at 199, facing
  // left at 201.
  t->SetPosition({from.x - direction, from.y, from.z + DepthOffset});
  _dist = 0;
  // Both ends are set afresh, because the first updatePliers measures them before it stores new
  // ones. The gap left by the last thrust could otherwise close this one at once.
  pliersStartPosition = from;
  pliersEndPosition = t->Position();
  const Engine::Vector3 scale = rig->GetTransform()->LocalScale();
  // The x scale runs against direction: a rig of scale 1 gives -1 when unflipped and 1 when
  // flipped.
  t->SetLocalScale({scale.x * (rig->IsFlipped ? 1.0f : -1.0f), scale.y, scale.z});

  const bool noCritical = owner->IsAI && GameManager::CurrentGameMode != GameMode::MultiPlayer;
  // The roll takes this flag along, and it reaches the pliers as ForcedCritical below. The floor
  // has no lower bound of 1: a roll of 30 at a share of 0.03 is 0.9 and becomes 0.
  bool isCritical = false;
  // Unlike the other skill blows, a small share may bite for nothing.
  const float damage =
      std::floor(owner->RandomDamage(EnumAttackType::AttackSkill, isCritical, noCritical) * Skill_DamagePercent);
  WeaponArming arming;
  arming.strong = true;
  arming.activeToDealDamage = true;
  ArmSkillWeapon(*pliers, owner, damage, arming);
  // One bite per fighter: crossing its head and body boxes in turn, or
  // meeting it again after the knock, is still the same bite.
  ArmOneHitPerOpponent(*pliers, pliers->OnDealDamageWithPassCharacter);
  pliers->ForcedCritical = isCritical;
  pliers->ForcedIgnoreVulnerability = true;
  // direction doesn't change during the thrust, so the owner must not turn round under it.
  // releaseOwner lifts the lock.
  owner->IsUpdateFlipSideLocked = true;
}

void SkillController_Pliers::Update() {
  BaseUpdate();
  updatePliers();
}

void SkillController_Pliers::updatePliers() {
  WeaponController* pliers = Weapon.Get();
  if (!pliers || !isWhileThrow) return;
  Engine::Transform* t = pliers->GetTransform();
  const float frame = Engine::Time::DeltaTime();
  // Closed pliers only creep, at 1000 / 3, or about 333 units per second. Returning here also
  // keeps the reach check from starting blow again.
  if (distanceCompleted) {
    t->Translate({speed / 3 * direction * frame, 0, 0});
    return;
  }
  t->Translate({speed * direction * frame, 0, 0});
  // The gap is that of the positions stored a frame earlier, so the close comes after the pliers
  // have passed their reach: by frames of 0.02 s a step is 20 units. A gap of exactly
  // Skill_Distance doesn't close them yet.
  _dist = std::fabs(pliersStartPosition.x - pliersEndPosition.x);
  if (_dist > Skill_Distance) StartRoutine(blow(thrust_));
  const SkeletonController* rig = OwnerRig();
  const Engine::GameObject* hand = rig ? rig->LeftHandContainer.Get() : nullptr;
  // From the first frame on the reach counts from the left hand, not from the body. Without a hand
  // the last start stays.
  if (hand) pliersStartPosition = hand->GetTransform()->Position();
  pliersEndPosition = t->Position();
}

Engine::Routine SkillController_Pliers::blow(uint32_t use) {
  // Set before the first wait, so that the frames during the waits take the creeping branch.
  distanceCompleted = true;
  // The closed pliers still move forward; with the box off they no longer touch anyone on the way.
  if (Engine::BoxCollider* box = collider.Get()) box->SetEnabled(false);
  showFrame(ClosedFrame);
  co_await Engine::WaitForSecondsRealtime{BlowStepTime};
  if (!IsCurrentUse(use)) co_return;
  releaseOwner();
  co_await Engine::WaitForSecondsRealtime{BlowStepTime};
  if (!IsCurrentUse(use)) co_return;
  StopSkill();
}

void SkillController_Pliers::releaseOwner() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  owner->SetIsControlsAvailable(true);
  if (SkeletonController* rig = OwnerRig()) rig->Idle(true);
  owner->IsUpdateFlipSideLocked = false;
}

void SkillController_Pliers::showFrame(const char* frame) const {
  if (Engine::Sprite* sprite = TargetSprite.Get()) sprite->SetSprite(frame);
}

// ---- the end of a use ----

void SkillController_Pliers::StopSkill() {
  EndUse();
  // setupPliers doesn't clear this flag. Left set, the next thrust would creep from its start and
  // never reach its close.
  distanceCompleted = false;
  isWhileThrow = false;
  if (WeaponController* pliers = Weapon.Get()) {
    pliers->GetGameObject()->SetActive(false);
    pliers->IsForcedActiveToDealDamage = false;
  }
}

void SkillController_Pliers::OnDestroy() {
  // A skill set rebuilt mid-thrust frees the owner, whose release went
  // with this object's waits; an owner going as a whole needs none.
  const CharacterBase* owner = Owner.Get();
  if (IsInUse() && owner && !owner->IsBeingDestroyed()) {
    // StopSkill alone would leave the owner without controls and with its facing locked.
    releaseOwner();
    StopSkill();
  }
  // The pliers hang at the scene root, not under this object.
  if (WeaponController* pliers = Weapon.Get(); pliers && !pliers->GetTransform()->IsChildOf(GetTransform()))
    Engine::Object::Destroy(pliers->GetGameObject());
  SkillController::OnDestroy();
}

}  // namespace Quenthal
