#pragma once
// The small clan card: a clan's summary with an optional join button.
// Show keeps the success action as the card's join callback, shows the card,
// locks the back key once and pushes the card's own back action (which hides
// the card), and slides the card in over 0.15 s on unscaled time; the end of
// the slide releases that lock and runs the callback. While the card
// animates Show does nothing; while it is shown Show only replaces the join
// callback. A card that goes away takes its back action off the stack.
// The card's contents come with the clan screens. Main thread.

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Tween.h"
#include "net/Forward.h"

namespace Quenthal {

class ClanSmallInfoController : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;

  void Show(std::shared_ptr<OPLUX::Clan> clan, bool joinButton, Action callback, Action successAction);
  // The card's back action.
  void Hide();
  // The join button: runs the kept join callback.
  void Join();

  bool IsVisible() const { return isVisible_; }
  bool IsAnimating() const { return isAnimating_; }

  // Content: shown only when the card is asked for a join button.
  ::Engine::Handle<::Engine::GameObject> joinButtonObject;

  // What the card was last filled from.
  std::shared_ptr<OPLUX::Clan> clan;
  bool joinButton = false;
  Action joinCallback;

 protected:
  void OnDestroy() override;

 private:
  bool isVisible_ = false;
  bool isAnimating_ = false;
  // Held while the card slides in.
  ::Engine::LockToken slideLock_;
  Action backAction_;
  ::Engine::Tween slide_;
};

}  // namespace Quenthal
