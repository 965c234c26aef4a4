#pragma once
// The avatar picker's grid: a scroll area of cells, one a collection avatar
// (grey on a grey frame while locked) or a simple avatar (always there), and
// the toast that says how a locked avatar unlocks.
//
// Rules it keeps:
//   - Opening scrolls to the row of the chosen avatar's cell, without the
//     scroll event; a choice in no cell leaves the grid at the top.
//   - The toast's run stays registered after it has ended, until it is
//     killed: a tap on a locked avatar while the toast shows hides it, and
//     so does the first tap after a toast ran out; the tap after that shows
//     a new one.
//   - An unlocked tap stores the choice (the collection saves and sends a
//     new one) on the options screen and closes the picker; without the
//     options screen nothing changes and the picker stays.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "app/widgets/SpriteGrayscale.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/heroes/AvatarManager.h"

namespace Quenthal {

class UIProfileAvatar;

class UIProfileAvatarsController final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* ToastSequenceId = "LockedAvatarToast";
  static constexpr const char* HideToastSequenceId = "HideLockedAvatarToast";
  static constexpr float ToastHiddenScale = 0.7f;
  static constexpr float ToastHold = 2.0f;
  static constexpr float ToastQuickHide = 0.1f;

  ::Engine::Handle<::Engine::GameObject> containerLockedAvatarToast;
  ::Engine::Handle<Label> labelAvatarUnlockText;
  ::Engine::Handle<::Engine::UIScrollArea> scrollAvatars;
  std::vector<::Engine::Handle<UIProfileAvatar>> profileAvatars;
  // The toast's local height hidden and shown.
  float sPosContainerLockedAvatarToast = 364;
  float ePosContainerLockedAvatarToast = 248;
  // From the toast's start until it has hidden again.
  bool toastLockedAvatarActive = false;

  // The scroll position of a grid row (1 at the top); 0 for no row.
  static float ScrollPositionOfRow(int32_t row);
  void SetScrollPosition();
  void ShowLockedAvatarToast(AvatarManager::AvatarCategory category, int32_t avatarId);
  void HideImmediatelyLockedAvatarToast();
  void SetAvatarUnlockText(AvatarManager::AvatarCategory category, int32_t avatarId);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ToastHidden();
};

class UIProfileAvatar final : public ::Engine::Behaviour {
 public:
  // Negative for a simple avatar.
  int32_t avatarId = 0;
  bool simpleAvatar = false;
  // 1 to 9, top to bottom.
  int32_t rowId = 1;
  AvatarManager::AvatarState currentAvatarState = AvatarManager::AvatarState::Locked;
  ::Engine::Handle<UIProfileAvatarsController> avatarsController;
  ::Engine::Handle<::Engine::Sprite> spriteAvatar;
  ::Engine::Handle<::Engine::SlicedSprite> spriteAvatarBackground;
  // Found on the cell when it starts.
  ::Engine::Handle<::Engine::UIItem> buttonAvatar;
  ::Engine::Handle<SpriteGrayscale> grayscaleAvatar;

  void SetAvatar(int32_t id);
  void Select();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenthal
