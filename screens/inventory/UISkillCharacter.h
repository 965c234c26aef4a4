#pragma once
// A hero's column frame on the skills screen's heroes tab: coloured by its
// two special-attack tiles (Selected while either is selected, Unlocked when
// both are unlocked, else Locked). A state is painted only when it changes,
// so an unlocked column keeps its template colours until then. Main thread.

#include <cstdint>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkills.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class Sprite;
}

namespace Quenthal {

class UISkillController;

class UISkillCharacter final : public ::Engine::Behaviour {
 public:
  enum class CharacterSkillState : int32_t { Unlocked = 0, Locked = 1, Selected = 2 };

  CharacterSkillState currentCharacterSkillState = CharacterSkillState::Unlocked;
  ::Engine::Handle<::Engine::Sprite> spriteFrame;
  ::Engine::Handle<::Engine::Sprite> spriteInside;
  ::Engine::Handle<::Engine::Sprite> spriteAvatar;
  ::Engine::Handle<UISkillController> skill1;
  ::Engine::Handle<UISkillController> skill2;
  ::Engine::Color colorFrameUnlocked = ::Engine::Color::FromBytes(130, 197, 253, 255);
  ::Engine::Color colorInsideUnlocked = ::Engine::Color::FromBytes(25, 31, 67, 255);
  ::Engine::Color colorFrameLocked = ::Engine::Color::FromBytes(35, 51, 69, 255);
  ::Engine::Color colorInsideLocked = ::Engine::Color::FromBytes(7, 9, 18, 255);
  ::Engine::Color colorAvatarLocked = ::Engine::Color::FromBytes(83, 83, 83, 255);
  ::Engine::Color colorFrameSelected = ::Engine::Color::FromBytes(153, 253, 70, 255);

  // A hero's first and second special attack (the warrior's for a value
  // past the last hero).
  static EnumSkills FirstSpecialAttack(EnumClass hero);
  static EnumSkills SecondSpecialAttack(EnumClass hero);

  void SetCharacterState();
  void SetStateToSelected();
  void SetStateToLocked();
  void SetStateToUnlocked();

 private:
  void Paint(::Engine::Color frame, ::Engine::Color inside, ::Engine::Color avatar);
};

}  // namespace Quenthal
