/*
 * Fills one row of the skins list from its record, moves the selection from row to row and puts a
 * skin on the hero. The group fills a row with Setup; a tap then runs through TryToSelect and
 * Select to SelectSkin, which previews the skin, while SetSkinAsInUse makes it the worn one.
 * Selected and worn are separate states: the group holds one handle for each, and the previewed
 * slot one record for each. Setup has to come first, since the other steps read the record it
 * stores.
 */
#include "screens/heroes/UISkinButton.h"

#include <fmt/format.h>

#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/utils/Converters.h"
#include "combat/records/PlayersDataController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/heroes/SkinsSelectionPopupController.h"
#include "screens/heroes/UICharactersSelector.h"
#include "screens/heroes/UICharactersSelectorSlot.h"
#include "screens/heroes/UISkinGroup.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"

namespace Quenthal {
namespace {

// Takes a handle to a game object or to a component and switches the object behind it. A null
// handle is skipped, so a row built without some of its widgets is filled by the same calls.
template <class T>
void Show(const ::Engine::Handle<T>& component, bool shown) {
  if (!component) return;
  if constexpr (std::is_same_v<T, ::Engine::GameObject>)
    component->SetActive(shown);
  else
    component->GetGameObject()->SetActive(shown);
}

// Both conditions count: the group leaves out hidden rows of other types, so this one case gets a
// look of its own.
bool IsHiddenRace(const UISkinData& data) {
  return data.skinState == EnumClassSkinState::Hidden && data.skinType == EnumSkinType::Collectible;
}

}  // namespace

void UISkinButton::OnEnable() {
  if (auto* button = buttonSkin.Get())
    button->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &UISkinButton::TryToSelect));
}

// Remove is given a delegate built anew from the same object and method, so both must stay the
// same as in OnEnable for the binding to be found.
void UISkinButton::OnDisable() {
  if (auto* button = buttonSkin.Get())
    button->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UISkinButton::TryToSelect));
}

void UISkinButton::Setup(const UISkinData& data) {
  currentSkinData = data;
  if (IsHiddenRace(data)) {
    if (avatarSetter) avatarSetter->GetGameObject()->SetActive(false);
    Show(labelSkinName, false);
    Show(containerStatuses, false);
    Show(labelTextUndiscoveredRace, true);
    // Stored as well as shown, because SetAsDeselected paints the row back with this value.
    colorBgOriginalInside = UISkinGroup::InsideUndiscovered;
    if (auto* inside = spriteBgInside.Get()) inside->SetColor(colorBgOriginalInside);
    return;
  }
  // The branches below only switch marks on, so all of them are cleared first.
  Show(labelTextUndiscoveredRace, false);
  Show(spriteLock, false);
  Show(spriteSelectedIndicator, false);
  if (auto* label = labelSkinName.Get()) {
    // The base look's text is written as it stands; for other types the field is a key handed to
    // SetText.
    if (data.skinType == EnumSkinType::Base)
      label->SetTextDirectly(data.skinLocalizationKey);
    else
      label->SetText(data.skinLocalizationKey);
  }
  UISkinGroup* group = skinGroup.Get();
  const UICharactersSelectorSlot* slot = group ? group->PreviewedSlot() : nullptr;
  // For a locked hero the record's own state is not consulted: the base row gets the worn mark,
  // the others a lock, and the group's in-use handle is left alone. Without a group or slot the
  // record's state decides.
  if (slot && slot->currentCharacterState == EnumCharacterState::Locked) {
    // A hero not owned wears his own look and nothing else is his yet.
    if (data.skinType == EnumSkinType::Base)
      EnableSpriteStatusSelected();
    else
      Show(spriteLock, true);
  } else {
    if (data.skinState == EnumClassSkinState::InUse) {
      EnableSpriteStatusSelected();
      // Lets SetSkinAsInUse find this row later and take the mark off it.
      if (group) group->currentlyInUseSkinButton = ::Engine::Handle<UISkinButton>(this);
    }
    if (data.skinState == EnumClassSkinState::Locked) Show(spriteLock, true);
  }
  // The resting colours are painted here; a row the group selects right after Setup has them
  // painted over by SetAsSelected.
  colorBgOriginalInside =
      data.skinType == EnumSkinType::Collectible ? UISkinGroup::InsideRace : UISkinGroup::InsideNormal;
  if (auto* inside = spriteBgInside.Get()) inside->SetColor(colorBgOriginalInside);
  if (auto* frame = spriteBgFrame.Get()) frame->SetColor(UISkinGroup::FrameDeselected);
  if (auto* setter = avatarSetter.Get()) setter->SetSpecificAvatar(data.skeleton, true, data.skinType, data.skinId);
}

void UISkinButton::TryToSelect() {
  if (IsHiddenRace(currentSkinData)) {
    // The row's own transform goes along because the group places the bubble relative to it.
    if (UISkinGroup* group = skinGroup.Get()) group->TooltipSkinInfoShow(*GetTransform(), UnavailableKey);
    return;
  }
  Select();
}

void UISkinButton::Select() { SelectSkin(); }

// Also reached from the group's fill, without a tap. The steps run from the old row, to the new
// row, to the slot's record, to the figure, and last to the carousel's options.
void UISkinButton::SelectSkin() {
  UISkinGroup* group = skinGroup.Get();
  if (!group) return;
  if (UISkinButton* selected = group->currentlySelectedSkinButton.Get()) {
    // Rows are compared by skin id, not by pointer, and the return comes before anything has
    // changed, the screen's initialised flag included.
    if (selected->currentSkinData.uniqueSkinId == currentSkinData.uniqueSkinId) return;
    selected->Deselect();
  }
  group->currentlySelectedSkinButton = ::Engine::Handle<UISkinButton>(this);
  SetAsSelected();
  UICharactersSelector* carousel = group->charactersSelector.Get();
  // The slot keeps the previewed skin apart from skinDataSelected, the worn one, so looking
  // through skins leaves the worn record alone.
  if (UICharactersSelectorSlot* slot = group->PreviewedSlot()) slot->skinDataPreviewed = currentSkinData;
  SkinsSelectionPopupController* screen = group->skinsSelectionPopupController.Get();
  if (screen && !screen->isInitialized) {
    // The opening's own selection: the hub figure stays as it is.
    screen->isInitialized = true;
  } else if (carousel) {
    ::Engine::Debug::Log(fmt::format("Skin previewed: {} body {} outfit {}", EnumName(carousel->currentlyPreviewedClass),
                                     static_cast<int>(currentSkinData.skeleton), currentSkinData.skinId));
    carousel->SetCharacterPreview(PlayersDataController::GetJsonWithOutfit(carousel->currentlyPreviewedClass,
                                                                           currentSkinData.skinId,
                                                                           currentSkinData.skinRace));
  }
  // Runs for the opening's selection too, although the figure was not redrawn for it.
  if (carousel) carousel->SetSkinSelectionOptions();
}

void UISkinButton::Deselect() {
  SetAsDeselected();
  // The comparison with this keeps a row that is no longer the selected one from clearing a newer
  // selection.
  if (UISkinGroup* group = skinGroup.Get(); group && group->currentlySelectedSkinButton.Get() == this)
    group->currentlySelectedSkinButton = {};
}

void UISkinButton::SetAsSelected() {
  isSelected = true;
  if (auto* frame = spriteBgFrame.Get()) frame->SetColor(UISkinGroup::FrameSelected);
  // colorBgOriginalInside is left as Setup set it, so the row can go back to its normal, race or
  // undiscovered colour.
  if (auto* inside = spriteBgInside.Get()) inside->SetColor(UISkinGroup::InsideSelected);
}

void UISkinButton::SetAsDeselected() {
  isSelected = false;
  if (auto* frame = spriteBgFrame.Get()) frame->SetColor(UISkinGroup::FrameDeselected);
  if (auto* inside = spriteBgInside.Get()) inside->SetColor(colorBgOriginalInside);
}

// Makes this row's skin the worn one in the row, the slot, the player's data and the save. The old
// row is released before this one is marked, so calling it on the row already worn also ends
// right: its state goes from InUse to Unlocked and back to InUse, and its mark off and on.
void UISkinButton::SetSkinAsInUse() {
  UISkinGroup* group = skinGroup.Get();
  UICharactersSelectorSlot* slot = group ? group->PreviewedSlot() : nullptr;
  if (group)
    if (UISkinButton* previous = group->currentlyInUseSkinButton.Get()) {
      previous->DisableSpriteStatusSelected();
      previous->currentSkinData.skinState = EnumClassSkinState::Unlocked;
    }
  if (slot && slot->skinDataSelected) slot->skinDataSelected->skinState = EnumClassSkinState::Unlocked;
  currentSkinData.skinState = EnumClassSkinState::InUse;
  if (slot) {
    // Handed over after the state was set, so the slot's record says InUse as the row's does.
    slot->skinDataSelected = currentSkinData;
    slot->uniqueIdOfSkinSelectedOnStart = currentSkinData.uniqueSkinId;
    if (auto* portrait = slot->avatarSetter.Get())
      portrait->SetSpecificAvatar(currentSkinData.skeleton, false, currentSkinData.skinType, currentSkinData.skinId);
  }
  if (group) group->currentlyInUseSkinButton = ::Engine::Handle<UISkinButton>(this);
  EnableSpriteStatusSelected();
  // Without a slot the hero is worked out from the skin's body.
  const EnumClass hero = slot ? slot->currentClassInSlot : Converters::SkeletonToClass(currentSkinData.skeleton);
  PlayersDataController::SetOutfit(hero, currentSkinData.skinId, currentSkinData.skinRace);
  if (SkinsManager* skins = SkinsManager::Instance()) skins->SetInUseOutfits();
  SharedManager::MarkCharacterSaveDirty();
  ::Engine::Debug::Log(fmt::format("Skin worn: {} body {} outfit {}", EnumName(hero),
                                   static_cast<int>(currentSkinData.skeleton), currentSkinData.skinId));
}

// These three change sprites alone; the skin's state and the group's handles are for the caller to
// keep in step.
void UISkinButton::EnableSpriteStatusSelected() { Show(spriteSelectedIndicator, true); }
void UISkinButton::DisableSpriteStatusSelected() { Show(spriteSelectedIndicator, false); }
void UISkinButton::DisableSpriteStatusLocked() { Show(spriteLock, false); }

}  // namespace Quenthal
