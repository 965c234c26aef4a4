/*
 * Paints one hero slot and answers its tap. OnEnable runs PrepareCharacter, which picks one of
 * three looks and then refreshes the portrait, name, trophies and games-left bar. The look's
 * setter also stores currentCharacterState, and SelectCharacter later reads that field to decide
 * whether a tap counts. A tap that counts hands the slot's class to the picker in characterSelect,
 * which is also where PrepareCharacter reads the current choice. Widget handles are tested before
 * use, so a slot with some of them unset still paints the rest.
 */
#include "screens/league/UITrophyRoadCharacterSelectSlot.h"

#include <string>

#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/UITrophyRoadCharacterSelect.h"
#include "state/SharedManager.h"

namespace Quenthal {

using State = UITrophyRoadCharacterSelectSlot::EnumCharacterState;

void UITrophyRoadCharacterSelectSlot::Awake() {
  if (!progressbarGamesLimit)
    if (auto* bar = spriteProgressGamesLimit.Get())
      progressbarGamesLimit = bar->GetGameObject()->GetComponentInParent<::Engine::UIProgressBar>();
}

void UITrophyRoadCharacterSelectSlot::OnEnable() {
  // Repaints before the tap is wired, so a tap is judged by the state read at this showing and not
  // by one left from the last.
  PrepareCharacter();
  if (auto* button = buttonCharacter.Get())
    button->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &UITrophyRoadCharacterSelectSlot::SelectCharacter));
}

void UITrophyRoadCharacterSelectSlot::OnDisable() {
  // Binds the same object and method as OnEnable, so the two must change together. A handler left
  // behind would be joined by a second one at the next showing.
  if (auto* button = buttonCharacter.Get())
    button->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UITrophyRoadCharacterSelectSlot::SelectCharacter));
}

void UITrophyRoadCharacterSelectSlot::PrepareCharacter() {
  const UITrophyRoadCharacterSelect* picker = characterSelect.Get();
  // The lock is tested first, so a class that is locked and also the picker's current choice draws
  // as locked. Without a picker the selected look cannot be reached.
  if (!CharactersManager::CheckIfClassIsUnlocked(currentClassInSlot)) {
    SetAsLocked();
  } else if (picker && picker->currentlySelectedCharacter == currentClassInSlot) {
    SetAsSelected();
  } else {
    SetAsUnlocked();
  }
  if (auto* avatar = avatarSetter.Get()) avatar->SetAvatar(currentClassInSlot);
  if (auto* label = labelCharacterClass.Get()) {
    if (IsComingSoon())
      label->SetText("ID_COMING_SOON");
    else
      label->SetTextDirectly(CharactersManager::GetCharacterClassName(currentClassInSlot));
  }
  SetCharacterTrophies();
  SetCharacterGamesLimit();
}

void UITrophyRoadCharacterSelectSlot::SetCharacterTrophies() {
  const TrophyRoadManager* road = TrophyRoadManager::instance();
  // Count is no real hero, so the road is not asked about it; a missing road manager gives 0 as
  // well.
  const int32_t trophies = IsComingSoon() || !road ? 0 : road->TrophiesOf(currentClassInSlot);
  if (auto* label = labelCharacterTrophies.Get()) label->SetTextDirectly(std::to_string(trophies));
  // Comes last, when PrepareCharacter has already written the class name and the trophies are in
  // place.
  if (auto* placer = labelCharacterClassPosToTm.Get()) placer->SetSpritePosition(false, false);
}

void UITrophyRoadCharacterSelectSlot::SetCharacterGamesLimit() {
  // One fraction drives the bar's value, its colour and the full icon's alpha, so the three agree.
  // At 0.5 the colour is halfway between the two ends, about (104, 193, 236).
  const float fraction = IsComingSoon() ? 1 : CharactersManager::GetGamesLimitPercentagePerClass(currentClassInSlot);
  if (auto* bar = progressbarGamesLimit.Get()) bar->SetValue(fraction);
  if (auto* bar = spriteProgressGamesLimit.Get()) bar->SetColor(::Engine::Color::Lerp(BarEmptyColor, BarFullColor, fraction));
  if (auto* icon = spriteIconGamesLimitFull.Get()) icon->SetAlpha(fraction);
  if (auto* label = labelCharacterGamesLimit.Get())
    label->SetTextDirectly(IsComingSoon() ? "0"
                                          : std::to_string(CharactersManager::GetCurrentGamesLimitPerClass(currentClassInSlot)));
}

