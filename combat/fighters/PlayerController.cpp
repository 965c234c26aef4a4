/*
 * Builds a fighter of the player's team from a JSON roster record and turns keys, on-screen
 * buttons, remote axes, the stick and network records into calls on the fighter and its rig. The
 * per-frame update reads the keyboard first, then renews a held block, then handles the move
 * buttons, and last lets the computer drive. The front-ends share the run and block flags, so each
 * stops only what its flag says is going on. Start subscribes to the real-time layer and OnDestroy
 * unsubscribes, while inputs from that layer act on the fight manager's two fighters rather than
 * on the object that receives them.
 */
#include "combat/fighters/PlayerController.h"

#include <cmath>

#include <fmt/format.h>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fight/LeftRightButtonsController.h"
#include "combat/fight/ThumbstickController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberParse.h"
#include "net/realtime/Networking.h"
#include "combat/realtime/RealTimeInputController.h"

namespace Quenthal {
namespace {

using Engine::Input;
using Engine::KeyCode;

// The roster shipped with the game, the save's default.
constexpr const char* kDefaultRosterPath = "DefaultJSON/default_json_save_characters";

// The keyboard as this frame's input system reads it (none: nothing pressed),
// found once per frame rather than once per key.
struct Keys {
  // The input system is looked up when a Keys is constructed, so build a new one for each reading
  // and do not keep it across frames.
  const Engine::InputSystem* input = Engine::InputSystem::Current();
  bool Down(KeyCode key) const { return input && input->GetKeyDown(key); }
  bool Held(KeyCode a, KeyCode b) const { return input && (input->GetKey(a) || input->GetKey(b)); }
  bool WentDown(KeyCode a, KeyCode b) const { return input && (input->GetKeyDown(a) || input->GetKeyDown(b)); }
  bool WentUp(KeyCode a, KeyCode b) const { return input && (input->GetKeyUp(a) || input->GetKeyUp(b)); }
};

// An ID may be stored as a number or as text, so 7 and "7" name the same hero. Any other form
// gives no ID.
std::optional<int32_t> RecordID(const Engine::JsonValue& record) {
  const Engine::JsonValue& id = record["ID"];
  if (id.IsNumber()) return id.GetInt();
  if (id.IsString()) return Engine::ParseInt(id.AsString());
  return std::nullopt;
}

// The first record of a roster text whose "ID" is saveID, when it is a JSON
// object.
std::optional<Engine::JsonValue> FindInRoster(std::string_view rosterText, int32_t saveID) {
  Engine::JsonReadResult roster = Engine::JsonReader::Parse(rosterText);
  if (!roster || !roster.value.IsArray()) return std::nullopt;
  for (const Engine::JsonValue& record : roster.value.Items()) {
    // An empty ID compares unequal to every saveID, so records without a usable ID are passed over
    // here instead of ending the search.
    if (!record.IsObject() || RecordID(record) != saveID) continue;
    return record;
  }
  return std::nullopt;
}

// A missing resource reads as an empty array, which still parses: the search then finds nothing
// and InitPlayer reports the missing hero.
std::string DefaultRoster() { return Engine::Resources::LoadText(kDefaultRosterPath).value_or("[]"); }

}  // namespace

// ---- set-up ----

bool PlayerController::InitPlayer(int32_t saveID, bool loadVoices) {
  const std::string defaultRoster = DefaultRoster();
  const std::string saved =
      VARNSaveLoadManager::Instance().GetStringFromCore(std::string(VARNConstants::Quenthal_Save_AllCharacters),
                                                        defaultRoster);
  std::optional<Engine::JsonValue> record = FindInRoster(saved, saveID);
  // A save can be present and still lack this hero, so the default roster is searched as well
  // before giving up.
  if (!record) record = FindInRoster(defaultRoster, saveID);
  if (!record) {
    Engine::Debug::LogError(
        fmt::format("PlayerController.InitPlayer: no hero {} in the roster save or the default roster.", saveID));
    return false;
  }
  // The flags in order: skills loaded, not an enemy, AI set up, not a UI figure, the caller's
  // choice of voices, not a mentor, not predefined. The call is virtual, so a derived class's
  // override of the record overload runs here, as it does for PlayerUIController.
  return InitPlayer(*record, saveID, true, false, true, false, loadVoices, false, false);
}

bool PlayerController::InitPlayer(const Engine::JsonValue& json, int32_t saveID, bool loadSkills, bool isEnemy,
                                  bool useAI, bool isUI, bool loadVoices, bool _isMentor, bool isPredefined) {
  if (!json.IsObject()) {
    Engine::Debug::LogError(fmt::format("PlayerController.InitPlayer: the record of hero {} is not a JSON object.",
                                        saveID));
    return false;
  }
  // The base takes isEnemy before saveID and loadSkills after it, unlike this method's own order.
  // The neighbouring flags are all bool, so a swap would compile without an error.
  BaseInitializeFromSave(json, isEnemy, saveID, loadSkills, isUI, _isMentor, isPredefined);
  if (useAI) InitAIPlayer();
  if (loadVoices) characterAudioController = LoadVoices();
  return true;
}

// ---- life cycle ----

void PlayerController::Start() {
  BaseStart();
  if (LeftRightButtonsController* buttons = LeftRightButtons.Get()) {
    buttons->LeftPressed.Add(Engine::Delegate<void()>::Bind(this, &PlayerController::checkDoubleLeft));
    buttons->RightPressed.Add(Engine::Delegate<void()>::Bind(this, &PlayerController::checkDoubleRight));
  }
  if (GameManager::CurrentGameMode == GameMode::MultiPlayerRealTime) {
    Networking::maxInputDelay = RealTimeMaxInputDelay;
    // The layer gets a factory rather than one shared object: each call returns a new
    // CharacterGameInput.
    Networking::getInputInstance = [] { return std::make_shared<CharacterGameInput>(); };
    Networking::executeInput.Add(Engine::Delegate<void(IPlayer&, NetworkInputData&)>::Bind(
        this, &PlayerController::Networking_executeInput));
  }
}

// The delegate is rebuilt from the same object and method so that it matches the one Start added.
// The event is static and outlives the fighter, so a binding left behind would call into a
// destroyed object.
void PlayerController::OnDestroy() {
  Networking::executeInput.Remove(
      Engine::Delegate<void(IPlayer&, NetworkInputData&)>::Bind(this, &PlayerController::Networking_executeInput));
  CharacterBase::OnDestroy();
}

void PlayerController::Update() {
  BaseUpdate();
  // Without control nothing below runs, so a held block is not renewed, though isButtonBlockHold
  // keeps its value for the frame when control returns.
  if (!IsControlsAvailable()) return;
  // The window's keys drive the team's current hero only.
  const GameManager* fight = GameManager::Instance();
  // With no fight manager the keyboard drives this fighter. This comes before the block check, so
  // a block key pressed now takes effect in the same frame.
  if (!fight || fight->Player.Get() == this) handleKeyboardInput();
  if (isButtonBlockHold) ButtonBlock();
  SkeletonController* rig = Skeleton.Get();
  // The move buttons are template content: a fighter without them walks by
  // the other front-ends only.
  LeftRightButtonsController* buttons = LeftRightButtons.Get();
  // While the rig is being hit the buttons neither start nor end a run; isRunning stays as it is
  // and is looked at again once the hit is over.
  if (buttons && rig && !rig->IsWhileHit) {
    if (buttons->IsDown()) {
      isRunning = true;
      updateMovemenetWithXAxis(buttons->IsLeft ? -1.0f : 1.0f, thumbstickSensitivity);
    } else if (isRunning && !IsWhileDoubleMove) {
      endButtonOrStickRun();
    }
  }
  if (GameManager::SimulateAI) AIUpdatePlayer(fight ? fight->Enemy.Get() : nullptr);
}

// Clearing the stick flag here keeps handleStopThumbstickManipulation from stopping the same walk
// a second time.
void PlayerController::endButtonOrStickRun() {
  isWhileThumbstickManipulation = false;
  StopRunningFromInput();
}

// ---- the fight's controls ----

void PlayerController::handleButtonA() {
  if (!GameManager::SimulateAI) ButtonA();
}
void PlayerController::handleButtonB() {
  if (!GameManager::SimulateAI) ButtonJump();
}
void PlayerController::handleButtonSkill1() {
  if (!GameManager::SimulateAI) ButtonSkill01();
}
void PlayerController::handleButtonSkill2() {
  if (!GameManager::SimulateAI) ButtonSkill02();
}
void PlayerController::handleButtonSkill3() {
  if (!GameManager::SimulateAI) ButtonSkill03();
}
// Only the flag is set here; Update turns it into a ButtonBlock call on each frame with control
// until the release clears it.
void PlayerController::handleButtonC() { isButtonBlockHold = true; }
void PlayerController::handleButtonCRelease() {
  isButtonBlockHold = false;
  ReleaseButtonBlock();
}

// ---- input front-ends ----

void PlayerController::handleKeyboardInput() {
  const Keys keys;
  SkeletonController* rig = Skeleton.Get();
  // When moving is not allowed the whole walk part is skipped, including the stop. If the key is
  // let go meanwhile, isKeyboardManipulation stays true and StopRunning follows on the first frame
  // that allows moving again.
  if (rig && GameUtils::ConditionsTo_MoveReached(*rig)) {
    if (keys.Held(KeyCode::LeftArrow, KeyCode::A)) {
      updateMovemenetWithXAxis(-1, -1);
      isKeyboardManipulation = true;
    } else if (keys.Held(KeyCode::RightArrow, KeyCode::D)) {
      updateMovemenetWithXAxis(1, -1);
      isKeyboardManipulation = true;
    } else if (isKeyboardManipulation) {
      isKeyboardManipulation = false;
      rig->StopRunning();
    }
  }
  if (keys.Down(KeyCode::LeftShift)) handleButtonSkill1();
  if (keys.Down(KeyCode::LeftControl)) handleButtonSkill2();
  if (keys.WentDown(KeyCode::UpArrow, KeyCode::W) || keys.Down(KeyCode::Space))
    if (rig) rig->Jump();
  if (keys.WentDown(KeyCode::J, KeyCode::X)) handleButtonA();
  if (keys.WentUp(KeyCode::J, KeyCode::X)) ButtonARelease();
  // Held is tested first, so the block ends only when both keys are up: letting go of K while C is
  // still down keeps blocking, and the later release of C ends it.
  if (keys.Held(KeyCode::K, KeyCode::C))
    handleButtonC();
  else if (keys.WentUp(KeyCode::K, KeyCode::C))
    handleButtonCRelease();
}

void PlayerController::handleAppleTVInput() {
  const VARNPopupManager* popups = VARNPopupManager::Instance();
  if (popups && popups->IsPaused) return;
  const float vertical = Input::GetAxisRaw("Vertical");
  const float horizontal = Input::GetAxisRaw("Horizontal");
  // The axis is negated, so a vertical reading of -1 walks right and +1 walks left. The 0.2
  // matches the limit below which the next line ends the run.
  if (updateMovemenetWithXAxis(-vertical, 0.2f)) isRunning = true;
  if (std::fabs(vertical) < 0.2f && isRunning) endButtonOrStickRun();
  // The flag makes one push one jump. It is cleared only at 0 or below, so 0.8, then 0.3, then 0.8
  // again jumps once, while 0.8, 0, 0.8 jumps twice.
  if (horizontal >= 0.7f && !isAppleTVJumpPefrormed) {
    isAppleTVJumpPefrormed = true;
    handleButtonB();
  } else if (horizontal <= 0) {
    isAppleTVJumpPefrormed = false;
  }
  if (Input::GetButtonDown("TVOS_ClickTouchArea")) handleButtonSkill1();
  if (horizontal <= -1) handleButtonSkill2();
  if (Input::GetButtonDown("TVOS_PlayPause")) handleButtonA();
  if (Input::GetButtonUp("TVOS_PlayPause")) ButtonARelease();
}

void PlayerController::handleThumbstickManipulation() {
  handleThumbstickManipulationLeftRight();
  handleStopThumbstickManipulation();
}

void PlayerController::handleThumbstickManipulationLeftRight() {
  const SkeletonController* rig = Skeleton.Get();
  const ThumbstickController* stick = Thumbstick.Get();
  // When moving is not allowed, xAxis keeps its last reading instead of going to 0.
  if (!rig || !stick || !GameUtils::ConditionsTo_MoveReached(*rig)) return;
  xAxis = stick->Value.X;
  updateMovemenetWithXAxis(xAxis, thumbstickSensitivity);
}

void PlayerController::handleStopThumbstickManipulation() {
  const ThumbstickController* stick = Thumbstick.Get();
  // An idle stick alone is not enough: without the flag, a stick at rest would end, on each call,
  // a run started by other controls.
  if (stick && stick->IsIdle() && isWhileThumbstickManipulation) endButtonOrStickRun();
}

void PlayerController::handleThumbstickManipulationUpDown() {
  const ThumbstickController* stick = Thumbstick.Get();
  if (stick && stick->Value.Y > 0.5f)
    if (SkeletonController* rig = Skeleton.Get()) rig->Jump();
}

// ---- auto battle ----

void PlayerController::UpdateAutoBattleStatus() {
  // These returns pause the count and do not reset it: 1.5 s without input, a held button, then
  // another 0.5 s reaches the 2 s limit.
  if (GameManager::SimulateAI || isButtonAttackHold) return;
  const LeftRightButtonsController* buttons = LeftRightButtons.Get();
  if (buttons && buttons->IsDown()) return;
  timerToStartAutobattle += Engine::Time::DeltaTime();
  if (timerToStartAutobattle >= timeToStartAutobattle)
    if (GameManager* fight = GameManager::Instance()) fight->TurnOnAutoBattle();
}

// Without this reset the timer would still be at its limit, and the next idle step would turn auto
// battle on again.
void PlayerController::AutoBattleTurnedOff() { timerToStartAutobattle = 0; }

// ---- show-force pose ----

void PlayerController::PlayShowForceAnimation(bool playNormalIdleAndThenIdleLobby) {
  SkeletonController* rig = Skeleton.Get();
  // A second request during the pose is dropped, so there is one callback chain at a time; the
  // flag is cleared when the pose ends.
  if (isShowForceAnimation || !rig) return;
  rig->randomStartAnimation = false;
  isShowForceAnimation = true;
  // The callbacks run later, when the fighter may be gone, so they hold a handle and look up both
  // fighter and rig again instead of keeping pointers.
  Engine::Handle<PlayerController> self(this);
  // The rig's victory pose speaks its own SHOW_FORCE line.
  rig->PlayRandomShowForceAnimation([self, playNormalIdleAndThenIdleLobby] {
    PlayerController* me = self.Get();
    if (!me) return;
    me->isShowForceAnimation = false;
    SkeletonController* r = me->Skeleton.Get();
    if (!r) return;
    if (!playNormalIdleAndThenIdleLobby) {
      r->Idle();
      return;
    }
    r->SetAnimation(r->DefaultSkeletonAnimation, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer,
                    false, 1, 0.5f);
    // The lobby idle follows 0.2 s after the default one and stops all layers, where the step
    // before stops only its own. The pose flag is already clear by then, so a new pose can start
    // within that gap.
    VARNUtils::WaitForSecondsGlobal(me, 0.2f, VARNUtils::Action([self] {
                                      if (PlayerController* p = self.Get())
                                        if (SkeletonController* lobby = p->Skeleton.Get())
                                          lobby->SetAnimation(EnumSkeletonAnimation::Idle_LobbyBase, false, false,
                                                              false, 0, 1, true, Engine::PlayMode::StopAll, false, 1,
                                                              0.5f);
                                    }));
  });
}

// ---- real time ----

CharacterGameInput PlayerController::GetInputInstance() { return {}; }

void PlayerController::Networking_executeInput(IPlayer& player, NetworkInputData& data) {
  const auto* fighterInput = dynamic_cast<const CharacterGameInput*>(&data);
  if (!fighterInput) return;
  const CharacterGameInput& input = *fighterInput;
  // Inputs of both sides arrive here. The sender's ID picks the fighter: ours drives the fight's
  // Player, any other drives its Enemy.
  const bool local = player.actorID() == Networking::myID();
  // Cleared before the rig is checked, so a local input resets the flag even when there is no
  // fighter to act on it.
  if (local) RealTimeInputController::isNetworkingInputDirty = false;
  const GameManager* fight = GameManager::Instance();
  CharacterBase* fighter = fight ? (local ? fight->Player.Get() : fight->Enemy.Get()) : nullptr;
  SkeletonController* rig = fighter ? fighter->Skeleton.Get() : nullptr;
  if (!rig) return;
  const bool doubleCheck = RealTimeInputController::UseDoubleConfirmationOnAction;
  switch (input.flags) {
    case CharacterInputFlags::Jump:
      rig->Jump(true, false, doubleCheck);
      break;
    case CharacterInputFlags::JumpRollL:
    case CharacterInputFlags::JumpRollR:
      // The direction is set on the rig before the jump call: -1 for JumpRollL, 1 for JumpRollR.
      rig->forcedJumpBlinkDirection = input.flags == CharacterInputFlags::JumpRollL ? -1 : 1;
      rig->Jump(true, true, doubleCheck);
      break;
    case CharacterInputFlags::Skill1:
      rig->UseSkill1(true, doubleCheck);
      break;
    case CharacterInputFlags::Skill2:
      rig->UseSkill2(true, doubleCheck);
      break;
    case CharacterInputFlags::Skill3:
      rig->UseSkill3(true, doubleCheck);
      break;
    default:
      // The attack travels as its own messages; none and several flags at
      // once are not an action.
      break;
  }
}

}  // namespace Quenthal
