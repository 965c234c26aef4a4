/*
 * Prepares one portrait of the hero carousel on first activation, then handles its taps and
 * repaints. Set-up takes the price from the hero's record and the state from the roster, after
 * which the tutorial may override either. A tap writes the chosen class and slot into the shared
 * carousel, deselects the slot chosen before and asks for a new preview. The slot's class must be
 * assigned before first activation, because set-up reads it for the name, price, state and
 * portrait.
 */
#include "screens/heroes/UICharactersSelectorSlot.h"

#include <fmt/format.h>

#include "app/widgets/buttons/UIItemPressTween.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "combat/records/MenuHero.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "screens/heroes/CharactersSelectionPopupController.h"
#include "screens/heroes/UICharactersSelectionSkills.h"
#include "screens/heroes/UICharactersSelector.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Color = ::Engine::Color;
using N = EnumTutorialNewCharacters;

template <class T>
void Show(const ::Engine::Handle<T>& component, bool shown) {
  if (component) component->GetGameObject()->SetActive(shown);
}

// Count stands for a slot without a hero; negative values are refused too, so a class is tested
// here before the roster is asked about it.
bool IsHeroClass(EnumClass c) { return static_cast<int>(c) >= 0 && c < EnumClass::Count; }

bool IsChoosingStep(N step) {
  return step == N::FirstCharacterChose || step == N::SecondCharacterChose || step == N::ThirdCharacterChose;
}

// The hub figure whose hero a choosing step replaces.
int32_t FigureOfStep(N step) {
  return step == N::SecondCharacterChose ? 1 : step == N::ThirdCharacterChose ? 2 : 0;
}

// The hero standing on that figure. Without the figure (the hub's views not
// loaded) it is the party slot's saved hero, which the figure would show:
// else a choosing step, which cannot be left, would price its free heroes.
EnumClass HeroOnFigure(int32_t figure) {
  // The manager can exist while this figure's view is still empty; that case also falls through to
  // the saved id. Figure 1 then reads the second character's id.
  if (const SharedManager* shared = SharedManager::Instance())
    if (const MenuHeroView& view = shared->PlayerUI[static_cast<size_t>(figure)]) return view->HeroClass();
  const int32_t id = figure == 1   ? CharactersManager::secondCharacterID()
                     : figure == 2 ? CharactersManager::thirdCharacterID()
                                   : CharactersManager::firstCharacterID();
  ::Engine::Debug::LogWarning(fmt::format("Hero carousel: no hub figure {}, reading its party slot instead", figure));
  return Converters::GetClassByIdInJSON(id);
}

}  // namespace

std::string UICharactersSelectorSlot::ClassNameKey(EnumClass characterClass) {
  // The free function can give a null pointer, from which a std::string must not be built, so null
  // becomes the empty key that Setup tests for.
  const char* key = ::Quenthal::ClassNameKey(characterClass);
  return key ? key : "";
}

void UICharactersSelectorSlot::OnEnable() {
  // Set-up precedes the tap handler, so no tap reaches a slot whose state and gate are undecided.
  // Later activations only attach the handler again.
  if (!isSetUp_) Setup();
  if (auto* button = buttonSelect.Get())
    button->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &UICharactersSelectorSlot::Select));
}

void UICharactersSelectorSlot::OnDisable() {
  if (auto* button = buttonSelect.Get())
    button->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UICharactersSelectorSlot::Select));
}

