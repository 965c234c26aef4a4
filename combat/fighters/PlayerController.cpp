#include "combat/fighters/PlayerController.h"

#include "engine/input/Input.h"

namespace Quenthal {
namespace {

using Engine::Input;
using Engine::KeyCode;

bool Held(KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b); }
bool WentDown(KeyCode a, KeyCode b) { return Input::GetKeyDown(a) || Input::GetKeyDown(b); }
bool WentUp(KeyCode a, KeyCode b) { return Input::GetKeyUp(a) || Input::GetKeyUp(b); }

}  // namespace

void PlayerController::Start() { BaseStart(); }

void PlayerController::Update() {
  ReadKeyboard();
  BaseUpdate();
}

void PlayerController::ReadKeyboard() {
  const bool left = Held(KeyCode::LeftArrow, KeyCode::A);
  const bool right = Held(KeyCode::RightArrow, KeyCode::D);
  // Both held cancel out, as on a stick.
  if (left != right) updateMovemenetWithXAxis(left ? -1.0f : 1.0f, -1);
  if (WentDown(KeyCode::UpArrow, KeyCode::W) || Input::GetKeyDown(KeyCode::Space)) ButtonJump();
  if (WentDown(KeyCode::J, KeyCode::X)) ButtonA();
  if (WentUp(KeyCode::J, KeyCode::X)) ButtonARelease();
  if (Held(KeyCode::K, KeyCode::C))
    ButtonBlock();
  else if (WentUp(KeyCode::K, KeyCode::C))
    ReleaseButtonBlock();
}

}  // namespace Quenthal
