/*
 * Turns one followed touch into a held left or right side and announces each change of side. A
 * press picks the touch, Update then reads its position again every frame, and the release clears
 * the state. Update and the release both reach the held pair through LeftFlag and RightFlag, so
 * neither has to know whether input is delayed. Events and messages go out after both flags are
 * written, so a listener already sees the new side.
 */
#include "combat/fight/LeftRightButtonsController.h"

#include <algorithm>

#include "combat/fight/FollowedTouch.h"
#include "combat/fight/GameManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIItem.h"
#include "net/realtime/GameMessages.h"
#include "net/realtime/Networking.h"
#include "combat/realtime/RealTimeInputController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Press = Engine::Delegate<void()>;

bool InRealTimeFight() { return GameManager::CurrentGameMode == GameMode::MultiPlayerRealTime; }

void TellOpponent(int32_t message) {
  if (InRealTimeFight())
    Networking::SendMessage(NetworkTargets::Others, message, RealTimeInputController::GetSynchronizationData());
}

void SetScale(const Engine::Handle<Engine::GameObject>& image, float scale) {
  if (Engine::GameObject* object = image.Get()) object->GetTransform()->SetLocalScale({scale, scale, scale});
}

}  // namespace

bool LeftRightButtonsController::IsDown() const { return !GameManager::SimulateAI && isDown; }

bool& LeftRightButtonsController::LeftFlag() {
  return InRealTimeFight() && RealTimeInputController::UseDelayOnMultiplayerInput ? isLeft_MultiplayerHelper
                                                                                   : IsLeft;
}

bool& LeftRightButtonsController::RightFlag() {
  return InRealTimeFight() && RealTimeInputController::UseDelayOnMultiplayerInput ? isRight_MultiplayerHelper
                                                                                   : IsRight;
}

void LeftRightButtonsController::Start() {
  SharedManager* state = SharedManager::Instance();
  // Without a shared state the width counts as 0, which the clamp below raises to the factor 0.8:
  // the dividing line is then x + 60 and the end x + 200. A width of 960 gives about 0.9, so
  // roughly x + 67.5 and x + 225.
  const float screenWidth = state ? state->ScreenWidth() : 0;
  // Narrow screens bring the dividing line nearer, but never below 0.8.
  const float c = std::clamp(screenWidth / ReferenceScreenWidth, 0.8f, 1.0f);
  const float x = GetTransform()->Position().x;
  centerPositionX = x + CenterOffset * c;
  endPositionX = x + EndOffset * c;
}

void LeftRightButtonsController::OnEnable() {
  if (Engine::UIItem* area = button.Get()) {
    area->OnDown.Add(Press::Bind(this, &LeftRightButtonsController::downButtons));
    area->OnRelease.Add(Press::Bind(this, &LeftRightButtonsController::releaseButtons));
  }
}

void LeftRightButtonsController::OnDisable() {
  if (Engine::UIItem* area = button.Get()) {
    area->OnDown.Remove(Press::Bind(this, &LeftRightButtonsController::downButtons));
    area->OnRelease.Remove(Press::Bind(this, &LeftRightButtonsController::releaseButtons));
  }
}

void LeftRightButtonsController::downButtons() {
  if (GameManager::SimulateAI) return;
  // Set before the touch is looked for, so IsDown reports the press even when no new touch lies at
  // or left of endPositionX.
  isDown = true;
  const Engine::Camera* camera = Camera.Get();
  if (!camera) return;
  const float end = endPositionX;
  const auto began = FollowedTouch::FirstBegan([camera, end](const Engine::Touch& touch) {
    return FollowedTouch::ToWorld(*camera, touch.position).x <= end;
  });
  if (!began) return;
  currentTouchIndex = *began;
  fingerID = Engine::Input::GetTouch(*began).fingerId;
}

void LeftRightButtonsController::Update() {
  if (!isDown) return;
  const Engine::Camera* camera = Camera.Get();
  const auto screen = FollowedTouch::PointerPosition(currentTouchIndex, fingerID);
  if (!camera || !screen) return;
  const float x = FollowedTouch::ToWorld(*camera, *screen).x;

  bool& left = LeftFlag();
  bool& right = RightFlag();
  // The old values must be saved before the flags are overwritten, as the comparisons below rest
  // on them. A finger sliding from left to right shrinks the left image, grows the right one and
  // sends the move-right message, with no release message between.
  isLeftPrevious = left;
  isRightPrevious = right;
  // An x equal to centerPositionX counts as right.
  left = x < centerPositionX;
  right = !left;

  if (isLeftPrevious && !left) SetScale(LeftButton, 1);
  if (!isLeftPrevious && left) {
    SetScale(LeftButton, PressedScale);
    LeftPressed.Raise();
    TellOpponent(GameMessages::MoveLeftMessage);
  }
  if (isRightPrevious && !right) SetScale(RightButton, 1);
  if (!isRightPrevious && right) {
    SetScale(RightButton, PressedScale);
    RightPressed.Raise();
    TellOpponent(GameMessages::MoveRightMessage);
  }
}

void LeftRightButtonsController::releaseButtons() {
  currentTouchIndex = -1;
  isDown = false;
  // The previous flags need no reset here: Update copies the cleared flags into them before
  // comparing, so pressing the same side again counts as a new press.
  LeftFlag() = false;
  RightFlag() = false;
  SetScale(LeftButton, 1);
  SetScale(RightButton, 1);
  TellOpponent(GameMessages::MoveReleasedMessage);
}

}  // namespace Quenthal