void UITrophyRoadCharacterSelectSlot::SetAsLocked() {
  currentCharacterState = State::Locked;
  if (auto* lock = spriteLock.Get()) lock->GetGameObject()->SetActive(true);
  MarkBackgroundAsDeselected();
}

void UITrophyRoadCharacterSelectSlot::SetAsUnlocked() {
  currentCharacterState = State::Unlocked;
  if (auto* lock = spriteLock.Get()) lock->GetGameObject()->SetActive(false);
  MarkBackgroundAsDeselected();
}

void UITrophyRoadCharacterSelectSlot::SetAsSelected() {
  // SelectCharacter lets only Unlocked through, so tapping the hero already chosen does not choose
  // it again.
  currentCharacterState = State::Selected;
  // A slot drawn locked on an earlier showing may since have been unlocked.
  if (auto* lock = spriteLock.Get()) lock->GetGameObject()->SetActive(false);
  MarkBackgroundAsSelected();
}

void UITrophyRoadCharacterSelectSlot::MarkBackgroundAsSelected() {
  if (auto* label = labelCharacterClass.Get()) {
    label->SetColor(UIConstants::colorSkillNameLabelSelected);
    label->SetOutlineColor(UIConstants::colorSkillNameLabelOutlineSelected);
  }
  if (auto* frame = spriteBackgroundFrame.Get()) frame->SetColor(UIConstants::colorCircleCharacterFrameSelected);
  if (auto* inside = spriteBackgroundInside.Get()) inside->SetColor(UIConstants::colorCircleCharacterInsideSelected);
}

void UITrophyRoadCharacterSelectSlot::MarkBackgroundAsDeselected() {
  if (auto* label = labelCharacterClass.Get()) {
    label->SetColor(UIConstants::colorSkillNameLabelDeselected);
    label->SetOutlineColor(UIConstants::colorSkillNameLabelOutlineDeselected);
  }
  PaintDeselected(currentClassInSlot, spriteBackgroundFrame.Get(), spriteBackgroundInside.Get());
}

// Works from its arguments alone and reads no slot, so any portrait can be painted with it; either
// sprite may be null and is then skipped.
void UITrophyRoadCharacterSelectSlot::PaintDeselected(EnumClass heroClass, ::Engine::Sprite* frame,
                                                      ::Engine::Sprite* inside) {
  const bool nonBasic = CharactersManager::GetCharacterTier(heroClass) == 1;
  if (frame)
    frame->SetColor(nonBasic ? UIConstants::colorCircleNonBasicCharacterFrameDeselected
                             : UIConstants::colorCircleBasicCharacterFrameDeselected);
  if (inside)
    inside->SetColor(nonBasic ? UIConstants::colorCircleNonBasicCharacterInsideDeselected
                              : UIConstants::colorCircleBasicCharacterInsideDeselected);
}

void UITrophyRoadCharacterSelectSlot::SelectCharacter() {
  // Tested before the state, because PrepareCharacter gives the Count slot a state like any other;
  // whichever it is, the tap ends in the toast.
  if (IsComingSoon()) {
    SharedManager::ShowMessage(VARNPopupManager::Localized("ID_COMING_SOON"), ComingSoonToastSeconds);
    return;
  }
  if (currentCharacterState != State::Unlocked) return;
  if (UITrophyRoadCharacterSelect* picker = characterSelect.Get()) {
    // The choice is handed over before the heroes are hidden. This method leaves
    // currentCharacterState alone: the slot turns Selected when PrepareCharacter next finds its
    // class in the picker.
    picker->SetSelectedCharacter(currentClassInSlot, false);
    picker->HideAllCharacters();
  }
}

}  // namespace Quenthal
