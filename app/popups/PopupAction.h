#pragma once
// One request to open a popup, as the queueing openers build it and the
// popup manager's queue holds it (a value, copied in and out). The presenting
// step receives the callbacks, the button actions and the parameters in that
// order; parameters are the opener's own arguments, unpacked by the step in
// the order the opener packed them.
//
// Beside the opener's fields a request holds the back-key levels and input
// switches taken for it, shared by its copies: they are given back once,
// whoever ends it (a drop by a guard or the duplicate rule, a Clear, a
// missing template, a popup gone before its entrance ended), or handed to
// its popup at the entrance end.

#include <any>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <memory>
#include <vector>

#include "app/popups/EnumPopup.h"
#include "engine/core/Delegate.h"
#include "engine/core/OwnedLock.h"

namespace Quenthal {

struct PopupAction {
  using Action = Engine::Delegate<void()>;
  using ActionList = std::vector<Action>;
  using ParameterList = std::vector<std::any>;
  using PresentingStep = Engine::Delegate<void(Action, ActionList, ParameterList, Action)>;

  EnumPopup PopupType = EnumPopup::Count;
  PresentingStep Method;
  Action Callback;
  Action CallbackHide;
  ActionList ButtonsActions;
  ParameterList Parameters;
  float Delay = 0;

  // Set from the back-key manager's one-shot flag when the request is
  // queued: its presentation takes no queue lock of its own.
  bool ignoreDefaultBackButtonLocking = false;
  // Levels and switches held for this request; they go with its last copy.
  std::shared_ptr<std::vector<Engine::LockToken>> locks;
  // Given by the queue; tells a request apart from an equal one.
  uint64_t serial = 0;

  void Hold(Engine::LockToken lock) {
    if (!lock.IsHeld()) return;
    if (!locks) locks = std::make_shared<std::vector<Engine::LockToken>>();
    locks->push_back(std::move(lock));
  }
  // Takes the locks out of every copy of this request.
  std::vector<Engine::LockToken> TakeLocks() {
    std::vector<Engine::LockToken> out;
    if (locks) {
      out = std::move(*locks);
      locks->clear();
    }
    return out;
  }
};

// Parameter `index` of a request as the presenting step expects it; the
// fallback when the opener packed fewer values or one of another type.
template <class T>
T Param(const PopupAction::ParameterList& parameters, size_t index, T fallback = {}) {
  if (index >= parameters.size()) return fallback;
  if (const T* value = std::any_cast<T>(&parameters[index])) return *value;
  return fallback;
}

// Button action `index` of a request; empty when there is none.
inline PopupAction::Action ActionAt(const PopupAction::ActionList& actions, size_t index) {
  return index < actions.size() ? actions[index] : PopupAction::Action{};
}

}  // namespace Quenthal