void UICharactersSelectorSlot::Setup() {
  isSetUp_ = true;
  const bool hasHero = IsHeroClass(currentClassInSlot);
  const CharacterInfo record = hasHero ? CharactersManager::GetCharacterInfo(currentClassInSlot) : CharacterInfo{};
  if (auto* label = labelClassName.Get()) {
    const std::string key = ClassNameKey(currentClassInSlot);
    if (key.empty())
      label->SetTextDirectly("");
    else
      label->SetText(key);
  }
  unlockPrice = record.cost;
  // A currency type outside 0 to 2 leaves the currency field as it was, initially Gold.
  switch (record.currencyType) {
    case 0: currentUnlockCurrencyType = EnumCurrencyType::Diamonds; break;
    case 1: currentUnlockCurrencyType = EnumCurrencyType::Gold; break;
    case 2: currentUnlockCurrencyType = EnumCurrencyType::SharedCurrency; break;
    default: break;
  }
  // Runs before the gate is decided so that the lock and party marker follow the roster.
  // SetAsUnselectable touches neither, so a gated hero in roster state 0 still shows its lock.
  SetupCharacterState();

  gatedByTutorial_ = false;
  if (const TutorialManager* tutorial = TutorialManager::Instance()) {
    const N step = tutorial->currentTutorialNewCharacters;
    // A hero marked as selectable in the tutorial is not gated here; at most its price changes. At
    // SecondCharacterChose the figure is 1: if the hero there has roster state 0, this slot costs
    // 0 Diamonds whatever its record says. If that hero has any other state, the record's price
    // stays.
    if (record.isSelectableInTutorial && hasHero) {
      if (IsChoosingStep(step)) {
        // Free only while the figure the step fills still shows a locked hero.
        const EnumClass onFigure = HeroOnFigure(FigureOfStep(step));
        if (IsHeroClass(onFigure) && CharactersManager::GetCharacterState(onFigure) == 0) {
          currentUnlockCurrencyType = EnumCurrencyType::Diamonds;
          unlockPrice = 0;
        }
      }
    } else if (PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER()) {
      // With this setting the choosing steps play no part: an unmarked hero waits until the fight
      // and inventory step is Finished, and a slot without a hero stays gated even then.
      gatedByTutorial_ = tutorial->currentTutorialFightAndInventoryStep != EnumTutorialFightAndInventoryStep::Finished ||
                         !hasHero;
    } else {
      gatedByTutorial_ = IsChoosingStep(step);
    }
  }
  if (gatedByTutorial_) SetAsUnselectable();

  if (auto* setter = avatarSetter.Get()) setter->SetAvatar(currentClassInSlot);
  // Gives the first paint. Deselect skips the circle of an Unselectable slot, so the gate's
  // colours survive, and a slot already selected is left alone.
  if (!isSelected) Deselect();
}

void UICharactersSelectorSlot::SetupCharacterState() {
  const bool hasHero = IsHeroClass(currentClassInSlot);
  characterState = hasHero ? CharactersManager::GetCharacterState(currentClassInSlot) : 0;
  const bool inSelection = currentCharactersLocation == CharactersLocation::CharactersSelection;
  // Any value other than 0, 1 or 2 keeps the previous visual state.
  switch (characterState) {
    case 0: SetAsLocked(); break;
    case 1: SetAsUnlocked(); break;
    case 2:
      // Party membership is shown only on the selection screen; elsewhere the hero looks merely
      // unlocked, though characterState still holds 2.
      if (inSelection)
        SetAsInParty();
      else
        SetAsUnlocked();
      break;
    default: break;
  }
  // The gate holds for the whole opening, whatever re-reads the roster.
  if (gatedByTutorial_) SetAsUnselectable();
}

void UICharactersSelectorSlot::Select() {
  UICharactersSelector* carousel = charactersSelector.Get();
  if (currentCharacterState == EnumCharacterState::Unselectable || !carousel) return;
  if (carousel->isCharacterPreviewBeingChanged || carousel->currentlyPreviewedClass == currentClassInSlot) return;
  carousel->currentlyPreviewedClass = currentClassInSlot;
  isSelected = true;
  // Deselect changes only the old slot, so the carousel's handle has to be replaced here. The
  // comparison with this stops a slot from clearing the flag it has just set when it is still the
  // carousel's selected slot but another class was being previewed.
  if (UICharactersSelectorSlot* previous = carousel->currentlySelectedSlot.Get(); previous && previous != this)
    previous->Deselect();
  carousel->currentlySelectedSlot = ::Engine::Handle<UICharactersSelectorSlot>(this);
  MarkBackgroundAsSelected();
  if (currentCharactersLocation == CharactersLocation::CharactersSelection) {
    if (auto* screen = charactersSelectionController.Get()) screen->RefreshCharacterDescription(currentClassInSlot);
  }
  if (currentCharactersLocation == CharactersLocation::CharactersSelection ||
      currentCharactersLocation == CharactersLocation::Skins)
    if (auto* skills = carousel->charactersSelectionSkills.Get()) skills->SetSkills();
  if (currentCharactersLocation == CharactersLocation::Skins) carousel->SkinsHeroChanged();
  // Comes last, once the previewed class, the selected slot and the panels are up to date, and
  // runs for every location.
  carousel->SetCharacterPreview();
}

