/*
 * Drives the send-message popup: it slides the body in and out, cleans what the player typed,
 * hands the mail to the mailbox manager and closes. Setup stores the arguments first; the end of
 * the entrance calls FinishSetup, which has the popup give back its locks. Both buttons close
 * through the back-button manager, whose stack holds the action SetupBack registered, so
 * InitiateHidePopup is the common way out. From there the Out animation leads to HidePopup and the
 * popup's own hide. One lock token covers the entrance and another the exit.
 */
#include "screens/social/SendMessagePopupController.h"

#include <fmt/format.h>

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/SoundEffects.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/text/BadWordFilter.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/social/MailboxManager.h"

namespace Quenthal {
namespace {

using Action = SendMessagePopupController::Action;
using ::Engine::Tweens;

// With no manager this counts as unlocked, so a missing manager does not block the buttons.
bool BackLocked() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}

void SetShown(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (::Engine::GameObject* p = part.Get(); p && p->ActiveSelf() != shown) p->SetActive(shown);
}

}  // namespace

// ---- The animation -----------------------------------------------------------------------

void SendMessagePopupTweens::HideBody() {
  ::Engine::GameObject* body = container.Get();
  if (!body) return;
  // Besides hiding the body, this sets the pose the entrance starts from; TweenPopup sets no start
  // values of its own.
  body->SetActive(false);
  ::Engine::SetLocalY(body->GetTransform(), sPosContainer);
  body->GetTransform()->SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
}

// An earlier run is killed first, so two sequences never move the body against each other. In
// takes the body from y 516.32 to 16.32, which is 500 units down, while it grows from 0.7 to 1;
// Out runs the same way back.
void SendMessagePopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  run_.Kill();
  isTweening = true;
  ::Engine::GameObject* body = container.Get();
  const bool in = direction == EnumTweenDirection::In;
  if (body && in) body->SetActive(true);
  if (in) entranceLock_ = VARNBackButtonManager::Hold("popup SendMessage: entrance");
  ::Engine::Sequence run = Tweens::NewSequence();
  if (body) {
    ::Engine::Transform* t = body->GetTransform();
    const float time = in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut;
    const auto ease = in ? UIConstants::tweenEaseIn : UIConstants::tweenEaseOut;
    run.Append(Tweens::LocalMoveY(t, in ? ePosContainer : sPosContainer, time).SetEase(ease));
    run.Join(Tweens::Scale(t, in ? 1.0f : HiddenScale, time).SetEase(ease));
  } else {
    // Without a body an empty wait of the same length stands in, so the completion below still
    // comes and the popup can still finish opening or closing.
    run.AppendInterval(in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut);
  }
  ::Engine::Handle<SendMessagePopupController> controller = sendMessagePopupController;
  run.SetUpdate(true).SetTarget(this).OnComplete([this, in, controller, callback] {
    // The flag and the lock are cleared before the controller and the callback run, so both find
    // the animation over. Out releases the entrance lock as well: if it replaced an unfinished In,
    // the token would otherwise stay held.
    isTweening = false;
    entranceLock_.Release();
    // Looked up at the end through a handle, since the controller may be gone by then; the
    // callback runs either way.
    if (SendMessagePopupController* c = controller.Get()) {
      if (in)
        c->FinishSetup();
      else
        c->HidePopup();
    }
    callback.InvokeIfSet();
  });
  run_ = run;
}

void SendMessagePopupTweens::OnDestroy() {
  // The completion captures a plain this pointer, so the run must not outlive this object.
  run_.Kill();
  entranceLock_.Release();
}

// ---- Set-up ------------------------------------------------------------------------------

void SendMessagePopupController::Setup(const std::string& id, bool invitation, Action onSuccess) {
  playerID = id;
  isInvitationMessage = invitation;
  successAction = std::move(onSuccess);
  // The back action is not registered here but when the popup calls this hook.
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &SendMessagePopupController::SetupBack);

  // The shared pointer is copied, so the clan stays alive to the end of the method even if myClan
  // is replaced.
  const std::shared_ptr<OPLUX::Clan> clan = ClanManager::myClan;
  SetShown(textMessageContainer, !isInvitationMessage);
  // An invitation without a clan leaves both containers hidden: the text one because it is an
  // invitation, this one because clan is null.
  SetShown(invitationMessageContainer, isInvitationMessage && clan);
  if (!isInvitationMessage || !clan) return;
  if (Label* name = clanName.Get()) name->SetTextDirectly(clan->ClanName);
  if (ClanBadgeEntryController* badge = clanBadge.Get()) badge->Setup(clan->ClanBadge);
}

void SendMessagePopupController::FinishSetup() {
  if (PopupController* popup = popupController.Get()) popup->ReleaseEntranceLocks();
}

