/*
 * Maps heroes to their two special attacks and paints a hero's column from the state of its two
 * tiles. SetCharacterState reads both tiles and picks one of three looks; each look compares
 * itself with the stored state first, so repeated calls with unchanged tiles repaint nothing. It
 * must run after a tile has written its new lock or selection, because it reads both straight from
 * the tiles.
 */
#include "screens/inventory/UISkillCharacter.h"

#include "engine/ui/Sprite.h"
#include "screens/inventory/UISkillController.h"

namespace Quenthal {

EnumSkills UISkillCharacter::FirstSpecialAttack(EnumClass hero) {
  switch (hero) {
    case EnumClass::WeaponShield: return EnumSkills::SpecialAttack1Warrior;
    case EnumClass::Archer: return EnumSkills::SpecialAttack1Archer;
    case EnumClass::Mage: return EnumSkills::SpecialAttack1Mage;
    case EnumClass::Assassin: return EnumSkills::SpecialAttack1Assassin;
    case EnumClass::Reaper: return EnumSkills::SpecialAttack1Reaper;
    case EnumClass::Spearman: return EnumSkills::SpecialAttack1Spearman;
    case EnumClass::Paladin: return EnumSkills::SpecialAttack1Paladin;
    case EnumClass::Shinobi: return EnumSkills::SpecialAttack1Shinobi;
    default: return EnumSkills::SpecialAttack1Warrior;
  }
}

EnumSkills UISkillCharacter::SecondSpecialAttack(EnumClass hero) {
  switch (hero) {
    case EnumClass::WeaponShield: return EnumSkills::SpecialAttack2Warrior;
    case EnumClass::Archer: return EnumSkills::SpecialAttack2Archer;
    case EnumClass::Mage: return EnumSkills::SpecialAttack2Mage;
    case EnumClass::Assassin: return EnumSkills::SpecialAttack2Assassin;
    case EnumClass::Reaper: return EnumSkills::SpecialAttack2Reaper;
    case EnumClass::Spearman: return EnumSkills::SpecialAttack2Spearman;
    case EnumClass::Paladin: return EnumSkills::SpecialAttack2Paladin;
    case EnumClass::Shinobi: return EnumSkills::SpecialAttack2Shinobi;
    default: return EnumSkills::SpecialAttack2Warrior;
  }
}

// Selection is tested first and wins over a lock: one tile selected and the other locked gives
// Selected. One unlocked and one locked gives Locked, and a column with no tiles at all counts as
// Unlocked.
void UISkillCharacter::SetCharacterState() {
  const UISkillController* first = skill1.Get();
  const UISkillController* second = skill2.Get();
  const auto selected = [](const UISkillController* tile) { return tile && tile->isSelected; };
  // A column built with one tile judges by that one.
  const auto unlocked = [](const UISkillController* tile) {
    return !tile || tile->currentSkillState == UISkillController::EnumSkillState::Unlocked;
  };
  if (selected(first) || selected(second))
    SetStateToSelected();
  else if (unlocked(first) && unlocked(second))
    SetStateToUnlocked();
  else
    SetStateToLocked();
}

void UISkillCharacter::SetStateToSelected() {
  // The stored state stands for what is on screen, so it must change together with the painting; a
  // state written from elsewhere would make this test skip the paint.
  if (currentCharacterSkillState == CharacterSkillState::Selected) return;
  currentCharacterSkillState = CharacterSkillState::Selected;
  Paint(colorFrameSelected, colorInsideUnlocked, ::Engine::Color::white());
}

void UISkillCharacter::SetStateToLocked() {
  if (currentCharacterSkillState == CharacterSkillState::Locked) return;
  currentCharacterSkillState = CharacterSkillState::Locked;
  Paint(colorFrameLocked, colorInsideLocked, colorAvatarLocked);
}

void UISkillCharacter::SetStateToUnlocked() {
  if (currentCharacterSkillState == CharacterSkillState::Unlocked) return;
  currentCharacterSkillState = CharacterSkillState::Unlocked;
  // Only the frame differs from the selected look. Inside and avatar are written all the same,
  // because a locked column has darkened both.
  Paint(colorFrameUnlocked, colorInsideUnlocked, ::Engine::Color::white());
}

void UISkillCharacter::Paint(::Engine::Color frame, ::Engine::Color inside, ::Engine::Color avatar) {
  if (spriteFrame) spriteFrame->SetColor(frame);
  if (spriteInside) spriteInside->SetColor(inside);
  if (spriteAvatar) spriteAvatar->SetColor(avatar);
}

}  // namespace Quenthal
