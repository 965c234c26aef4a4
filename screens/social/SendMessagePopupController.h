#pragma once
// The send-message popup: a text mail with a title and a text to another
// player, or an invitation to the player's own clan with a text, shown with
// the clan's name and badge. It sends through the mailbox manager, which
// pushes the mail at once or keeps it in its offline cache, and closes.
//
// Rules it keeps:
//   - Send and cancel do nothing while the back key is held (the entrance
//     holds it until its end).
//   - A field's text is cleaned of bad words, web addresses, runs of
//     punctuation, emoji and NULs as it loses the focus; empty titles and
//     texts are sent as they are.
//   - An invitation goes only while the player has a clan; its success
//     action then runs whatever the manager answered (pushed or cached).
// Made for each opening and destroyed when hidden. Main thread.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Tween.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class UIItem;
}

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ClanBadgeEntryController;
class PopupController;
class SendMessagePopupController;
class UITextOutlineInput;

class SendMessagePopupTweens final : public ScreenTweens {
 public:
  // Local y of the body hidden and shown.
  static constexpr float sPosContainer = 516.32f, ePosContainer = 16.32f;
  // Kept with the body's; no animation moves the close button.
  static constexpr float sPosButtonClose = -391, ePosButtonClose = -248;
  static constexpr float HiddenScale = 0.7f;

  ::Engine::Handle<SendMessagePopupController> sendMessagePopupController;
  ::Engine::Handle<::Engine::GameObject> container;

  // The body hidden, up and small, as it is made.
  void HideBody();
  // In: the body shows, comes down and grows; then FinishSetup and the
  // callback. Out: it goes up and shrinks; then HidePopup and the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});

 protected:
  void OnDestroy() override;

 private:
  ::Engine::Tween run_;
  // Send and cancel wait for the entrance's end, whoever opened the popup.
  ::Engine::LockToken entranceLock_;
};

class SendMessagePopupController final : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  template <class T>
  using Ref = ::Engine::Handle<T>;

  // ---- Set by the template's builder ----
  Ref<SendMessagePopupTweens> tweensController;
  Ref<PopupController> popupController;
  Ref<::Engine::UIItem> cancelButton, sendButton;
  Ref<UITextOutlineInput> titleInput, descriptionInput;
  Ref<::Engine::GameObject> textMessageContainer, invitationMessageContainer;
  Ref<Label> clanName;
  Ref<ClanBadgeEntryController> clanBadge;

  // ---- What the set-up was given ----
  std::string playerID;
  bool isInvitationMessage = false;
  Action successAction;

  void Setup(const std::string& playerID, bool isInvitationMessage, Action successAction);
  // The entrance is over: the back key the opening held is given back.
  void FinishSetup();
  void SetupBack();
  void InitiateHidePopup();
  void HidePopup(Action callback = {});
  void SendButton();
  void CancelButton();

  // The text a player typed, as it may go out: bad words, addresses and
  // punctuation runs starred, emoji and NULs dropped.
  static std::string CleanText(const std::string& typed);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons(bool bind);
  void TitleFocusChanged(bool focused);
  void DescriptionFocusChanged(bool focused);

  Action backAction_;
  ::Engine::LockToken exitLock_;
};

}  // namespace Quenthal