void SendMessagePopupController::SetupBack() {
  // Kept in a member so that OnDestroy can take the same action off the stack.
  backAction_ = Action::Bind(this, &SendMessagePopupController::InitiateHidePopup);
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

// ---- Buttons and fields ------------------------------------------------------------------

void SendMessagePopupController::Start() {
  // Hooked up in Start rather than OnEnable, so enabling the popup again does not add the
  // listeners twice.
  if (UITextOutlineInput* title = titleInput.Get())
    title->OnFocusChange.Add(::Engine::Delegate<void(bool)>::Bind(this, &SendMessagePopupController::TitleFocusChanged));
  if (UITextOutlineInput* text = descriptionInput.Get())
    text->OnFocusChange.Add(
        ::Engine::Delegate<void(bool)>::Bind(this, &SendMessagePopupController::DescriptionFocusChanged));
}

void SendMessagePopupController::OnEnable() { BindButtons(true); }

void SendMessagePopupController::OnDisable() { BindButtons(false); }

void SendMessagePopupController::OnDestroy() {
  // Covers a popup destroyed in the middle of its exit. The back action is removed only while set,
  // because InitiateHidePopup empties it once the stack has given it up.
  exitLock_.Release();
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void SendMessagePopupController::BindButtons(bool bind) {
  using C = SendMessagePopupController;
  // One table serves binding and unbinding, so a new button needs a single entry here.
  const std::pair<Ref<::Engine::UIItem>*, void (C::*)()> buttons[] = {
      {&cancelButton, &C::CancelButton},
      {&sendButton, &C::SendButton},
  };
  ::Engine::BindClicks(this, buttons, bind);
}

std::string SendMessagePopupController::CleanText(const std::string& typed) {
  constexpr uint32_t kChecks =
      ::Engine::BadWordFilter::BadWords | ::Engine::BadWordFilter::Domains | ::Engine::BadWordFilter::Punctuation;
  const auto filter = ::Engine::BadWordFilter::Shipped();
  // Without a filter the first pass is skipped, but FilterText still runs.
  return VARNUtils::FilterText(filter ? filter->Filter(typed, kChecks) : typed);
}

void SendMessagePopupController::TitleFocusChanged(bool focused) {
  // Acts on losing the focus, not on gaining it, and writes the result back into the field, where
  // SendButton reads it.
  if (UITextOutlineInput* title = titleInput.Get(); title && !focused) title->SetText(CleanText(title->Text()));
}

void SendMessagePopupController::DescriptionFocusChanged(bool focused) {
  if (UITextOutlineInput* text = descriptionInput.Get(); text && !focused) text->SetText(CleanText(text->Text()));
}

void SendMessagePopupController::SendButton() {
  // Checked before anything is read or sent, so a press during the entrance or the exit sends no
  // mail.
  if (BackLocked()) return;
  const std::string title = titleInput ? titleInput->Text() : std::string();
  const std::string text = descriptionInput ? descriptionInput->Text() : std::string();
  if (isInvitationMessage) {
    // The invitation carries the clan's id, name and badge with the text; the title is not used.
    // Without a clan nothing is sent and successAction does not run, yet the popup still closes
    // below.
    if (const std::shared_ptr<OPLUX::Clan> clan = ClanManager::myClan) {
      Zuli2Social::MailboxManager::SendInvitationMessage(playerID, clan->ClanID, clan->ClanName, text, clan->ClanBadge);
      ::Orvandel::Log::Info("Send message: invitation to " + playerID);
      successAction.InvokeIfSet();
    } else {
      ::Orvandel::Log::Info("Send message: no clan to invite " + playerID + " to; nothing sent");
    }
  } else {
    const AvatarManager* avatars = AvatarManager::Instance();
    Zuli2Social::MailboxManager::SendTextMessage(playerID, title, text,
                                    avatars ? avatars->GetCurrentlySelectedAvatar() : std::string());
    ::Orvandel::Log::Info("Send message: text to " + playerID);
  }
  // Closes through the back stack instead of calling the hide directly, so the registered action
  // leaves the stack as it runs.
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance()) back->PerformBack();
}

void SendMessagePopupController::CancelButton() {
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance()) back->PerformBack();
}

// ---- Hiding ------------------------------------------------------------------------------

void SendMessagePopupController::InitiateHidePopup() {
  // The back key took this action off the stack.
  backAction_ = {};
  // Tested before this method takes its own exit lock, which would otherwise make the answer true.
  if (BackLocked()) {
    // Still open: the key finds it again next time.
    SetupBack();
    return;
  }
  exitLock_ = VARNBackButtonManager::Hold("popup SendMessage: exit");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  // With tweens, HidePopup is called when the Out run completes; without them it has to be called
  // here or the popup would stay open.
  if (SendMessagePopupTweens* tweens = tweensController.Get())
    tweens->TweenPopup(SendMessagePopupTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

void SendMessagePopupController::HidePopup(Action callback) {
  ::Engine::Handle<SendMessagePopupController> self(this);
  // Holds a handle because hiding may destroy the controller before this runs. The callback comes
  // first and the exit lock goes last; with no popup it is run directly, so the lock is not left
  // held.
  auto hidden = Action([self, callback] {
    callback.InvokeIfSet();
    if (SendMessagePopupController* c = self.Get()) c->exitLock_.Release();
  });
  if (PopupController* popup = popupController.Get())
    popup->Hide(hidden, true, ::Engine::Ease::InBack, 0.35f, false);
  else
    hidden();
}

}  // namespace Quenthal
