#pragma once
// One slot of the hero carousel: the portrait of one hero class, its class
// name, a lock or a party marker, and a frame coloured by the hero's tier
// and by selection. At set-up the slot decides its unlock price and currency
// and whether its hero may be chosen at the current tutorial step; after
// that it mirrors the hero's roster state. A tap previews its hero.
//
// Rules it keeps:
//   - Set-up runs once, when the slot first becomes active.
//   - The tutorial gate decided at set-up survives every later roster
//     re-read, so the order of set-up and the carousel's opening is free.
//   - Taps are ignored on an Unselectable slot, on the previewed hero and
//     while the carousel changes its preview.
//   - It listens to taps only while active.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "screens/heroes/CharactersSelectorEnums.h"
#include "state/UISkinData.h"

namespace Engine {
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class UICharactersSelector;
class UIClassAvatarSetter;
class UIItemPressTween;
class CharactersSelectionPopupController;

class UICharactersSelectorSlot final : public ::Engine::Behaviour {
 public:
  static constexpr const char* PartyMarkerEdited = "partyIndicatorViolet";
  static constexpr const char* PartyMarker = "partyIndicator";

  // The class-name key; empty for Count or a value outside the classes.
  static std::string ClassNameKey(EnumClass characterClass);

  CharactersLocation currentCharactersLocation = CharactersLocation::CharactersSelection;
  EnumCharacterState currentCharacterState = EnumCharacterState::Locked;
  EnumClass currentClassInSlot = EnumClass::Count;
  EnumCurrencyType currentUnlockCurrencyType = EnumCurrencyType::Gold;
  int32_t unlockPrice = 0;
  bool isSelected = false;
  int32_t characterState = 0;
  ::Engine::Color colorAvatarLocked{83 / 255.f, 83 / 255.f, 83 / 255.f, 1};
  // The skins screen's rows of this hero: the worn one and the one last
  // tapped; a hero visited there has both.
  std::optional<UISkinData> skinDataSelected;
  std::optional<UISkinData> skinDataPreviewed;
  int32_t uniqueIdOfSkinSelectedOnStart = 0;

  ::Engine::Handle<UICharactersSelector> charactersSelector;
  ::Engine::Handle<CharactersSelectionPopupController> charactersSelectionController;
  ::Engine::Handle<::Engine::UIItem> buttonSelect;
  // The button's press scale; a greyed slot keeps its button but not this.
  ::Engine::Handle<UIItemPressTween> touchScale;
  ::Engine::Handle<UIClassAvatarSetter> avatarSetter;
  ::Engine::Handle<::Engine::Sprite> spriteAvatar;
  ::Engine::Handle<::Engine::Sprite> spriteLock;
  ::Engine::Handle<::Engine::Sprite> spritePartyIndicator;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundFrame;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundInside;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelClassName;

  void Setup();
  bool IsSetUp() const { return isSetUp_; }
  // Re-reads the roster state; a slot gated at set-up stays Unselectable.
  void SetupCharacterState();
  // The tap.
  void Select();
  void Deselect();
  void MarkBackgroundAsSelected();

  void SetAsLocked();
  void SetAsUnlocked();
  void SetAsInParty();
  void SetAsUnselectable();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PaintBackground(::Engine::Color frame, ::Engine::Color inside);
  void PaintDeselectedBackground();
  void PaintLabel(bool selected);
  bool isSetUp_ = false;
  bool gatedByTutorial_ = false;
};

}  // namespace Quenthal
