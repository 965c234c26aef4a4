#pragma once
// Keeps a real-time fight's two simulations in step. Each device runs both
// fighters: its own (the fight's Player, its touch controls) and the
// opponent's (the fight's Enemy, moved only by what the other device sends).
//   - Attack, jump and move buttons arrive as messages 2 to 7 and press the
//     same button on the Enemy; each carries the sender's position, which
//     the Enemy glides to over FullLerpTime.
//   - Hits, effect rolls and dodges are decided on the attacker's device
//     and arrive as records (12, 13, 16): they are applied to the Player,
//     the attacker's health figure included.
//   - Skills and jump-rolls travel as timed inputs (AddInput): at most one
//     local input is on its way at a time.
//   - A dropped opponent is frozen (the pause button lets the player go); a
//     lost own connection kills the Player: the fight ends lost.
//
// Position text: "x;y" of the sender's own fighter; with
// SynchronizationOnMasterSide the master sends "x;y$x;y" (its Player, then
// its Enemy). A reader cuts it at the first "@". Numbers as in DamageText.
//
// One per fight scene, active only in real-time fights; the fight manager
// calls Setup once the fighters stand. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "combat/realtime/DamageText.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/math/Vector3.h"
#include "net/realtime/CharacterGameInput.h"
#include "net/realtime/NetworkValue.h"

namespace Orvandel::Networking {
class IPlayer;
}

namespace Quenthal {

class CharacterBase;

class RealTimeInputController final : public ::Engine::Behaviour {
 public:
  using NetworkValue = ::Orvandel::Networking::NetworkValue;
  using Action = ::Engine::Delegate<void()>;

  ~RealTimeInputController() override;

  ::Engine::Handle<CharacterBase> targetEnemy;
  ::Engine::Handle<CharacterBase> targetPlayer;
  float synchronizationTime = 0;
  ::Engine::Vector3 initialPosition, destinationPosition, diffPosition;
  float timerOnLerp = 0;
  float lastDamageDirection = 1;
  ::Engine::Vector3 initialPositionPlayer, destinationPositionPlayer, diffPositionPlayer;
  float timerOnLerpPlayer = 0;
  Action onButtonAPressed, onButtonAReleased, onButtonBPressed, onButtonLeft, onButtonRight,
      onButtonLeftRighReleased, onButtonSkill1Pressed, onButtonSkill2Pressed, onButtonSkill3Pressed;

  // ---- the process-wide switches ----
  static inline float SynchronizationInterval = 1;
  static inline float FullLerpTime = 0.5f;
  static inline bool SynchronizationOnMasterSide = false;
  static inline bool SynchronizeOnOtherEvents = true;
  // The move buttons keep their held state in their real-time pair.
  static inline bool UseDelayOnMultiplayerInput = false;
  static inline bool UseFixedUpdate = true;
  static inline bool UseSynchronizationFrame = false;
  // A received jump or skill input runs unforced, so the receiving device
  // still tests it (a skill's readiness, for one).
  static inline bool UseDoubleConfirmationOnAction = true;
  // The remote player's fighter counts its skills ready: its own device
  // tested them before it sent the input.
  static inline bool UseByPassSkillCDReadyOnAction = true;
  // A local input is on its way; running the local player's own input
  // marks it clean.
  static inline bool isNetworkingInputDirty = false;

  // Binds the opponent's buttons and listens to the room.
  void Setup(CharacterBase* opponent, CharacterBase* localFighter);
  void UnloadEvents();

  // The position text of this device (master-side form when switched on).
  static std::string GetSynchronizationData();
  static std::string GetAllSynchronizationData();
  static std::string GetMySynchronizationData();
  void sendSynchronizationData();
  // Sends a local fighter's input to the room, unless an earlier one still
  // waits for its echo: then this one is dropped.
  static void AddInput(const CharacterGameInput& input);
  // "_GAME_REAL_TIME_PVP_USE_FPS_MOVEMENT", read on first use and kept.
  static bool UseFpsBasedMovement();
  static void SetUseFpsBasedMovement(bool value) { useFpsBasedMovement = value; }

  void messageRecived(int32_t id, const NetworkValue& param2, const NetworkValue& param3, const NetworkValue& param4);
  void handleSynchronizationData(const std::string& text);
  void handleDamageData(const std::string& text);
  void handleEffectsData(const std::string& text);
  void handleDodgeData();
  void playerDisconnected(const std::shared_ptr<::Orvandel::Networking::IPlayer>& player);
  void myPlayerDisconnected(const std::string& reason);

  // One glide step of dt on each fighter that glides.
  void Glide(float dt);

  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  // The fighter that left stops where it stands; the pause button shows.
  void Freeze(CharacterBase* fighter);
  // This device is out of the fight: its fighter stops, and dies while the
  // fight still runs and the opponent stands.
  void loseOwnConnection(const std::string& reason);
  bool subscribed_ = false;

  static inline std::optional<bool> useFpsBasedMovement;
  static inline ::Engine::RunWide runWide_{SynchronizationInterval,       FullLerpTime,
                                           SynchronizationOnMasterSide,   SynchronizeOnOtherEvents,
                                           UseDelayOnMultiplayerInput,    UseFixedUpdate,
                                           UseSynchronizationFrame,       UseDoubleConfirmationOnAction,
                                           UseByPassSkillCDReadyOnAction, isNetworkingInputDirty,
                                           useFpsBasedMovement};
};

}  // namespace Quenthal
