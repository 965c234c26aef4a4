#pragma once
// The hero selection screen: the hero carousel, and for the hero under view
// its name, class and class description, the two special skills (in the
// carousel's skills panel), the item-drop bonus the owned heroes give and
// the story level that unlocks the hero, each of the last two with a
// tooltip. It opens on one hero class from the hero inventory, or with
// Count from the hub, which leaves the starting hero to the roster.
//
// Rules it keeps:
//   - At a hero-choice step of the tutorial the screen cannot be left: a
//     close request only brings the mentor's line; picking a hero leaves it.
//   - A close request while the back key is locked or while the carousel
//     changes the hero under view is dropped; nothing is saved then.
//   - Closing saves the hero records and the save container only when the
//     party slot's hero changed, or always during the tutorial.
//   - Closing after the tutorial puts the hub figure back on the party
//     hero when another hero was only looked at.
//   - A tooltip that opens on a tap stays open through that frame; the
//     next press anywhere closes it, and so does the back key, which then
//     leaves the screen open.
// Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "screens/heroes/CharactersSelectionTweens.h"
#include "screens/heroes/TooltipBubble.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class PopupController;
class UICharactersSelector;

class CharactersSelectionPopupController final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // The parts of one of the screen's two tooltips.
  using Tooltip = TooltipBubble;

  // A class's description texts; null outside the eight classes.
  struct ClassTexts {
    EnumClass heroClass;
    const char* classNameKey;
    const char* descriptionKey;
  };
  static const ClassTexts* Texts(EnumClass heroClass);
  // The first class still locked, in the order WeaponShield, Archer, Mage,
  // Assassin, Spearman, Paladin, Shinobi; Count when none is (Reaper is
  // never picked).
  static EnumClass FirstLockedClass();
  // The hero-choice track stands at one of its choosing steps (the first
  // only, in the one-hero flow).
  static bool IsChoosingStep();
  static bool NewCharactersFinished();
  // The tutorial's line for the choosing step, when there is one.
  static void SayChoosingLine();
  // "<color=#FFD053FF>5th</color>" for level index 4: the level shown to
  // the player is the index plus one.
  static std::string StoryLevelText(int32_t levelIndex);

  // Set by the screen's template.
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<CharactersSelectionTweens> tweensController;
  ::Engine::Handle<UICharactersSelector> charactersSelector;
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  ::Engine::Handle<::Engine::UIItem> buttonCharacterDropRate;
  ::Engine::Handle<::Engine::UIItem> buttonTryHero;
  ::Engine::Handle<::Engine::UIItem> buttonStoryModeUnlock;
  ::Engine::Handle<::Engine::ParticleSystem> psButtonStoryMode;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundCharacterDescription;
  ::Engine::Handle<Label> labelCharacterClassName;
  ::Engine::Handle<Label> labelCharacterName;
  ::Engine::Handle<Label> labelCharacterDescription;
  ::Engine::Handle<::Engine::GameObject> containerCharacterBonus;
  ::Engine::Handle<Label> labelTextItemDropRate;
  ::Engine::Handle<Label> labelItemDropRateBonus;
  ::Engine::Handle<Label> labelTextItemDropRateNoCharacters;
  Tooltip tooltipItemDropRate;
  Tooltip tooltipStoryModeUnlock;

  EnumClass characterSelectedOnStart = EnumClass::Count;
  bool tooltipDropRateActive = false;
  bool tooltipStoryModeUnlockActive = false;
  bool charactersTutorial = false;

  // Run by the popup manager before the screen shows.
  void Setup(EnumClass characterSelected);
  void RefreshCharacterDescription(EnumClass characterClass);
  void SetItemDropRate();
  void HideStoryModeButton();
  void ShowStoryModeButton();
  void InitiateHidePopup();
  void HidePopup();
  void TryHero();
  void TooltipDropRatePrepare();
  void TooltipDropRateShow();
  void TooltipDropRateHide();
  void TooltipStoryModeUnlockPrepare();
  void TooltipStoryModeUnlockShow();
  void TooltipStoryModeUnlockHide();
  void CheckIfCurrentCharacterIsSelected();
  void SetupBack();
  // The back key: hides the open tooltips if any, else asks to close; the
  // screen keeps its back action while it stays.
  void BackPressed();
  // Starts hiding every open tooltip of the screen; false when none was open.
  bool HideOpenTooltips();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  ::Engine::Routine SetBlackOutDelayed();
  // Held from a passing close request until the screen has hidden.
  ::Engine::LockToken closingLock_;
  // Last: callbacks handed to tweens end before the other members go.
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Quenthal
