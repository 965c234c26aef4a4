#pragma once
// The small clan card: a clan's name, members, level, badge and required
// power with the join buttons, embedded in the player profile card and as
// the clan-info popup (a mailbox invitation, the enemy clan in clan wars).
// Show slides the card in from y 605 to 0 over 0.15 s on unscaled time (the
// dimmer to 0.8), holding the back key meanwhile, and pushes the card's
// own back action (which hides it); while the card moves Show does nothing,
// and on a card already shown it only replaces the join callback. Clicks on
// close and join are ignored while it moves. The join buttons are covered
// for a Closed clan, the player's own clan or a card asked without them.
// A join tap: without a clan the members check, then the power check, the
// card and the profile under it close and the join goes; a member of
// another clan leaves first (after confirming, in the embedded card). The
// join callback runs once after a join's answer, not after a failure. A
// card that goes away takes its back action and lock with it. Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Tween.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanJoining.h"

namespace Engine {
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ClanBadgeEntryController;

class ClanSmallInfoController : public ::Engine::Behaviour {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Action = ::Engine::Delegate<void()>;

  static constexpr float kHiddenY = 605;
  static constexpr float kSlideSeconds = 0.15f;
  static constexpr float kDimmedAlpha = 0.8f;

  H<::Engine::Transform> Container;
  H<Label> ClanName, Members, Level;
  H<ClanBadgeEntryController> ClanBadge;
  H<::Engine::GameObject> JoinNotAvailableContainer;
  H<Label> JoinButtonText, BribeButtonText, BribeValueText;
  H<::Engine::GameObject> JoinButton, BribeButton;
  H<Label> RequiredPower;
  H<::Engine::Sprite> Dimmer;
  H<::Engine::GameObject> ClosedClan;
  // Hiding runs the card's own slide, and a member's join asks to leave first.
  bool isClanPopup = true;
  // The card is the clan-info popup: the popup framework closes it, and it never closes a profile card.
  bool isGlobalPopup = false;
  Action joinCallback;
  H<::Engine::UIItem> buttonClose, buttonJoin, buttonJoinBribe, buttonClanLeaveDimmer, backgroundButtonClose;

  void Show(std::shared_ptr<OPLUX::Clan> clan, bool joinButton, Action callback, Action success);
  void Setup(std::shared_ptr<OPLUX::Clan> clan, bool joinButton);
  void SetJoinButton(const OPLUX::Clan& clan);
  // The card's own clan.
  void SetJoinButton();
  void Hide(Action callback = {});
  void HideManually(Action callback = {});
  void ButtonCloseClick();
  void ClickJoin();
  void HideWithPlayerProfile();

  const std::shared_ptr<OPLUX::Clan>& ShownClan() const { return _clan; }
  bool IsVisible() const { return isVisible; }
  bool IsWhileAnimation() const { return isWhileAnimation; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(bool bind);
  // The card's back action: Hide without a callback.
  void BackKey() { Hide(); }
  void SetContainerY(float y);
  // The card slides to `y` and the dimmer fades to `alpha` over
  // kSlideSeconds on unscaled time; `faded` runs at the fade's end, `done`
  // at the slide's (at once without a container).
  void Slide(float y, float alpha, std::function<void()> faded, std::function<void()> done);
  void RemoveBackAction();
  static void Join(const OPLUX::Clan& clan, H<ClanSmallInfoController> card, Action success);
  static void LeaveThenJoin(const OPLUX::Clan& clan, H<ClanSmallInfoController> card, Action success);

  std::shared_ptr<OPLUX::Clan> _clan;
  bool isVisible = false;
  bool isWhileAnimation = false;
  ::Engine::LockToken slideLock_;
  Action backAction_;
  ::Engine::Tween slide_, dim_;
};

}  // namespace Quenthal