void UICharactersSelectorSlot::PaintLabel(bool selected) {
  auto* label = labelClassName.Get();
  if (!label) return;
  const Color color = selected ? UIConstants::colorSkillNameLabelSelected : UIConstants::colorSkillNameLabelDeselected;
  const Color outline =
      selected ? UIConstants::colorSkillNameLabelOutlineSelected : UIConstants::colorSkillNameLabelOutlineDeselected;
  label->SetColor(color);
  label->SetOutlineColor(outline);
}

void UICharactersSelectorSlot::PaintBackground(Color frame, Color inside) {
  if (auto* sprite = spriteBackgroundFrame.Get()) sprite->SetColor(frame);
  if (auto* sprite = spriteBackgroundInside.Get()) sprite->SetColor(inside);
}

void UICharactersSelectorSlot::PaintDeselectedBackground() {
  const bool nonBasic = IsHeroClass(currentClassInSlot) && CharactersManager::GetCharacterTier(currentClassInSlot) == 1;
  if (nonBasic)
    PaintBackground(UIConstants::colorCircleNonBasicCharacterFrameDeselected,
                    UIConstants::colorCircleNonBasicCharacterInsideDeselected);
  else
    PaintBackground(UIConstants::colorCircleBasicCharacterFrameDeselected,
                    UIConstants::colorCircleBasicCharacterInsideDeselected);
}

void UICharactersSelectorSlot::MarkBackgroundAsSelected() {
  PaintLabel(true);
  // The label takes the selected colours in any state, but an Unselectable circle keeps its own.
  if (currentCharacterState != EnumCharacterState::Unselectable)
    PaintBackground(UIConstants::colorCircleCharacterFrameSelected, UIConstants::colorCircleCharacterInsideSelected);
}

void UICharactersSelectorSlot::Deselect() {
  isSelected = false;
  PaintLabel(false);
  if (currentCharacterState != EnumCharacterState::Unselectable) PaintDeselectedBackground();
}

void UICharactersSelectorSlot::SetAsLocked() {
  currentCharacterState = EnumCharacterState::Locked;
  Show(spritePartyIndicator, false);
  Show(spriteLock, true);
}

void UICharactersSelectorSlot::SetAsUnlocked() {
  currentCharacterState = EnumCharacterState::Unlocked;
  Show(spritePartyIndicator, false);
  Show(spriteLock, false);
}

void UICharactersSelectorSlot::SetAsInParty() {
  currentCharacterState = EnumCharacterState::InParty;
  const UICharactersSelector* carousel = charactersSelector.Get();
  // Compares with currentlySelectedClass, a separate field from the previewed class that a tap
  // changes. The marker is chosen only during this call, so a later change of that field shows
  // after the state is set up again.
  const bool edited = carousel && carousel->currentlySelectedClass == currentClassInSlot;
  if (auto* marker = spritePartyIndicator.Get()) marker->SetSprite(edited ? PartyMarkerEdited : PartyMarker);
  Show(spritePartyIndicator, true);
  Show(spriteLock, false);
}

void UICharactersSelectorSlot::SetAsUnselectable() {
  currentCharacterState = EnumCharacterState::Unselectable;
  // Select already refuses the tap by state; this also removes the button's press response. No
  // other method here turns it back on or resets the portrait's colour.
  if (auto* press = touchScale.Get()) press->SetEnabled(false);
  if (auto* portrait = spriteAvatar.Get()) portrait->SetColor(colorAvatarLocked);
  const bool nonBasic = IsHeroClass(currentClassInSlot) && CharactersManager::GetCharacterTier(currentClassInSlot) == 1;
  if (nonBasic)
    PaintBackground(UIConstants::colorCircleNonBasicCharacterFrameUnselectable,
                    UIConstants::colorCircleNonBasicCharacterInsideUnselectable);
  else
    PaintBackground(UIConstants::colorCircleBasicCharacterFrameUnselectable,
                    UIConstants::colorCircleBasicCharacterInsideUnselectable);
}

}  // namespace Quenthal
