#pragma once
// One request to open a popup, as the queueing openers build it and the
// popup manager's queue holds it (a value, copied in and out). The presenting
// step receives the callbacks, the button actions and the parameters in that
// order; parameters are the opener's own arguments, unpacked by the step in
// the order the opener packed them.
//
// Beside the opener's fields the manager keeps two facts per request, so the
// back-key locks a request stands for travel with it and are released once,
// whoever ends it (its entrance, a missing template, a Clear).

#include <any>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/popups/EnumPopup.h"
#include "engine/core/Delegate.h"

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
  // Lock levels the opener took for this request and that its entrance end
  // releases; released at once if the request is dropped instead.
  int32_t openerLocks = 0;
  // Given by the queue; tells a request apart from an equal one.
  uint64_t serial = 0;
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
