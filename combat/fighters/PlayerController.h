#pragma once
// A fighter of the player's team. It is built from the roster save (or a
// given record) and, each frame, after the fighter's own update, renews a
// held block, walks with the on-screen left/right buttons and, while auto
// battle is on, lets the computer drive it. In a real-time fight it runs the
// inputs the real-time layer hands it.
//
// Input front-ends (each one step of a frame's reading; the per-frame update
// calls the keyboard's for the team's current hero while it has control, the
// scene's wiring may call the others):
//   keyboard: Left arrow or A walks left, Right arrow or D right (left wins
//     when both are held); Up arrow, W or Space jumps; Left Shift is skill
//     1, Left Control skill 2; J or X presses the attack button (released
//     with it); K or C held blocks, released lets the block go.
//   TV remote: the "Vertical" axis walks, "Horizontal" jumps (at 0.7) or
//     uses skill 2 (at -1), "TVOS_ClickTouchArea" is skill 1 and
//     "TVOS_PlayPause" the attack button.
//   thumbstick: its x walks, its y above 0.5 jumps.
// Main thread.

#include <string>

#include "combat/fighters/CharacterBase.h"
#include "engine/core/Handle.h"
#include "engine/json/JsonValue.h"
#include "net/realtime/CharacterGameInput.h"

namespace Orvandel::Networking {
class IPlayer;
}

namespace Quenthal {

class LeftRightButtonsController;
class ThumbstickController;

class PlayerController : public CharacterBase {
 public:
  bool isButtonBlockHold = false;
  float xAxis = 0;
  // The fight's on-screen move buttons; the update skips them when absent.
  Engine::Handle<LeftRightButtonsController> LeftRightButtons;
  bool isShowForceAnimation = false;
  Engine::Handle<Engine::GameObject> YouIndicator;
  float doubleMoveThreshold = 0.35f;
  float lastTimePressedLeft = 0;
  float lastTimePressedRight = 0;
  float timerToStartAutobattle = 0;
  static constexpr float timeToStartAutobattle = 2.0f;
  float maxH = 0;
  bool isKeyboardManipulation = false;
  std::string currentButton;
  bool isAppleTVJumpPefrormed = false;
  // The fight's virtual joystick, read by the thumbstick front-end.
  Engine::Handle<ThumbstickController> Thumbstick;

  // Maximum delay of an input in a real-time fight, in seconds.
  static constexpr float RealTimeMaxInputDelay = 0.2f;

  // From the roster save "Quenthal_Save_AllCharacters", else the default
  // roster: the record whose "ID" is saveID. False (logged, the fighter
  // left as it was) when neither holds that id.
  virtual bool InitPlayer(int32_t saveID, bool loadVoices);
  // From a record; false (logged, nothing changed) when it is not a JSON
  // object.
  virtual bool InitPlayer(const Engine::JsonValue& json, int32_t saveID, bool loadSkills, bool isEnemy, bool useAI,
                          bool isUI, bool loadVoices, bool _isMentor, bool isPredefined);

  // The fight's controls; attack, jump and skills do nothing in auto battle.
  void handleButtonA();
  void handleButtonB();
  void handleButtonSkill1();
  void handleButtonSkill2();
  void handleButtonSkill3();
  void handleButtonC();
  void handleButtonCRelease();

  void handleKeyboardInput();
  void handleAppleTVInput();
  void handleThumbstickManipulation();
  void handleThumbstickManipulationLeftRight();
  void handleStopThumbstickManipulation();
  void handleThumbstickManipulationUpDown();

  // One step of the idle timer that turns auto battle on after 2 s without
  // the attack or a move button held.
  void UpdateAutoBattleStatus();
  void AutoBattleTurnedOff() override;

  void PlayShowForceAnimation(bool playNormalIdleAndThenIdleLobby);
  void PlayShowForceAnimationInLobby() { PlayShowForceAnimation(true); }
  void ResertShowForceParameter() { isShowForceAnimation = false; }

  static CharacterGameInput GetInputInstance();
  // Runs one input of the real-time layer: a jump, a jump-roll or a skill;
  // any other value (the attack, none, several flags at once) does nothing.
  void Networking_executeInput(::Orvandel::Networking::IPlayer& player,
                               ::Orvandel::Networking::NetworkInputData& input);

  void checkDoubleLeft() {}
  void checkDoubleRight() {}
  void handleDoubleLeft() {}
  void handleDoubleRight() {}

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Stops the walk the move buttons or the stick started.
  void endButtonOrStickRun();
};

}  // namespace Quenthal
