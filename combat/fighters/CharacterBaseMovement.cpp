/*
 * Moves a fighter sideways through the arena and turns button input into actions on its rig.
 * BaseUpdate takes its steps in a fixed order: timer, edge clamp, facing, held attack, walk out,
 * walk in, floor guard. Axis input and both walks meet in updateMovemenetWithXAxis, which sets the
 * rig's run and block state before updateMove writes the new x under a rule picked from the
 * fighter's flags. Steps and clamps work on the fighter's own local x, while facing and target
 * distance use the world position of its rig.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/audio/VARNAudioManager.h"
#include "app/widgets/behaviours/OperationFade.h"
#include "combat/effects/EffectsFactory.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/GameUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/ai/FSMIds.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/FootStepsManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "net/realtime/GameMessages.h"
#include "net/realtime/Networking.h"
#include "combat/realtime/RealTimeInputController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Applies when SharedManager::ArenaSize is 0; a nonzero size takes its place.
constexpr float kArenaMargin = 200;
// How far the single-player Sumo and ClimbFast events keep fighters further in.
constexpr float kEventMarginInward = 150;
constexpr float kFlipInterval = 0.1f;
constexpr float kHopInterval = 0.15f;
// On the way out the cap binds fighters without IsAI; on the way in it binds those on the player's
// side that are not mages.
constexpr int32_t kHeroHops = 2;
constexpr float kWalkOutStep = 5;
constexpr float kWalkInStep = 6;
// The timer is set when a double move starts, so about 0.25 seconds of it remain when the move's
// flags clear.
constexpr float kDoubleMoveInterval = 0.5f;
constexpr float kDoubleMoveTime = 0.25f;
constexpr float kBackwardSlow = 0.6f;
constexpr float kHeightUnit = 270;
// The floor guard: how far below its rest height on the floor a fighter
// counts as fallen through, and where it is put back.
constexpr float kFallenBelowFloor = 10;
// This is a local y in itself, not an offset from the rest height.
constexpr float kFloorGuardResetY = 120;
constexpr float kTargetSearchDistance = 10000;


// Both the mode and the event must match. Code that asks IsSpecialEvent directly applies in every
// game mode.
bool InSinglePlayerEvent(SpecialGameEventType event) {
  return GameManager::CurrentGameMode == GameMode::SinglePlayer && CurrentFight::IsSpecialEvent(event);
}

bool InSinglePlayerSumoOrClimb() {
  return InSinglePlayerEvent(SpecialGameEventType::Sumo) || InSinglePlayerEvent(SpecialGameEventType::ClimbFast);
}

bool InFightScene() {
  const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  return scene && scene->Name() == VARNConstants::FightSceneName;
}

// Stand counts as unable to act, just like Lay: both checks below refuse control in either state.
bool LiesOrStands(const SkeletonController& rig) {
  return rig.CurrentAnimation == EnumSkeletonAnimation::Lay || rig.CurrentAnimation == EnumSkeletonAnimation::Stand;
}

// Keeps y and z, so a sideways step does not disturb a jump. Returns the x just written so that
// callers can test it against the edges.
float SetLocalX(Engine::Transform* t, float x) {
  Engine::Vector3 p = t->LocalPosition();
  p.x = x;
  t->SetLocalPosition(p);
  return x;
}

// Ends what doubleMove began. Until the flags clear, updateMovemenetWithXAxis refuses every step.
Engine::Routine EndDoubleMoveAfter(CharacterBase* fighter, float seconds) {
  co_await Engine::WaitForSeconds{seconds};
  fighter->IsWhileDoubleMove = false;
  fighter->IsWhileDoubleMoveForward = false;
  // The rig is looked up after the wait, because the handle may have become empty in the meantime.
  if (SkeletonController* rig = fighter->Skeleton.Get()) rig->StopAttackFromDoubleMove();
}

}  // namespace

// ---- availability ----

bool CharacterBase::IsControlsAvailable() const {
  // The member flag belongs to this fighter; the flag of the same name on GameManager covers the
  // whole fight. Either walk also blocks control, which is why updateMove has to let walking
  // fighters through separately.
  if (!isControlsAvailable || GoIntoScreen || GoOutOfScreen) return false;
  if (const GameManager* fight = GameManager::Instance(); fight && !fight->IsControlsAvailable) return false;
  if (const SkeletonController* rig = Skeleton.Get(); rig && (LiesOrStands(*rig) || rig->IsWhileDying)) return false;
  if (!IsMainCharacter || IsWhileFreeze || IsWhilePull) return false;
  if (GameManager::CurrentGameMode == GameMode::ClanFights && !ClanFightsControlsAvailable) return false;
  return GetGameObject()->ActiveInHierarchy();
}

// Narrower than IsControlsAvailable: it ignores the walks, the fight-wide lock, the clan fight
// flag and whether the object is active.
bool CharacterBase::IsMoveEnabled() const {
  if (const SkeletonController* rig = Skeleton.Get(); rig && (LiesOrStands(*rig) || rig->IsWhileDying)) return false;
  if (!IsMainCharacter) return false;
  return !IsWhileFreeze && !IsWhilePull;
}

// ---- per frame ----

void CharacterBase::BaseUpdate() {
  if (timerToNextDoubleMove > 0) timerToNextDoubleMove -= Engine::Time::DeltaTime();
  clampWhenDue();
  updateFacing();
  // ButtonA only raises the hold flag, so the attack is requested again on every update until
  // ButtonARelease.
  if (isButtonAttackHold) ButtonAttack();
  walkOutOfScreen();
  walkIntoScreen();
  // A fighter that fell through the floor comes back from above it.
  if (!IsUI && !CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo)) {
    Engine::Transform* t = GetTransform();
    Engine::Vector3 p = t->LocalPosition();
    // With a rest height of -100, a fighter at -111 is put back at 120, while one at exactly -110
    // is left alone. Sumo and UI fighters are exempt.
    if (p.y < landOnGroundLocalY - kFallenBelowFloor) {
      p.y = kFloorGuardResetY;
      t->SetLocalPosition(p);
    }
  }
}

// Shares the flip timer with BaseUpdate, so an extra call also takes another frame's time off it.
void CharacterBase::UpdateFlipSide() { updateFacing(); }

// Clamps at once, whatever UpdateClamp and the prevent flags say; world bosses stay exempt.
void CharacterBase::ClampPosition() {
  if (Skeleton && Skeleton->isWorldBoss) return;
  clampX();
}

void CharacterBase::clampWhenDue() {
  const SkeletonController* rig = Skeleton.Get();
  if (rig && rig->isWorldBoss) return;
  // A mage in its jump attack is clamped even when the flags below would forbid it, provided it is
  // not walking in or out.
  const bool mageJumpAttack = rig && rig->Type == EnumClass::Mage && rig->IsWhileAttack &&
                              rig->isMageJumpAttackPerformed && !GoIntoScreen && !GoOutOfScreen;
  if (!mageJumpAttack) {
    const bool wanted = UpdateClamp || (rig && rig->IsWhileJumpBack);
    if (!wanted || PreventClampOnSurvival || ForcePreventClamp || !IsMainCharacter) return;
  }
  clampX();
}

void CharacterBase::clampX() {
  Engine::Transform* t = GetTransform();
  const float x = t->LocalPosition().x;
  const float left = clampLeftPositionX();
  const float right = clampRightPositionX();
  if (x >= left && x <= right) return;
  // In these events a fighter may stay beyond the edges, so nothing is pulled back here.
  if (InSinglePlayerSumoOrClimb()) return;
  SetLocalX(t, std::clamp(x, left, right));
}

void CharacterBase::updateFacing() {
  // In ClimbFast the facing follows the direction of movement instead, set in updateMove.
  if (CurrentFight::IsSpecialEvent(SpecialGameEventType::ClimbFast)) return;
  // The timer runs down even while turning is blocked, so a fighter can turn on the first update
  // after the block ends. It restarts only once a turn has been considered.
  minTimeToChangeFlip -= Engine::Time::DeltaTime();
  const SkeletonController* rig = Skeleton.Get();
  if (minTimeToChangeFlip > 0 || !rig || rig->IsWhileDying || HP <= 0) return;
  if (rig->IsWhileCharge || rig->IsWhileMageCharge || rig->IsWhileHit ||
      rig->CurrentAnimation == EnumSkeletonAnimation::Lay)
    return;
  if (IsUpdateFlipSideLocked || IsWhileStun || IsWhileFreeze || !InFightScene()) return;
  const GameManager* fight = GameManager::Instance();
  if (!fight) return;
  const CharacterBase* target = nullptr;
  if (IsEnemy)
    target = fight->Player.Get();
  else if (GameManager::CurrentGameType == GameType::SurvivalTower)
    target = fight->GetClosestOpponent(this);
  else
    target = fight->Enemy.Get();
  // The target may be null, for instance when its handle is empty; the facing then stays as it is.
  SetProperDirection(target);
  minTimeToChangeFlip = kFlipInterval;
}

void CharacterBase::walkOutOfScreen() {
  const GameManager* fight = GameManager::Instance();
  SkeletonController* rig = Skeleton.Get();
  // The walk-off waits until the fight reports IsAfterShowForceAnimation.
  if (!GoOutOfScreen || !rig || !fight || !fight->IsAfterShowForceAnimation) return;
  // Backwards off the arena.
  updateMovemenetWithXAxis(rig->IsFlipped ? 1.0f : -1.0f, -1);
  // Without IsAI a fighter hops at most twice, at least 0.15 seconds apart; with IsAI it keeps
  // hopping until it is gone.
  if (additionalJumpTimer <= 0 && (jumpsOnGoingOut < kHeroHops || IsAI)) {
    rig->Jump();
    additionalJumpTimer = kHopInterval;
    ++jumpsOnGoingOut;
  }
  additionalJumpTimer -= Engine::Time::DeltaTime();
}

void CharacterBase::walkIntoScreen() {
  SkeletonController* rig = Skeleton.Get();
  if (!GoIntoScreen || !rig) return;
  // An unflipped rig faces right and so walks right: entry is forwards, unlike the exit. The -1
  // leaves the stored thumbstick threshold unchanged.
  updateMovemenetWithXAxis(rig->IsFlipped ? -1.0f : 1.0f, -1);
  const bool hopsFreely = !IsPlayerSide() || rig->Type == EnumClass::Mage;
  if (additionalJumpTimer <= 0 && (jumpsOnGoingIn < kHeroHops || hopsFreely)) {
    rig->Jump();
    additionalJumpTimer = kHopInterval;
    ++jumpsOnGoingIn;
  }
  additionalJumpTimer -= Engine::Time::DeltaTime();
}

// ---- movement input ----

void CharacterBase::ButtonLeft() { updateMovemenetWithXAxis(-1, -1); }
void CharacterBase::ButtonRight() { updateMovemenetWithXAxis(1, -1); }

// Returns true when the run was started, which does not promise that x changed, since updateMove
// can still refuse. Only the sign of the axis counts past the threshold: with a threshold of 0.3,
// an axis of 0.4 moves exactly as 1 does.
bool CharacterBase::updateMovemenetWithXAxis(float xAxisLocal, float newThumbstickSensitivity) {
  // These helpers are set before any refusal, so they record the wanted direction even when no
  // step follows.
  isRunningHelperToMage = true;
  continousRunningDirectionHelper = xAxisLocal < 0 ? -1.0f : 1.0f;
  if (IsWhileDoubleMove) return false;
  // -1 means keep the current threshold. Any other value is stored and also applies to later calls
  // that pass -1.
  if (newThumbstickSensitivity != -1) thumbstickSensitivity = newThumbstickSensitivity;
  SkeletonController* rig = Skeleton.Get();
  if (!rig || std::fabs(xAxisLocal) < thumbstickSensitivity) return false;
  // A fighter walking off skips the move conditions; one walking in must still meet them.
  if (!GameUtils::ConditionsTo_MoveReached(*rig) && !GoOutOfScreen) return false;

  const float direction = continousRunningDirectionHelper;
  isWhileThumbstickManipulation = true;
  rig->Run(direction);
  rig->IsGoingBackward = false;
  // A flipped rig faces left, so direction 1 takes it backwards. This must be settled before
  // updateMove, because MovementStepFactor reads IsGoingBackward and IsWhileBlock.
  const bool backwards = rig->IsFlipped ? direction > 0 : direction < 0;
  if (backwards) {
    rig->Block();
    if (!rig->IsWhileJump) rig->IsGoingBackward = true;
  } else if (rig->IsWhileBlock) {
    rig->ReleaseBlock();
    rig->IsGoingBackward = false;
  }
  updateMove(direction);
  return true;
}

void CharacterBase::StopRunningFromInput() {
  isRunning = false;
  if (SkeletonController* rig = Skeleton.Get()) {
    rig->StopRunning();
    // Moving backwards raises a block, so stopping has to drop it. A leftover IsGoingBackward
    // would keep the 0.6 slowdown.
    if (rig->IsWhileBlock) ReleaseButtonBlock();
    rig->IsGoingBackward = false;
  }
}

// Only stores the direction and the running flag; no step is taken here.
void CharacterBase::ButtonLeft_Continous() {
  continousRunningDirection = -1;
  isRunning = true;
}

void CharacterBase::ButtonRight_Continous() {
  continousRunningDirection = 1;
  isRunning = true;
}

void CharacterBase::ButtonLeftRightReleased_Continous() { isRunning = false; }

void CharacterBase::CancelMovementDirection() { movementDirection_ = 0; }

// Scales a step to 60 frames per second: a 1/30 second frame gives 2. The limits stop a long hitch
// from causing a huge jump, so a half-second frame still counts as 3. Outside real-time
// frame-based movement the factor is 1.
float CharacterBase::MovementFrameFactor() const {
  if (!CurrentFight::IsRealTimeMode() || !RealTimeInputController::UseFpsBasedMovement()) return 1;
  return std::clamp(Engine::Time::DeltaTime() * 60, 0.5f, 3.0f);
}

float CharacterBase::MovementStepFactor() const {
  float w = 1;
  float a = 1;
  if (const SkeletonController* rig = Skeleton.Get()) {
    if (rig->IsWhileAttackChain && Stats) w = Stats->MovementSpeedDecreasedWileAttacking;
    // Replaces the attack chain factor rather than multiplying it. Blocking during a roll with a
    // 0.5 bonus gives 0.6 * 1.5 = 0.9 before the last two factors. A roll also takes precedence
    // over a jump.
    if (rig->IsWhileBlock || (rig->IsGoingBackward && !rig->IsWhileJump)) w = kBackwardSlow;
    if (rig->IsWhileRoll && Stats)
      a = 1 + Stats->MovementSpeedIncreasedWhileRoll;
    else if (rig->IsWhileJump && Stats)
      a = 1 + Stats->MovementSpeedIncreasedWhileJump;
  }
  return w * a * SharedManager::FPSBasedSpeed() * MovementSlow;
}

void CharacterBase::updateMove(float direction) {
  // IsControlsAvailable is false during either walk, so the walk flags must be tested here or no
  // fighter could enter or leave.
  if (!IsControlsAvailable() && !GoIntoScreen && !GoOutOfScreen) return;
  movementDirection_ = direction;
  const float k = MovementFrameFactor();
  SkeletonController* rig = Skeleton.Get();
  if (rig && CurrentFight::IsSpecialEvent(SpecialGameEventType::ClimbFast)) rig->SetFlipX(direction < 0);

  Engine::Transform* t = GetTransform();
  const float x = t->LocalPosition().x;
  const float left = clampLeftPositionX();
  const float right = clampRightPositionX();
  // The order of the branches matters: this flag wins over both walks. The fighter moves unclamped
  // until it is strictly inside both edges, and only then does normal clamping resume.
  if (PreventClampOnSurvival) {
    const float moved = SetLocalX(t, x + k * CurrentMovementSpeed() * direction);
    if (moved > left && moved < right) {
      PreventClampOnSurvival = false;
      if (rig) rig->isVulnerable = true;
    }
  } else if (GoOutOfScreen) {
    // The speed itself cancels out of the walk-off step, so a fighter with no
    // speed still leaves.
    const float moved = SetLocalX(t, x + k * MovementStepFactor() * direction * kWalkOutStep);
    // With edges at -800 and 800, the fighter is switched off at -1600 or 1600, well past the
    // point where it left the arena.
    if (moved <= 2 * left || moved >= 2 * right) {
      GoOutOfScreen = false;
      if (rig) rig->Idle();
      GetGameObject()->SetActive(false);
    }
  } else if (GoIntoScreen) {
    const float moved = SetLocalX(t, x + k * MovementStepFactor() * direction * kWalkInStep);
    // A jumping fighter keeps walking in until it lands, even when already inside the edges; a
    // mage may finish in mid-air.
    const bool landed = !rig || !rig->IsWhileJump || rig->Type == EnumClass::Mage;
    if (moved > left && moved < right && landed) {
      GoIntoScreen = false;
      // Control, clamping and vulnerability are restored before the opening transition is set, so
      // the AI starts from a fighter that has finished entering.
      isControlsAvailable = true;
      UpdateClamp = true;
      if (rig) {
        rig->isVulnerable = true;
        rig->Idle();
      }
      if (IsAI) {
        // The computer opens the fight: 3 in 10 decide, 3 in 10 chase and
        // attack, 4 in 10 a double jump attack.
        const int32_t opening = SharedManager::RandomInt(0, 10);
        SetTransition(opening < 3   ? Transition::EnterArenaMakeDecision
                      : opening < 6 ? Transition::EnterArenaAttack
                                    : Transition::EnterArenaJump);
      }
    }
  } else if (IsMainCharacter && !(!IsEnemy && InSinglePlayerSumoOrClimb())) {
    // Main characters are held at the edges, except the player's side in single-player Sumo and
    // ClimbFast, which takes the free branch below. A Sumo enemy is held 150 further in: -650
    // instead of -800.
    float moved = std::clamp(x + k * CurrentMovementSpeed() * direction, left, right);
    if (IsEnemy && InSinglePlayerEvent(SpecialGameEventType::Sumo))
      moved = std::clamp(moved, LeftMaxPosition(), RightMaxPosition());
    SetLocalX(t, moved);
  } else {
    SetLocalX(t, x + k * CurrentMovementSpeed() * direction);
  }

  // Any step that gets this far ends the rig's invulnerability.
  if (rig && !rig->IsVulnerable()) rig->isVulnerable = true;
  updateFootSteps();
}

void CharacterBase::updateFootSteps() {
  const SkeletonController* rig = Skeleton.Get();
  // The timer stands still during a jump, so the wait for the next print resumes on landing.
  if (!rig || rig->IsWhileJump || rig->isWorldBoss) return;
  timerToCreateFootStep -= Engine::Time::DeltaTime();
  FootStepsManager* prints = FootStepsManager::Instance();
  if (timerToCreateFootStep > 0 || !prints) return;
  // Restarted before the print is fetched, so when none is available the next try waits a full
  // interval. The sound is skipped with it.
  timerToCreateFootStep = Engine::PresentationRandom::Range(minTimeToCreateFootStep, maxTimeToCreateFootStep);
  Operation_Sprite_RemoveWithAlpha* print = prints->GetFootStep();
  if (!print) return;
  const Engine::Vector3 shadow =
      rig->BlobShadow ? rig->BlobShadow->GetTransform()->Position() : rig->GetTransform()->Position();
  const float r = Engine::PresentationRandom::Range(3.0f, 5.0f);
  // Prints alternate between 3 to 5 units above and below the shadow, each turned slightly the
  // opposite way to the last.
  print->GetTransform()->SetPosition({shadow.x, shadow.y + (isUpFoot ? r : -r), shadow.z + 10});
  const float turn = Engine::PresentationRandom::Range(1.0f, 3.0f);
  print->GetTransform()->SetEulerZ(isUpFoot ? -turn : turn);
  isUpFoot = !isUpFoot;
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot_FootStep_Grass();
}

// Turns the rig only when it faces away from the target. At equal x it keeps its facing, which
// avoids flicker when fighters overlap.
void CharacterBase::SetProperDirection(const CharacterBase* target) {
  SkeletonController* rig = Skeleton.Get();
  if (!target || !rig) return;
  const float targetX = target->X();
  const float x = X();
  if (targetX > x && rig->IsFlipped)
    rig->SetFlipX(false);
  else if (targetX < x && !rig->IsFlipped)
    rig->SetFlipX(true);
}

void CharacterBase::SetProperDirection(const std::vector<Engine::Handle<CharacterBase>>& targets) {
  const CharacterBase* nearest = nullptr;
  float best = kTargetSearchDistance;
  for (const auto& handle : targets) {
    const CharacterBase* target = handle.Get();
    // Targets that cannot act are passed over, and that includes frozen, lying or inactive ones.
    // If none is left, the facing does not change.
    if (!target || !target->IsControlsAvailable() || target->HP <= 0) continue;
    const float distance = std::fabs(target->X() - X());
    // The strict comparison keeps the earlier entry on a tie and ignores targets at 10000 or
    // farther.
    if (distance < best) {
      best = distance;
      nearest = target;
    }
  }
  SetProperDirection(nearest);
}

// Places the fighter at 1.75 times an edge, short of the 2 times at which a walk-off ends. With
// edges at -800 and 800, a fighter at -1500 starts from -1400, and one anywhere right of -1400
// starts from 1400.
void CharacterBase::SetGoIntoScreenPosition() {
  const float leftStart = 1.75f * clampLeftPositionX();
  Engine::Transform* t = GetTransform();
  SetLocalX(t, t->LocalPosition().x <= leftStart ? leftStart : 1.75f * clampRightPositionX());
}

// ---- action input ----

void CharacterBase::ButtonA() {
  isButtonAttackHold = true;
  // A fighter marked IsRealTimePVPEnemy sends nothing, so its input is not echoed back over the
  // network.
  if (CurrentFight::IsRealTimeMode() && !IsRealTimePVPEnemy)
    Networking::SendMessage(NetworkTargets::Others, GameMessages::AttackPressedMessage,
                            RealTimeInputController::GetSynchronizationData());
}

void CharacterBase::ButtonARelease() {
  isButtonAttackHold = false;
  if (CurrentFight::IsRealTimeMode() && !IsRealTimePVPEnemy)
    Networking::SendMessage(NetworkTargets::Others, GameMessages::AttackReleasedMessage,
                            RealTimeInputController::GetSynchronizationData());
}

void CharacterBase::ButtonAttack() {
  SkeletonController* rig = Skeleton.Get();
  if (!rig || !IsControlsAvailable() || (rig->IsWhileCharge && rig->IsWhileMageCharge)) return;
  rig->Attack(false, EnumAttackType::None, false, true, false);
}

void CharacterBase::ButtonJump() {
  SkeletonController* rig = Skeleton.Get();
  if (!rig || !IsControlsAvailable()) return;
  if (CurrentFight::IsRealTimeMode()) {
    if (!IsRealTimePVPEnemy)
      Networking::SendMessage(NetworkTargets::Others, GameMessages::JumpMessage,
                              RealTimeInputController::GetSynchronizationData());
    rig->Jump(true, false, RealTimeInputController::UseDoubleConfirmationOnAction);
    return;
  }
  rig->Jump();
}

void CharacterBase::ButtonBlock() {
  if (SkeletonController* rig = Skeleton.Get(); rig && IsControlsAvailable()) rig->Block();
}

// Unlike ButtonBlock this does not ask for control, so a block can still be dropped after the
// fighter has lost it.
void CharacterBase::ReleaseButtonBlock() {
  if (SkeletonController* rig = Skeleton.Get()) rig->ReleaseBlock();
}

void CharacterBase::ButtonSkill01() {
  if (SkeletonController* rig = Skeleton.Get(); rig && IsControlsAvailable()) rig->UseSkill1(false, false);
}

void CharacterBase::ButtonSkill02() {
  if (SkeletonController* rig = Skeleton.Get(); rig && IsControlsAvailable()) rig->UseSkill2(false, false);
}

void CharacterBase::ButtonSkill03() {
  if (SkeletonController* rig = Skeleton.Get(); rig && IsControlsAvailable()) rig->UseSkill3(false, false);
}

bool CharacterBase::ButtonSkillX(int32_t id) {
  SkeletonController* rig = Skeleton.Get();
  if (!rig || !IsControlsAvailable()) return false;
  return rig->UseSkillX(id);
}

void CharacterBase::DoubleLeft() { doubleMove(-1); }
void CharacterBase::DoubleRight() { doubleMove(1); }

// Sets the state of a double move but does not change the position itself. A started move cancels
// the attack and its chain.
void CharacterBase::doubleMove(float direction) {
  SkeletonController* rig = Skeleton.Get();
  if (!rig || !GameUtils::ConditionsTo_MoveReached(*rig) || IsWhileStun || !isDoubleMoveAvailable()) return;
  timerToNextDoubleMove = kDoubleMoveInterval;
  IsWhileDoubleMove = true;
  UpdateClamp = true;
  rig->IsWhileAttack = false;
  rig->IsWhileAttackChain = false;
  // Count blended: the rig holds no such clip, so its clips stay as they are.
  rig->SetAnimation(EnumSkeletonAnimation::Count, true, false, true, 0, 1, true, Engine::PlayMode::StopAll, false, 1,
                    0.5f);
  // Forward means towards the facing side: for a flipped rig that is direction -1.
  IsWhileDoubleMoveForward = rig->IsFlipped ? direction < 0 : direction > 0;
  StartRoutine(EndDoubleMoveAfter(this, kDoubleMoveTime));
}

void CharacterBase::Freeze(CharacterBase* caster, float time) {
  EffectsFactory* factory = EffectsFactory::Instance();
  if (!factory) return;
  const EffectData data{time};
  factory->CreateEffect(EnumEffect::Freeze, caster, this, &data, false);
}

// Works down through all descendants. Colliders on the object passed in stay enabled, since only
// its children are switched off.
void CharacterBase::TurnOffColliders(Engine::GameObject* parent) {
  if (!parent) return;
  for (Engine::Transform* child : parent->GetTransform()->Children()) {
    for (Engine::BoxCollider* box : child->GetGameObject()->GetComponents<Engine::BoxCollider>()) box->SetEnabled(false);
    TurnOffColliders(child->GetGameObject());
  }
}

// ---- arena edges ----

float CharacterBase::clampLeftPositionX() const {
  const GameManager* fight = GameManager::Instance();
  // The margin moves each edge inwards: a left boundary of -1000 with the default margin gives
  // -800.
  const float margin = SharedManager::ArenaSize != 0 ? static_cast<float>(SharedManager::ArenaSize) : kArenaMargin;
  return (fight ? fight->CharacterLeftBoundary() : 0) + margin;
}

float CharacterBase::clampRightPositionX() const {
  const GameManager* fight = GameManager::Instance();
  const float margin = SharedManager::ArenaSize != 0 ? static_cast<float>(SharedManager::ArenaSize) : kArenaMargin;
  return (fight ? fight->CharacterRightBoundary() : 0) - margin;
}

float CharacterBase::LeftMaxPosition() const {
  return clampLeftPositionX() + (InSinglePlayerSumoOrClimb() ? kEventMarginInward : 0);
}

float CharacterBase::RightMaxPosition() const {
  return clampRightPositionX() - (InSinglePlayerSumoOrClimb() ? kEventMarginInward : 0);
}

// ---- position queries ----

Engine::Vector3 CharacterBase::Position() const {
  const Engine::Transform* t = Skeleton ? Skeleton->GetTransform() : GetTransform();
  return t->Position();
}

// Debt: a world boss answers its world-boss controller's fixed point once
// that controller exists; until then its rig's position like any fighter.
Engine::Vector2 CharacterBase::Position2D() const {
  const Engine::Vector3 p = Position();
  return {p.x, p.y};
}

float CharacterBase::X() const { return Position().x; }
float CharacterBase::Y() const { return Position().y; }

// Falls back to the plain height when there is no rig or no body armor anchor.
float CharacterBase::YCenter() const {
  if (const SkeletonController* rig = Skeleton.Get())
    if (const Engine::GameObject* anchor = rig->Armor_Body_ReferencedItem_Z_Order())
      return anchor->GetTransform()->Position().y;
  return Y();
}

// Height above the rest position in units of 270: with a rest height of -100, a local y of 170
// gives 1. Below the rest height it is negative.
float CharacterBase::Height() const { return (GetTransform()->LocalPosition().y - landOnGroundLocalY) / kHeightUnit; }

}  // namespace Quenthal
