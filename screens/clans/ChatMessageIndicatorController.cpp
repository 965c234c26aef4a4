/*
 * Drives a badge that counts new chat messages. Setup subscribes it either to one friend's room or
 * to the chat tabs; each refresh is filtered, stored in newMessages and passed to Announce, which
 * shows or bumps the badge and writes its label, or the count drops to zero and HideBadge shrinks
 * it away. OnEnable rebuilds the badge from newMessages without animation, so that field must
 * agree with what was last shown. Dinitialize and OnDestroy both end the subscriptions.
 */
#include "screens/clans/ChatMessageIndicatorController.h"

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/TutorialProgress.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "net/cloud/chat/Room.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanViewChatController.h"

namespace Quenthal {
namespace {

using ::Engine::Tweens;
using RefreshHandler = ::Engine::Delegate<void(ClansViewManager::MessagesFilter, int32_t)>;
using FriendHandler = ::Engine::Delegate<void(::TarvoskCloud::Chat::Room*, int32_t)>;
using PanelHandler = ::Engine::Delegate<void()>;

constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.15f;
constexpr float kBumpSeconds = 0.2f;

ClanViewChatController* ChatView() {
  ClanManager* clans = ClanManager::Instance();
  return clans ? clans->clanViewChat.Get() : nullptr;
}

}  // namespace

std::string ChatMessageIndicatorController::AmountText(int32_t amount) {
  // Nine still shows as "9"; ten and more become "!", so the label never exceeds one character for
  // a count of zero or above.
  return amount > 9 ? "!" : std::to_string(amount);
}

bool ChatMessageIndicatorController::TutorialAllowsBadges() {
  const EnumTutorialFightAndInventoryStep step = TutorialProgress::FightAndInventoryStep();
  return step == EnumTutorialFightAndInventoryStep::Finished ||
         step == EnumTutorialFightAndInventoryStep::Congratulations;
}

bool ChatMessageIndicatorController::IsShowing() const {
  const ::Engine::GameObject* badge = Container.Get();
  return badge && badge->ActiveSelf();
}

void ChatMessageIndicatorController::Awake() {
  // Awake, OnEnable and Setup each take the id, so it is set whichever of them runs first.
  if (const ::Engine::GameObject* badge = Container.Get()) objID = badge->GetInstanceID();
}

void ChatMessageIndicatorController::OnEnable() {
  ::Engine::GameObject* badge = Container.Get();
  if (!badge) return;
  objID = badge->GetInstanceID();
  if (newMessages < 1) {
    // Left at zero scale and switched off, the state from which ShowBadge grows it.
    badge->GetTransform()->SetLocalScale({0, 0, 1});
    badge->SetActive(false);
    return;
  }
  badge->SetActive(true);
  badge->GetTransform()->SetLocalScale({1, 1, 1});
  SetLabel(newMessages);
}

// ---- set-up --------------------------------------------------------------------------

void ChatMessageIndicatorController::Setup() {
  // The counts start over, so a badge summing the tabs is complete only after each tab has been
  // refreshed.
  messagesPerFilter = {};
  if (const ::Engine::GameObject* badge = Container.Get()) objID = badge->GetInstanceID();
  // Set up again, it listens once.
  Unsubscribe();
  subscribed_ = true;
  // A friend's badge listens to this one event and takes no part in the tabs, the saved filter or
  // the panel.
  if (isFriends) {
    ClansViewManager::OnFriendMessagesRefreshed += FriendHandler::Bind(this, &ChatMessageIndicatorController::RefreshFriendsIndicator);
    return;
  }
  if (useFilterDependsOnSelectedChat) {
    const int32_t saved = VARNSaveLoadManager::Instance().GetInt(ClanViewChatController::FilterKey, 0);
    // A stored value outside 0 to 3, such as -1 or 4, falls back to the clan tab instead of
    // becoming an invalid filter.
    filter = saved >= 0 && saved <= 3 ? static_cast<ChatFilter>(saved) : ChatFilter::Clan;
    useChatFilter = true;
  }
  ClansViewManager::OnMessagesRefreshed += RefreshHandler::Bind(this, &ChatMessageIndicatorController::RefreshIndicator);
  // The chat view's events are joined only if the view exists at this moment; one created later
  // needs another Setup.
  if (ClanViewChatController* chat = ChatView()) {
    chat->OnShowChat += RefreshHandler::Bind(this, &ChatMessageIndicatorController::RefreshIndicator);
    chat->OnChatFilterChange += RefreshHandler::Bind(this, &ChatMessageIndicatorController::UpdateChatFilter);
  }
  if (reactOnToggleClanView && InternalContainer) {
    ClansViewManager::onShow += PanelHandler::Bind(this, &ChatMessageIndicatorController::OnPanelShown);
    ClansViewManager::onHide += PanelHandler::Bind(this, &ChatMessageIndicatorController::OnPanelHidden);
  }
}

void ChatMessageIndicatorController::Dinitialize() { Unsubscribe(); }

void ChatMessageIndicatorController::OnDestroy() { Unsubscribe(); }

void ChatMessageIndicatorController::Unsubscribe() {
  // Makes a repeated call harmless, as when Dinitialize is followed by OnDestroy. The handlers of
  // both kinds of badge are removed below, whichever Setup had added.
  if (!subscribed_) return;
  subscribed_ = false;
  ClansViewManager::OnFriendMessagesRefreshed -=
      FriendHandler::Bind(this, &ChatMessageIndicatorController::RefreshFriendsIndicator);
  ClansViewManager::OnMessagesRefreshed -= RefreshHandler::Bind(this, &ChatMessageIndicatorController::RefreshIndicator);
  ClansViewManager::onShow -= PanelHandler::Bind(this, &ChatMessageIndicatorController::OnPanelShown);
  ClansViewManager::onHide -= PanelHandler::Bind(this, &ChatMessageIndicatorController::OnPanelHidden);
  if (ClanViewChatController* chat = ChatView()) {
    chat->OnShowChat -= RefreshHandler::Bind(this, &ChatMessageIndicatorController::RefreshIndicator);
    chat->OnChatFilterChange -= RefreshHandler::Bind(this, &ChatMessageIndicatorController::UpdateChatFilter);
  }
}

void ChatMessageIndicatorController::OnPanelShown() {
  // Only the inner object is switched. The badge and its count carry on while the panel is open
  // and are up to date when it closes.
  if (::Engine::GameObject* inner = InternalContainer.Get()) inner->SetActive(false);
}

void ChatMessageIndicatorController::OnPanelHidden() {
  if (::Engine::GameObject* inner = InternalContainer.Get()) inner->SetActive(true);
}

// ---- counts --------------------------------------------------------------------------

void ChatMessageIndicatorController::RefreshIndicator(ChatFilter tab, int32_t amount) {
  if (useChatFilter) {
    if (tab != filter) return;
    // Without a clan the clan tab has nothing to count, so the amount received is dropped.
    if (tab == ChatFilter::Clan && !ClanManager::myClan) {
      newMessages = 0;
      HideBadge();
      return;
    }
  }
  const auto index = static_cast<size_t>(tab);
  if (index < messagesPerFilter.size()) messagesPerFilter[index] = amount;
  if (!useChatFilter) {
    // Summed in 64 bits and capped, so large counts cannot overflow. A badge without a filter
    // shows the total: with 2 in one tab, a refresh of another to 3 gives 5.
    int64_t sum = 0;
    for (int32_t count : messagesPerFilter) sum += count;
    amount = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
  }
  newMessages = amount;
  if (amount < 1 || !TutorialAllowsBadges() || (filter == ChatFilter::Clan && !ClanManager::myClan)) {
    // Zeroed as well as hidden, so OnEnable does not bring the badge back. After the tutorial it
    // appears with the next refresh, not by itself.
    newMessages = 0;
    HideBadge();
    return;
  }
  Announce(amount);
}

void ChatMessageIndicatorController::UpdateChatFilter(ChatFilter tab, int32_t) {
  if (!useFilterDependsOnSelectedChat) return;
  // The amount is ignored, so the badge keeps its old number until the new tab is refreshed.
  filter = tab;
  useChatFilter = true;
}

void ChatMessageIndicatorController::RefreshFriendsIndicator(::TarvoskCloud::Chat::Room* room, int32_t amount) {
  // The event covers all friends' rooms; this badge answers only for its own.
  if (!room || room->name != friendRoomId) return;
  if (amount < 1) {
    newMessages = 0;
    HideBadge();
    return;
  }
  newMessages = amount;
  Announce(amount);
}

void ChatMessageIndicatorController::RefreshFriendsIndicatorManually(int32_t amount) {
  if (amount < 1) {
    newMessages = 0;
    HideBadge();
    return;
  }
  newMessages = amount;
  if (::Engine::GameObject* badge = Container.Get()) {
    // A hide still running would switch the badge off when it completes, so the tweens are stopped
    // before it is shown at full size.
    Tweens::Kill(TweenId(ShowTweenId));
    Tweens::Kill(TweenId(HideTweenId));
    badge->SetActive(true);
    badge->GetTransform()->SetLocalScale({1, 1, 1});
  }
  SetLabel(amount);
}

void ChatMessageIndicatorController::Announce(int32_t amount) {
  // A badge already out bumps, unless one of its animations is still playing.
  if (IsShowing()) {
    // During an animation only the number changes, so a burst of messages does not restart the
    // bump over and over.
    if (!Tweens::IsTweening(TweenId(ShowTweenId)) && !Tweens::IsTweening(TweenId(HideTweenId)) &&
        !Tweens::IsTweening(TweenId(BumpTweenId)))
      Bump();
  } else {
    ShowBadge();
  }
  SetLabel(amount);
}

void ChatMessageIndicatorController::SetLabel(int32_t amount) {
  if (auto* label = AmountLabel.Get()) label->SetTextDirectly(AmountText(amount));
}

// ---- animations ----------------------------------------------------------------------

void ChatMessageIndicatorController::ShowBadge() {
  ::Engine::GameObject* badge = Container.Get();
  if (!badge) return;
  ::Engine::Transform* t = badge->GetTransform();
  // The boss reward's badge has the arrow: this one keeps out of its way.
  const ClansViewManager* panel = ClansViewManager::Instance();
  if (isOnArrow && panel && panel->bossRewardIndicatorOnArrowIsVisible) {
    // Full scale is set although the badge is kept off, and newMessages keeps its count.
    t->SetLocalScale({1, 1, 1});
    if (IsShowing()) badge->SetActive(false);
    return;
  }
  if (IsShowing()) return;
  Tweens::Kill(TweenId(ShowTweenId));
  Tweens::Kill(TweenId(HideTweenId));
  badge->SetActive(true);
  t->SetLocalScale({0, 0, 1});
  // OutBack overshoots full size a little before it settles, which gives the badge its pop.
  Tweens::Scale(t, ::Engine::Vector3{1, 1, 1}, kShowSeconds).SetEase(::Engine::Ease::OutBack).SetId(TweenId(ShowTweenId));
}

void ChatMessageIndicatorController::HideBadge() {
  ::Engine::GameObject* badge = Container.Get();
  if (!badge) return;
  Tweens::Kill(TweenId(ShowTweenId));
  Tweens::Kill(TweenId(HideTweenId));
  // Nothing is visible to shrink, so the end state is set directly.
  if (!badge->ActiveSelf()) {
    badge->GetTransform()->SetLocalScale({0, 0, 1});
    return;
  }
  // The tween may outlast the badge, so its end goes through a handle. The badge stays active
  // until the shrinking is done.
  const ::Engine::Handle<::Engine::GameObject> held(badge);
  Tweens::Scale(badge->GetTransform(), ::Engine::Vector3{0, 0, 1}, kHideSeconds)
      .SetEase(::Engine::Ease::OutQuad)
      .SetId(TweenId(HideTweenId))
      .OnComplete([held] {
        if (::Engine::GameObject* gone = held.Get()) gone->SetActive(false);
      });
}

void ChatMessageIndicatorController::Bump() {
  if (auto* burst = psNewMessage.Get()) burst->Play();
  ::Engine::GameObject* badge = Container.Get();
  if (!badge) return;
  Tweens::Kill(TweenId(BumpTweenId));
  Tweens::Kill(TweenId(ShowTweenId));
  Tweens::Kill(TweenId(HideTweenId));
  ::Engine::Transform* t = badge->GetTransform();
  // The punch swings around the scale it starts from, so that has to be exactly one.
  t->SetLocalScale({1, 1, 1});
  const ::Engine::Handle<::Engine::Transform> held(t);
  // Runs on completion and on a kill alike: a punch cut short would otherwise leave the badge
  // slightly too large or too small.
  const auto rest = [held] {
    if (::Engine::Transform* back = held.Get()) back->SetLocalScale({1, 1, 1});
  };
  Tweens::PunchScale(t, {0.2f, 0.2f, 0}, kBumpSeconds, 4, 1)
      .SetEase(::Engine::Ease::OutSine)
      .SetId(TweenId(BumpTweenId))
      .OnComplete(rest)
      .OnKill(rest);
}

}  // namespace Quenthal
