#include "screens/heroes/UICharactersSelectionSkills.h"

#include "app/widgets/SpriteTweens.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/heroes/UICharactersSelector.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using Label = ::Orvandel::Localization::TextMeshOutline;

::Engine::Tween Fade(::Engine::Sprite* sprite, float alpha, float seconds) {
  return SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(sprite), alpha, seconds).SetEase(Ease::InOutSine);
}

::Engine::Tween Fade(Label* label, float alpha, float seconds) {
  return LabelAlphaTween(::Engine::Handle<Label>(label), alpha, seconds).SetEase(Ease::InOutSine);
}

}  // namespace

// ---- Tooltip -------------------------------------------------------------------

std::string UICharactersSelectionSkillTooltip::ShowSequenceId() const {
  return "ShowSkillTooltip" + std::to_string(GetGameObject()->GetInstanceID());
}

std::string UICharactersSelectionSkillTooltip::HideSequenceId() const {
  return "HideSkillTooltip" + std::to_string(GetGameObject()->GetInstanceID());
}

void UICharactersSelectionSkillTooltip::Prepare() {
  if (::Engine::Transform* container = containerTooltipSkill.Get()) {
    container->SetLocalScale({0, 0, 0});
    container->GetGameObject()->SetActive(false);
  }
  if (auto* s = spriteBackgroundFrame.Get()) s->SetAlpha(0);
  if (auto* s = spriteBackgroundInside.Get()) s->SetAlpha(0);
  if (auto* s = spriteArrow.Get()) s->SetAlpha(0);
  if (auto* l = labelTooltipSkillDesc.Get()) l->SetAlpha(0);
}

void UICharactersSelectionSkillTooltip::Show() {
  if (tooltipActive) return;
  tooltipActive = true;
  if (Tweens::IsTweening(HideSequenceId())) Tweens::Kill(HideSequenceId());
  ::Engine::Transform* container = containerTooltipSkill.Get();
  if (container) container->GetGameObject()->SetActive(true);
  ::Engine::Sequence sequence = Tweens::NewSequence();
  if (container) sequence.Join(Tweens::Scale(container, 1, 0.2f).SetEase(Ease::OutBack));
  if (auto* s = spriteBackgroundFrame.Get()) sequence.Join(Fade(s, 1, 0.25f));
  if (auto* s = spriteBackgroundInside.Get()) sequence.Join(Fade(s, 1, 0.2f));
  if (auto* s = spriteArrow.Get()) sequence.Join(Fade(s, 1, 0.2f));
  if (auto* l = labelTooltipSkillDesc.Get()) sequence.Join(Fade(l, 1, 0.2f));
  sequence.SetId(ShowSequenceId()).SetUpdate(true).SetTarget(GetGameObject());
}

void UICharactersSelectionSkillTooltip::Hide() {
  Tweens::Kill(ShowSequenceId());
  Tweens::Kill(HideSequenceId());
  ::Engine::Sequence sequence = Tweens::NewSequence();
  if (::Engine::Transform* container = containerTooltipSkill.Get())
    sequence.Join(Tweens::Scale(container, 0, 0.15f).SetEase(Ease::InBack));
  if (auto* s = spriteBackgroundFrame.Get()) sequence.Join(Fade(s, 0, 0.25f));
  if (auto* s = spriteBackgroundInside.Get()) sequence.Join(Fade(s, 0, 0.2f));
  if (auto* s = spriteArrow.Get()) sequence.Join(Fade(s, 0, 0.2f));
  if (auto* l = labelTooltipSkillDesc.Get()) sequence.Join(Fade(l, 0, 0.2f));
  ::Engine::Handle<UICharactersSelectionSkillTooltip> self(this);
  sequence.SetId(HideSequenceId()).SetUpdate(true).SetTarget(GetGameObject()).OnComplete([self] {
    UICharactersSelectionSkillTooltip* tooltip = self.Get();
    if (!tooltip) return;
    tooltip->tooltipActive = false;
    if (::Engine::Transform* container = tooltip->containerTooltipSkill.Get())
      container->GetGameObject()->SetActive(false);
  });
}

void UICharactersSelectionSkillTooltip::SetDescription(const std::string& key) {
  if (auto* label = labelTooltipSkillDesc.Get()) label->SetText(key);
}

void UICharactersSelectionSkillTooltip::Update() {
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
  static_assert(std::tuple_size_v<std::decay_t<decltype(table)>> == static_cast<size_t>(EnumClass::Count),
                "one skills row per hero class");
  return table;
}

const UICharactersSelectionSkills::ClassSkills* UICharactersSelectionSkills::Find(EnumClass heroClass) {
  for (const ClassSkills& row : Table())
    if (row.heroClass == heroClass) return &row;
  return nullptr;
}

void UICharactersSelectionSkills::SetSkills() {
  const UICharactersSelector* carousel = charactersSelector.Get();
  const ClassSkills* row = carousel ? Find(carousel->currentlyPreviewedClass) : nullptr;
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
  if (auto* b = buttonSkill1.Get())
    b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UICharactersSelectionSkills::ShowSkillTooltip1));
  if (auto* b = buttonSkill2.Get())
    b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UICharactersSelectionSkills::ShowSkillTooltip2));
}

}  // namespace Quenthal
