#pragma once
// The friendly-fight popup of the hub, for now its request form: a
// challenge to the named player waits for the player's confirm (which runs
// the accept action) or cancel. A second Show while one waits is dropped.
// Debt: the popup's own layout and its other locations come with the
// real-time PvP screens; until then the request is kept here. Static state
// only; main thread.

#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class FriendlyBattlePopupNew {
 public:
  using Action = ::Engine::Delegate<void()>;
  enum class Location { Invitation = 0, Request = 1 };

  struct Shown {
    Location location = Location::Request;
    std::string nickname;
    Action accept, cancel;
  };

  static void Show(Action accept, Action cancel, Location location, const std::string& nickname);
  static bool IsVisible() { return shown_.has_value(); }
  static const std::optional<Shown>& Current() { return shown_; }
  // The confirm button: hides the popup, then runs the accept action.
  static void Confirm();
  static void Cancel();

 private:
  static inline std::optional<Shown> shown_;
  // Put back to its start value by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{shown_};
};

}  // namespace Quenthal
