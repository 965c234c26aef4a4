/*
 * Shows the two special attacks of the hero class previewed in the carousel, each with an icon and
 * a tooltip. SetSkills looks up the class's row and fills both icons and both descriptions from
 * it; it has to be called again when the previewed class changes, as nothing here watches for
 * that. A tap on a skill button opens its tooltip, and the tooltip's own Update closes it on the
 * next press. The flag tooltipActive links the two: it is set by Show and cleared only when a hide
 * has run to its end.
 */
#include "screens/heroes/UICharactersSelectionSkills.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/heroes/UICharactersSelector.h"

namespace Quenthal {

// ---- Tooltip -------------------------------------------------------------------

std::string UICharactersSelectionSkillTooltip::ShowSequenceId() const {
  // The instance id keeps the two tooltips of a panel from stopping each other's tweens.
  return "ShowSkillTooltip" + std::to_string(GetGameObject()->GetInstanceID());
}

std::string UICharactersSelectionSkillTooltip::HideSequenceId() const {
  return "HideSkillTooltip" + std::to_string(GetGameObject()->GetInstanceID());
}

TooltipBubble UICharactersSelectionSkillTooltip::Bubble() const {
  // The order must follow TooltipBubble's fields: container, frame, inside, arrow, description.
  // Frame and inside have the same type there, so swapping them would still compile.
  return {containerTooltipSkill, spriteBackgroundFrame, spriteBackgroundInside, spriteArrow, labelTooltipSkillDesc};
}

void UICharactersSelectionSkillTooltip::Prepare() { Bubble().Prepare(); }

void UICharactersSelectionSkillTooltip::Show() {
  // The flag stays set while the bubble fades out, so a show asked for during those 0.25 s is
  // ignored.
  if (tooltipActive) return;
  tooltipActive = true;
  Bubble().Show(ShowSequenceId(), HideSequenceId(), GetGameObject());
}

void UICharactersSelectionSkillTooltip::Hide() {
  ::Engine::Handle<UICharactersSelectionSkillTooltip> self(this);
  // The callback holds a handle and not `this`, since the tooltip may be destroyed before the
  // tween ends.
  Bubble().Hide(ShowSequenceId(), HideSequenceId(), GetGameObject(), [self] {
    if (UICharactersSelectionSkillTooltip* tooltip = self.Get()) tooltip->tooltipActive = false;
  });
}

void UICharactersSelectionSkillTooltip::SetDescription(const std::string& key) {
  // Takes a key such as those in Table's description columns, not finished text.
  if (auto* label = labelTooltipSkillDesc.Get()) label->SetText(key);
}

void UICharactersSelectionSkillTooltip::Update() {
  // A press anywhere closes the tooltip, the bubble itself included. A second press during the
  // fade-out starts the hide anew: pressed 0.1 s into it, the flag clears 0.25 s after that second
  // press.
  if (tooltipActive && ::Engine::Input::PrimaryPointerWentDown()) Hide();
}

// ---- Skills panel --------------------------------------------------------------

const std::array<UICharactersSelectionSkills::ClassSkills, 8>& UICharactersSelectionSkills::Table() {
  static const std::array<ClassSkills, 8> table{{
      {EnumClass::WeaponShield, "skillIconSpecialAttackWarrior1", "skillIconSpecialAttackWarrior2",
       "ID_SKILL_specialAttack1WarriorDesc", "ID_SKILL_specialAttack2WarriorDesc"},
      {EnumClass::Spearman, "skillIconSpecialAttackSpearman1", "skillIconSpecialAttackSpearman2",
       "ID_SKILL_specialAttack1SpearmanDesc", "ID_SKILL_specialAttack2SpearmanDesc"},
      {EnumClass::Reaper, "skillIconSpecialAttackReaper1", "skillIconSpecialAttackReaper2",
       "ID_SKILL_specialAttack1ReaperDesc", "ID_SKILL_specialAttack2ReaperDesc"},
      {EnumClass::Assassin, "skillIconSpecialAttackAssassin1", "skillIconSpecialAttackAssassin2",
       "ID_SKILL_specialAttack1AssassinDesc", "ID_SKILL_specialAttack2AssassinDesc"},
      {EnumClass::Archer, "skillIconSpecialAttackArcher1", "skillIconSpecialAttackArcher2",
       "ID_SKILL_specialAttack1ArcherDesc", "ID_SKILL_specialAttack2ArcherDesc"},
      {EnumClass::Mage, "skillIconSpecialAttackMage1", "skillIconSpecialAttackMage2",
       "ID_SKILL_specialAttack1MageDesc", "ID_SKILL_specialAttack2MageDesc"},
      {EnumClass::Paladin, "skillIconSpecialAttackPaladin1", "skillIconSpecialAttackPaladin2",
       "ID_SKILL_specialAttack1PaladinDesc", "ID_SKILL_specialAttack2PaladinDesc"},
      {EnumClass::Shinobi, "skillIconSpecialAttackShinobi1", "skillIconSpecialAttackShinobi2",
       "ID_SKILL_specialAttack1ShinobiDesc", "ID_SKILL_specialAttack2ShinobiDesc"},
  }};
  // Stops the build when the number of classes and the table's size differ. Only the size is
  // checked, so a new class still needs its own row, with the heroClass that Find compares.
  static_assert(std::tuple_size_v<std::decay_t<decltype(table)>> == static_cast<size_t>(EnumClass::Count),
                "one skills row per hero class");
  return table;
}

const UICharactersSelectionSkills::ClassSkills* UICharactersSelectionSkills::Find(EnumClass heroClass) {
  for (const ClassSkills& row : Table())
    if (row.heroClass == heroClass) return &row;
  // Reached for a value without a row, such as Count; callers must test for null.
  return nullptr;
}

void UICharactersSelectionSkills::SetSkills() {
  const UICharactersSelector* carousel = charactersSelector.Get();
  const ClassSkills* row = carousel ? Find(carousel->currentlyPreviewedClass) : nullptr;
  // Without a carousel or a matching row, the icons and descriptions all keep their former values,
  // so they still belong to one class.
  if (!row) return;
  if (auto* sprite = spriteSkill1.Get()) sprite->SetSprite(row->icon1);
  if (auto* sprite = spriteSkill2.Get()) sprite->SetSprite(row->icon2);
  if (auto* tooltip = skillTooltip1.Get()) tooltip->SetDescription(row->description1);
  if (auto* tooltip = skillTooltip2.Get()) tooltip->SetDescription(row->description2);
}

void UICharactersSelectionSkills::ShowSkillTooltip1() {
  if (auto* tooltip = skillTooltip1.Get()) tooltip->Show();
}

void UICharactersSelectionSkills::ShowSkillTooltip2() {
  if (auto* tooltip = skillTooltip2.Get()) tooltip->Show();
}

void UICharactersSelectionSkills::OnEnable() {
  if (auto* b = buttonSkill1.Get())
    b->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &UICharactersSelectionSkills::ShowSkillTooltip1));
  if (auto* b = buttonSkill2.Get())
    b->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &UICharactersSelectionSkills::ShowSkillTooltip2));
}

void UICharactersSelectionSkills::OnDisable() {
  // Each Remove mirrors an Add in OnEnable; a button bound there and not released here would gain
  // a second binding at the next enable.
  if (auto* b = buttonSkill1.Get())
    b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UICharactersSelectionSkills::ShowSkillTooltip1));
  if (auto* b = buttonSkill2.Get())
    b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UICharactersSelectionSkills::ShowSkillTooltip2));
}

}  // namespace Quenthal
