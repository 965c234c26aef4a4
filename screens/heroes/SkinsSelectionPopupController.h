#pragma once
// The skins screen: the hero carousel in its skins mode with the skin list
// of the previewed hero beside it, the hero's name under the first hub
// figure, and the close button. Closing rebuilds the hub figures whose
// hero's look changed or was previewed, saves the hero roster once when a
// skin was worn, and brings the whole hub back (its buttons, top bar and
// figures).
//
// Rules it keeps:
//   - A close while the back key is locked does nothing.
//   - Opening never changes the hub figure: the first skin selection only
//     marks the screen initialised. After a chest gave the first race skin
//     the screen opens on that skin's hero (or its twin that shares the race
//     skins) with the skin selected and shown at once.
// Main thread.

#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "balance/types/EnumClass.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class PopupController;
class SkinsSelectionPopupController;
class UICharactersSelector;

class SkinsSelectionPopupTweens final : public ScreenTweens {
 public:
  ::Engine::Handle<SkinsSelectionPopupController> skinsSelectionPopupController;
  ::Engine::Handle<::Engine::Transform> buttonClose;
  ::Engine::Handle<::Engine::Transform> containerLeft;
  ::Engine::Handle<::Engine::Transform> containerRight;
  ::Engine::Handle<::Engine::Transform> buttonSelect;
  ::Engine::Handle<::Engine::Transform> labelCharacterName;

  float sPosButtonClose = 120, ePosButtonClose = -39;
  float sPosContainerLeft = -320, ePosContainerLeft = 165;
  float sPosContainerRight = 320, ePosContainerRight = -165;
  float sPosButtonSelect = -137, ePosButtonSelect = 62;
  float sPosLabelCharacterName = -53, ePosLabelCharacterName = 146;
  static constexpr float ButtonCloseX = 43, HiddenScale = 0.7f;

  void TweenScreen(EnumTweenDirection direction);
  // Every moving part inactive at its hidden place.
  void PrepareScreen();

 protected:
  void Awake() override { PrepareScreen(); }
  void OnDestroy() override { run_.Kill(); }

 private:
  void SetPartsActive(bool active) const;
  void InPopup();
  void OutPopup();
  ::Engine::Sequence run_;
};

class SkinsSelectionPopupController final : public ScreenController<SkinsSelectionPopupTweens> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<UICharactersSelector> charactersSelector;
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  ::Engine::Handle<Label> labelCharacterName;
  EnumClass characterSelectedOnStart = EnumClass::Count;
  bool isInitialized = false;
  bool characterSkinChangedUiSlot1 = false;
  bool characterSkinChangedUiSlot2 = false;
  bool characterSkinChangedUiSlot3 = false;

  void Setup();
  void SetupBack();
  void SetCharacterName(EnumClass characterClass);
  void InitiateHidePopup();
  void HidePopup();
  void CheckForCharacterPreviewRefresh();
  void CheckForCharactersRefresh();
  void ResetInitialSlotClassToSelectedOnStart();
  ::Engine::Routine CharacterPreviewChanged();
  // The in animation's end: the back key back, and the skins tutorial.
  void EntranceFinished();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ::Engine::LockToken closingLock_;
};

}  // namespace Quenthal
