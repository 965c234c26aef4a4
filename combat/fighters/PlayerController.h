#pragma once
// The player's fighter of a fight: starts as every fighter does and, each
// frame, turns the keyboard into the fighter's input before the fighter's
// base update.
//
// Keys: Left arrow or A walks left, Right arrow or D walks right; Up arrow,
// W or Space jumps; J or X presses the attack button (released with it);
// K or C held blocks, released lets the block go.
//
// Debt: the least driver. The touch buttons, the thumbstick, auto battle and
// the hero's own AI come with the player's controller proper.
// Main thread.

#include "combat/fighters/CharacterBase.h"

namespace Quenthal {

class PlayerController : public CharacterBase {
 protected:
  void Start() override;
  void Update() override;

 private:
  void ReadKeyboard();
};

}  // namespace Quenthal
