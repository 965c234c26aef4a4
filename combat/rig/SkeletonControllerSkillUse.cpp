// Skill use: the three skill buttons (through the room in a real-time
// fight), the computer opponent's use by slot, the tests of the rig's state,
// the computer opponent's short warning before a skill, the use handler of
// every active and talisman skill type and the stop operations.
#include <cstdint>

#include "balance/constants/VARNConstants.h"
#include "balance/utils/CentralState.h"
#include "balance/utils/VARNUtils.h"
#include "combat/ai/AIProbabilities.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/records/CurrentFight.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "config/CurrentSource.h"
#include "config/tuning/FightsTunables.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "net/realtime/CharacterGameInput.h"
#include "net/realtime/Networking.h"
#include "combat/realtime/RealTimeInputController.h"

namespace Quenthal {

namespace {

// What a handler tests before it uses its skill.
enum class UseTest : uint8_t {
  // The rig's state is not looked at here. PlaySkill still gets the forced flag and decides for
  // itself.
  None,
  State,       // CheckIfCanUseSkill, lifted by forced
  NotWhileHit, // lifted by forced
  NotJumping,  // even forced
};

// One row of the table that UseSkillOf reads: the test made first, and whether the start goes
// through the warning path. The defaults are the loosest case, no test and an immediate start.
struct UseRule {
  UseTest test = UseTest::None;
  // True hands the start to handlePerformUseSkill, which may delay it by 0.4 seconds. False calls
  // PlaySkillNow in the same call.
  bool warned = false;
};

// Maps a skill type to its rule. Each type given UseTest::State here also has its own case in
// CheckIfCanUseSkill. A new type needs both, because that function answers true for a type it does
// not list and the test would then refuse nothing.
UseRule UseRuleOf(EnumSkillType type) {
  switch (type) {
    case EnumSkillType::Charge:
    case EnumSkillType::SuperShot:
    case EnumSkillType::Whirldwind:
    case EnumSkillType::Earthquake:
    case EnumSkillType::ShadowStrike:
    case EnumSkillType::ItemFall:
    case EnumSkillType::ItemFall2:
    case EnumSkillType::Charm:
    case EnumSkillType::ItemThrow:
    case EnumSkillType::ItemBombard:
    case EnumSkillType::Pull:
    case EnumSkillType::BatsRush:
    case EnumSkillType::SpidersRush:
    case EnumSkillType::Pliers:
    case EnumSkillType::LightStun:
    case EnumSkillType::ThrowIceCube:
    case EnumSkillType::A_ZombieFall:
    case EnumSkillType::A_GlacialCube:
    case EnumSkillType::A_Pull:
    case EnumSkillType::A_Fury:
    case EnumSkillType::A_Earthquake:
    case EnumSkillType::ShurikenToss:
    case EnumSkillType::BoneSpike:
    case EnumSkillType::LifeDrain:
    case EnumSkillType::Bash: return {UseTest::State, true};
    // No state test, yet still warned: a computer opponent can begin these while it is hit or
    // jumping, but the delayed start in handlePerformUseSkill is dropped if the rig is jumping,
    // charging, lying, dying or frozen by then.
    case EnumSkillType::ElectricField:
    case EnumSkillType::HammerThrow:
    case EnumSkillType::Thunderstorm:
    case EnumSkillType::A_Heal: return {UseTest::None, true};
    case EnumSkillType::SpearThrow: return {UseTest::NotWhileHit, true};
    // Forced does not lift this test, so a Nova sent back by the room is also dropped while the
    // rig jumps.
    case EnumSkillType::Nova: return {UseTest::NotJumping, true};
    // Tested like the first group but started without the wait. Stabs is the special case:
    // UseSkillOf plays the indicator beside it once it has been started.
    case EnumSkillType::ShadowJump:
    case EnumSkillType::InfiniteGas:
    case EnumSkillType::A_SpinningAxe:
    case EnumSkillType::A_BatsRush:
    case EnumSkillType::ShadowTeleport:
    case EnumSkillType::Stabs: return {UseTest::State, false};
    default: return {UseTest::None, false};  // PowerField, JumpBack, Heal, PreciseBlow
  }
}

}  // namespace

// Turns a skill type into a pointer to the member function that uses it. The handlers share one
// signature, so a single pointer type fits them all. A new skill type needs a case here as well as
// in UseRuleOf and CheckIfCanUseSkill.
SkeletonController::SkillHandler SkeletonController::UseSkillHandler(EnumSkillType type) {
  switch (type) {
    case EnumSkillType::Charge: return &SkeletonController::UseSkill_Charge;
    case EnumSkillType::ElectricField: return &SkeletonController::UseSkill_ElectricField;
    case EnumSkillType::SpearThrow: return &SkeletonController::UseSkill_SpearThrow;
    case EnumSkillType::SuperShot: return &SkeletonController::UseSkill_SuperShot;
    case EnumSkillType::JumpBack: return &SkeletonController::UseSkill_JumpBack;
    case EnumSkillType::PreciseBlow: return &SkeletonController::UseSkill_PreciseBlow;
    case EnumSkillType::ShadowJump: return &SkeletonController::UseSkill_ShadowJump;
    case EnumSkillType::Whirldwind: return &SkeletonController::UseSkill_Whirldwind;
    case EnumSkillType::Earthquake: return &SkeletonController::UseSkill_Earthquake;
    case EnumSkillType::PowerField: return &SkeletonController::UseSkill_PowerField;
    case EnumSkillType::Nova: return &SkeletonController::UseSkill_Nova;
    case EnumSkillType::Heal: return &SkeletonController::UseSkill_Heal;
    case EnumSkillType::ShurikenToss: return &SkeletonController::UseSkill_ShurikenToss;
    case EnumSkillType::ShadowTeleport: return &SkeletonController::UseSkill_ShadowTeleport;
    case EnumSkillType::BoneSpike: return &SkeletonController::UseSkill_BoneSpike;
    case EnumSkillType::LifeDrain: return &SkeletonController::UseSkill_LifeDrain;
    case EnumSkillType::Stabs: return &SkeletonController::UseSkill_Stabs;
    case EnumSkillType::Bash: return &SkeletonController::UseSkill_Bash;
    case EnumSkillType::ItemFall: return &SkeletonController::UseSkill_ItemFall;
    case EnumSkillType::ItemThrow: return &SkeletonController::UseSkill_ItemThrow;
    case EnumSkillType::InfiniteGas: return &SkeletonController::UseSkill_InfiniteGas;
    case EnumSkillType::ItemBombard: return &SkeletonController::UseSkill_ItemBombard;
    case EnumSkillType::ThrowIceCube: return &SkeletonController::UseSkill_ThrowIceCube;
    case EnumSkillType::ItemFall2: return &SkeletonController::UseSkill_ItemFall2;
    case EnumSkillType::Charm: return &SkeletonController::UseSkill_Charm;
    case EnumSkillType::BatsRush: return &SkeletonController::UseSkill_BatsRush;
    case EnumSkillType::Pull: return &SkeletonController::UseSkill_Pull;
    case EnumSkillType::SpidersRush: return &SkeletonController::UseSkill_SpidersRush;
    case EnumSkillType::Pliers: return &SkeletonController::UseSkill_Pliers;
    case EnumSkillType::LightStun: return &SkeletonController::UseSkill_LightStun;
    case EnumSkillType::HammerThrow: return &SkeletonController::UseSkill_HammerThrow;
    case EnumSkillType::Thunderstorm: return &SkeletonController::UseSkill_Thunderstorm;
    case EnumSkillType::ShadowStrike: return &SkeletonController::UseSkill_ShadowStrike;
    case EnumSkillType::A_GlacialCube: return &SkeletonController::UseSkill_A_GlacialCube;
    case EnumSkillType::A_ZombieFall: return &SkeletonController::UseSkill_A_ZombieFall;
    case EnumSkillType::A_SpinningAxe: return &SkeletonController::UseSkill_A_SpinningAxe;
    case EnumSkillType::A_BatsRush: return &SkeletonController::UseSkill_A_BatsRush;
    case EnumSkillType::A_Pull: return &SkeletonController::UseSkill_A_Pull;
    case EnumSkillType::A_Fury: return &SkeletonController::UseSkill_A_Fury;
    case EnumSkillType::A_Heal: return &SkeletonController::UseSkill_A_Heal;
    case EnumSkillType::A_Earthquake: return &SkeletonController::UseSkill_A_Earthquake;
    // A type without a use handler gives null, so the caller must test the pointer before calling
    // through it.
    default: return nullptr;
  }
}

// ---- the buttons and the slots ----

void SkeletonController::InvokeSlot(int32_t slot, bool forced) {
  // The button functions give -1 for an empty list, and that ends here without effect, as does a
  // slot past the end.
  if (slot < 0 || static_cast<size_t>(slot) >= SkillsActionsList.size()) return;
  const SkillAction& action = SkillsActionsList[static_cast<size_t>(slot)];
  // An entry can be empty, in which case the press does nothing. The slot is passed on as the
  // skill ID that the handlers hand to PlaySkill.
  if (action) action(forced, slot);
}

// The local player's fighter in a real-time fight only sends its press; the
// skill runs when the room sends it back (forced, and unforced again by the
// double confirmation, so PlaySkill still tests readiness).
void SkeletonController::PressSlot(int32_t slot, bool forced, bool doubleCheckFromNetwork, CharacterInputFlags flag) {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  // Four cases run the skill on this device at once: a forced call, a fight that is not real-time,
  // a rig without a fighter, and the remote opponent's fighter in a real-time fight. What is left
  // is the local player's own unforced press.
  if (forced || !CurrentFight::IsRealTimeMode() || !fighter || fighter->IsRealTimePVPEnemy) {
    // Forced with the double check becomes unforced, so the state tests apply again. For example,
    // (true, false) invokes with true, while (true, true) and (false, false) both invoke with
    // false.
    InvokeSlot(slot, forced && !doubleCheckFromNetwork);
    return;
  }
  // The types list is separate from the actions list that gave the slot, so its own length is
  // checked. The two must keep the same order, or the test below would look at a different skill
  // than the one the slot runs.
  if (slot < 0 || static_cast<size_t>(slot) >= SkillsTypesList.size()) return;
  // A press that could not start now, because the skill is not ready or the rig's state forbids
  // it, is dropped before anything is sent to the room.
  if (!CheckSkill(SkillsTypesList[static_cast<size_t>(slot)])) return;
  CharacterGameInput input;
  // The input names the button, not the slot or the skill type.
  input.Set(flag);
  RealTimeInputController::AddInput(input);
}

// Picks the slot for button 2 from the number of actions: none gives -1, one gives slot 0, three
// or more give slot 1. Only a list of exactly two needs the closer look below.
int32_t SkeletonController::Button2Slot() const {
  const size_t n = SkillsActionsList.size();
  if (n == 0) return -1;
  if (n == 1) return 0;
  if (n >= 3) return 1;
  // Count stands for no skill known, and stays if the lists or the class defaults below supply
  // nothing.
  EnumSkillType first = EnumSkillType::Count;
  EnumSkillType second = EnumSkillType::Count;
  // In a boss control event the pair comes from the rig's own list of types, not from the defaults
  // of its class.
  if (CurrentFight::IsSpecialEvent(SpecialGameEventType::BossControl)) {
    first = SkillsTypesList.size() > 0 ? SkillsTypesList[0] : EnumSkillType::Count;
    second = SkillsTypesList.size() > 1 ? SkillsTypesList[1] : EnumSkillType::Count;
  } else if (const auto pair = VARNConstants::DefaultSkillsSet(Type)) {
    first = (*pair)[0];
    second = (*pair)[1];
  }
  // With two actions, button 2 gets slot 1 only if the rig has a controller for both skills of the
  // pair. If either is absent it falls back to slot 0, the same slot as button 1.
  return SkillOf(first) && SkillOf(second) ? 1 : 0;
}

// Gives the last slot for up to three actions: one action gives 0, two give 1, three give 2.
// Longer lists also give 2, so slots from 3 on are not reached by the buttons, only by UseSkillX.
int32_t SkeletonController::Button3Slot() const {
  const size_t n = SkillsActionsList.size();
  if (n == 0) return -1;
  if (n == 1) return 0;
  return n == 2 ? 1 : 2;
}

void SkeletonController::UseSkill1(bool forced, bool doubleCheckFromNetwork) {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  // Unlike buttons 2 and 3, a forced use passes here even while the fighter's skills are
  // unavailable. A rig without a fighter is not stopped by this test.
  if (fighter && !fighter->IsSkillsAvailable && !forced) return;
  PressSlot(SkillsActionsList.empty() ? -1 : 0, forced, doubleCheckFromNetwork, CharacterInputFlags::Skill1);
}

// Buttons 2 and 3 stay off while skills are, even forced.
void SkeletonController::UseSkill2(bool forced, bool doubleCheckFromNetwork) {
  // This comes before PressSlot, so while skills are off a press neither runs here nor goes out to
  // the room.
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (fighter && !fighter->IsSkillsAvailable) return;
  PressSlot(Button2Slot(), forced, doubleCheckFromNetwork, CharacterInputFlags::Skill2);
}

void SkeletonController::UseSkill3(bool forced, bool doubleCheckFromNetwork) {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  // Same rule as button 2: forced is not consulted.
  if (fighter && !fighter->IsSkillsAvailable) return;
  PressSlot(Button3Slot(), forced, doubleCheckFromNetwork, CharacterInputFlags::Skill3);
}

// Runs a slot directly, without PressSlot, so nothing is sent to the room. True means that the
// slot held an action and it was called. The handler may still have refused the skill because of
// the rig's state, so it is no proof that the skill started.
bool SkeletonController::UseSkillX(int32_t id) {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (fighter && !fighter->IsSkillsAvailable) return false;
  if (id < 0 || static_cast<size_t>(id) >= SkillsActionsList.size()) return false;
  // Tested here although InvokeSlot tests it too, so that an empty entry is reported as false.
  if (!SkillsActionsList[static_cast<size_t>(id)]) return false;
  InvokeSlot(id, false);
  return true;
}

// ---- the tests of the rig's state ----

bool SkeletonController::CheckSkill(EnumSkillType skill) {
  // A skill the rig has no controller for counts as not usable. Readiness belongs to the skill,
  // and the second test to the rig's current state.
  const SkillController* s = SkillOf(skill);
  return s && s->IsSkillReady() && CheckIfCanUseSkill(skill);
}

// Answers from the rig's flags alone and changes nothing. It serves both CheckSkill, before a
// press is sent, and UseSkillOf, for the types with the State test. Readiness is not part of the
// answer.
bool SkeletonController::CheckIfCanUseSkill(EnumSkillType skill) {
  // The common condition: not hit and not in either kind of charge. Jumping is left out because
  // many skills below may be used in the air.
  const bool free = !IsWhileHit && !IsWhileCharge && !IsWhileMageCharge;
  switch (skill) {
    case EnumSkillType::Charge:
    case EnumSkillType::SuperShot:
    case EnumSkillType::Earthquake:
    case EnumSkillType::Stabs:
    case EnumSkillType::Bash:
    case EnumSkillType::ItemFall:
    case EnumSkillType::ItemFall2:
    case EnumSkillType::Charm:
    case EnumSkillType::Pull:
    case EnumSkillType::A_ZombieFall:
    case EnumSkillType::A_Pull:
    case EnumSkillType::A_Fury:
    case EnumSkillType::A_Earthquake: return !IsWhileJump && free;
    // Charging does not block this one, which matches its NotWhileHit test in UseRuleOf. The two
    // places must change together, or a press could pass CheckSkill and then be refused by the
    // handler.
    case EnumSkillType::SpearThrow: return !IsWhileHit;
    case EnumSkillType::ShadowJump:
    // Both jumps look at the same flag, so neither can start while a shadow jump is still under
    // way.
    case EnumSkillType::ShadowTeleport: return free && !IsWhileShadowJump;
    case EnumSkillType::Whirldwind: {
      const SkillController* whirl = SkillOf(EnumSkillType::Whirldwind);
      // In the air this needs the skill's own permission. Without a controller the jump
      // restriction stands.
      return free && (!IsWhileJump || (whirl && whirl->IgnoreJumpRestriction));
    }
    // Being hit or charging does not matter here, only the jump.
    case EnumSkillType::Nova: return !IsWhileJump;
    case EnumSkillType::ShurikenToss:
    case EnumSkillType::BoneSpike:
    case EnumSkillType::LifeDrain:
    case EnumSkillType::ItemThrow:
    case EnumSkillType::InfiniteGas:
    case EnumSkillType::ItemBombard:
    case EnumSkillType::ThrowIceCube:
    case EnumSkillType::BatsRush:
    case EnumSkillType::SpidersRush:
    case EnumSkillType::Pliers:
    case EnumSkillType::LightStun:
    case EnumSkillType::A_GlacialCube:
    case EnumSkillType::A_SpinningAxe:
    case EnumSkillType::A_BatsRush: return free;
    case EnumSkillType::ShadowStrike: {
      const CharacterBase* fighter = ReferencedCharacter.Get();
      // A mythic fighter may use this in the air, others only on the ground. Without a fighter the
      // ground rule holds.
      return free && (!IsWhileJump || (fighter && fighter->isMythic));
    }
    // Types not listed have no state limit, among them PowerField, JumpBack, Heal, PreciseBlow,
    // ElectricField, HammerThrow, Thunderstorm and A_Heal.
    default: return true;
  }
}

// ---- the warning before a computer opponent's skill ----

bool SkeletonController::WarnsBeforeSkill() const {
  // Only a computer-controlled enemy warns, and not in a quick match, a special event or a
  // real-time fight. A true answer also proves that the fighter exists, which
  // handlePerformUseSkill relies on.
  const CharacterBase* fighter = ReferencedCharacter.Get();
  return fighter && fighter->IsAI && fighter->IsEnemy && GameManager::CurrentGameType != GameType::QuickMatch &&
         GameManager::CurrentGameType != GameType::SpecialGameEvent && !CurrentFight::IsRealTimeMode();
}

// The exception to the warning for high levels. With the tuning switch off it gives false in each
// game type, and WarnsBeforeSkill alone decides.
bool SkeletonController::StartsSkillAtOnce() const {
  const CharacterBase* fighter = ReferencedCharacter.Get();
  if (!fighter || !fighter->IsAI || !fighter->IsEnemy) return false;
  if (!PMBindings::Tuning::Read(PMBindings::Tuning::Fights::ADDITIONAL_REQUIREMENTS_TO_WARN_BEFORE_SKILL))
    return false;
  // At raid boss level 99 the warning still comes, from 100 on it does not. If no level function
  // is set the level counts as 0, so the warning stays.
  if (GameManager::CurrentGameType == GameType::RaidBoss)
    return (FighterNeighbours::ClanRaidBossLevel ? FighterNeighbours::ClanRaidBossLevel() : 0) >= 100;
  if (GameManager::CurrentGameType == GameType::ArenaBattle) {
    const ICentralState* state = CurrentSource<ICentralState>::Get();
    // The arena limit is 120, and without a state the level counts as 1, which keeps the warning.
    return (state ? state->CurrentArenaLevel() : 1) >= 120;
  }
  return false;
}

void SkeletonController::PlaySkillIndicator() {
  Engine::GameObject* indicator = useSkillIndicatorParticle.Get();
  // The indicator is optional: without it the wait and the pose still happen, only the effect is
  // absent.
  if (!indicator) return;
  // Switched on before the clip and the particles are started, so that both play on an active
  // object. Nothing here switches it off again.
  indicator->SetActive(true);
  if (auto* clip = indicator->GetComponent<Engine::Animation>()) clip->Play();
  if (auto* particles = indicator->GetComponent<Engine::ParticleSystem>()) particles->Play();
}

void SkeletonController::PerformUseSkill(const Engine::Delegate<void()>& actionToPerform) {
  // An empty action is skipped, but the delay below is still restarted.
  if (actionToPerform) actionToPerform();
  const CharacterBase* fighter = ReferencedCharacter.Get();
  // Restarts the computer opponent's pause between skills when the skill begins, not when its
  // warning does. It does not ask whether PlaySkill accepted the skill.
  if (fighter && fighter->IsAI && fighter->IsEnemy && fighter->AIValues)
    fighter->AIValues->BetweenSkillsDelay = fighter->AIValues->BetweenSkillsDelayMax;
}

// Either performs the action now or shows the warning and performs it 0.4 seconds later. The
// action is captured by value in the waiting call, since this function has returned by the time it
// runs.
void SkeletonController::handlePerformUseSkill(Engine::Delegate<void()> actionToPerform) {
  // The level exception wins over the warning rule. Players also take this branch, because
  // WarnsBeforeSkill is false for them.
  if (StartsSkillAtOnce() || !WarnsBeforeSkill()) {
    PerformUseSkill(actionToPerform);
    return;
  }
  CharacterBase* fighter = ReferencedCharacter.Get();
  PlaySkillIndicator();
  // WarnsBeforeSkill was true, so the fighter is not null here. Its controls stay off through the
  // wait, so that no other control is meant to cut into the preparing pose.
  fighter->isControlsAvailable = false;
  SetAnimation(EnumSkeletonAnimation::PrepareSkill);
  // The wait lives on the rig: a rig gone meanwhile takes the skill with it.
  VARNUtils::WaitForSecondsGlobal(this, 0.4f, [this, actionToPerform] {
    // The fighter is looked up again instead of captured, as it may have gone during the wait.
    CharacterBase* owner = ReferencedCharacter.Get();
    if (!owner) return;
    // Given back before the tests below, otherwise a skill dropped there would leave the fighter
    // without controls.
    owner->isControlsAvailable = true;
    // The rig's state may have changed during the wait, so it is tested afresh. A skill dropped
    // here does not restart the pause between skills. This holds for forced uses too.
    if (IsWhileJump || IsWhileCharge || IsLying() || IsWhileDying || owner->IsWhileFreeze) return;
    PerformUseSkill(actionToPerform);
  });
}

// ---- the handlers ----

void SkeletonController::PlaySkillNow(EnumSkillType type, bool forced, int32_t skillID) {
  // Both the skill and the fighter are needed. Without either one nothing is played.
  SkillController* skill = SkillOf(type);
  CharacterBase* fighter = ReferencedCharacter.Get();
  if (!skill || !fighter) return;
  CharacterBase* opponent = nullptr;
  const std::vector<Engine::Handle<CharacterBase>>* opponents = nullptr;
  if (const GameManager* manager = GameManager::Instance()) {
    // Sides are relative to the user: an enemy's skill aims at Player and the Players list, a
    // player's skill at Enemy and the Enemies list.
    opponent = (fighter->IsEnemy ? manager->Player : manager->Enemy).Get();
    // Only the address of the manager's own list is passed on. Both values stay null when there is
    // no manager.
    opponents = fighter->IsEnemy ? &manager->Players : &manager->Enemies;
  }
  skill->PlaySkill(fighter, opponent, opponents, skillID, IsFlipped, true, {}, forced);
}

// The shared path behind the handlers: find the skill, apply the rule for its type, then start it
// now or through the warning. A refusal returns silently, so the caller cannot tell it from a
// start.
void SkeletonController::UseSkillOf(EnumSkillType type, bool forced, int32_t skillID) {
  // Tested before the warning path, so that a rig without this skill shows no indicator and
  // restarts no pause.
  if (!SkillOf(type)) return;
  const UseRule rule = UseRuleOf(type);
  switch (rule.test) {
    case UseTest::None: break;
    case UseTest::State:
      if (!forced && !CheckIfCanUseSkill(type)) return;
      break;
    case UseTest::NotWhileHit:
      if (!forced && IsWhileHit) return;
      break;
    case UseTest::NotJumping:
      if (IsWhileJump) return;
      break;
  }
  if (!rule.warned) {
    PlaySkillNow(type, forced, skillID);
    // Stabs has already started when the indicator appears, so this is a cue beside the skill and
    // not a wait. The level exception of StartsSkillAtOnce is not consulted here.
    if (type == EnumSkillType::Stabs && WarnsBeforeSkill()) PlaySkillIndicator();
    return;
  }
  // The opponents and the facing are those of the moment the skill starts.
  handlePerformUseSkill([this, type, forced, skillID] { PlaySkillNow(type, forced, skillID); });
}

// The handlers differ only in the type they fix. Tests and timing belong in UseRuleOf and
// UseSkillOf, so that a change there reaches them all.
void SkeletonController::UseSkill_Charge(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::Charge, forced, skillID); }
void SkeletonController::UseSkill_ElectricField(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::ElectricField, forced, skillID); }
void SkeletonController::UseSkill_SpearThrow(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::SpearThrow, forced, skillID); }
void SkeletonController::UseSkill_SuperShot(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::SuperShot, forced, skillID); }
void SkeletonController::UseSkill_JumpBack(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::JumpBack, forced, skillID); }
void SkeletonController::UseSkill_PreciseBlow(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::PreciseBlow, forced, skillID); }
void SkeletonController::UseSkill_ShadowJump(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::ShadowJump, forced, skillID); }
void SkeletonController::UseSkill_Whirldwind(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::Whirldwind, forced, skillID); }
void SkeletonController::UseSkill_Earthquake(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::Earthquake, forced, skillID); }
void SkeletonController::UseSkill_PowerField(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::PowerField, forced, skillID); }
void SkeletonController::UseSkill_Nova(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::Nova, forced, skillID); }
void SkeletonController::UseSkill_Heal(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::Heal, forced, skillID); }
void SkeletonController::UseSkill_ShurikenToss(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::ShurikenToss, forced, skillID); }
void SkeletonController::UseSkill_ShadowTeleport(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::ShadowTeleport, forced, skillID); }
void SkeletonController::UseSkill_BoneSpike(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::BoneSpike, forced, skillID); }
void SkeletonController::UseSkill_LifeDrain(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::LifeDrain, forced, skillID); }
void SkeletonController::UseSkill_Stabs(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::Stabs, forced, skillID); }
void SkeletonController::UseSkill_Bash(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::Bash, forced, skillID); }
void SkeletonController::UseSkill_ItemFall(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::ItemFall, forced, skillID); }
void SkeletonController::UseSkill_ItemThrow(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::ItemThrow, forced, skillID); }
void SkeletonController::UseSkill_InfiniteGas(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::InfiniteGas, forced, skillID); }
void SkeletonController::UseSkill_ItemBombard(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::ItemBombard, forced, skillID); }
void SkeletonController::UseSkill_ThrowIceCube(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::ThrowIceCube, forced, skillID); }
void SkeletonController::UseSkill_ItemFall2(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::ItemFall2, forced, skillID); }
void SkeletonController::UseSkill_Charm(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::Charm, forced, skillID); }
void SkeletonController::UseSkill_BatsRush(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::BatsRush, forced, skillID); }
void SkeletonController::UseSkill_Pull(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::Pull, forced, skillID); }
void SkeletonController::UseSkill_SpidersRush(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::SpidersRush, forced, skillID); }
void SkeletonController::UseSkill_Pliers(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::Pliers, forced, skillID); }
void SkeletonController::UseSkill_LightStun(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::LightStun, forced, skillID); }
void SkeletonController::UseSkill_HammerThrow(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::HammerThrow, forced, skillID); }
void SkeletonController::UseSkill_Thunderstorm(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::Thunderstorm, forced, skillID); }
void SkeletonController::UseSkill_ShadowStrike(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::ShadowStrike, forced, skillID); }
void SkeletonController::UseSkill_A_GlacialCube(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::A_GlacialCube, forced, skillID); }
void SkeletonController::UseSkill_A_ZombieFall(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::A_ZombieFall, forced, skillID); }
void SkeletonController::UseSkill_A_SpinningAxe(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::A_SpinningAxe, forced, skillID); }
void SkeletonController::UseSkill_A_BatsRush(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::A_BatsRush, forced, skillID); }
void SkeletonController::UseSkill_A_Pull(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::A_Pull, forced, skillID); }
void SkeletonController::UseSkill_A_Fury(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::A_Fury, forced, skillID); }
void SkeletonController::UseSkill_A_Heal(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::A_Heal, forced, skillID); }
void SkeletonController::UseSkill_A_Earthquake(bool forced, int32_t skillID) { UseSkillOf(EnumSkillType::A_Earthquake, forced, skillID); }

// ---- the stop operations ----

void SkeletonController::StopSkill_StopCharge() {
  // A rig without the skill does nothing. Whether the skill is running is not tested here, and the
  // same goes for the stop operations below.
  if (SkillController* skill = SkillOf(EnumSkillType::Charge)) skill->StopSkill();
}

void SkeletonController::StopSkill_Whirldwind() {
  if (SkillController* skill = SkillOf(EnumSkillType::Whirldwind)) skill->StopSkill();
}

void SkeletonController::StopSkill_ShadowStrike() {
  if (SkillController* skill = SkillOf(EnumSkillType::ShadowStrike)) skill->StopSkill();
}

void SkeletonController::StopSkill_LightStun() {
  if (SkillController* skill = SkillOf(EnumSkillType::LightStun)) skill->StopSkill();
}

void SkeletonController::StopSkill_PreciseBlow() {
  if (SkillController* skill = SkillOf(EnumSkillType::PreciseBlow)) skill->StopSkill();
}

}  // namespace Quenthal
