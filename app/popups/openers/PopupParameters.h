#pragma once
// Unpacking a queued request in its presenting step: the opener's arguments
// by position, in the order the opener packed them. A missing or differently
// typed value gives the fallback, so a step never reads past what was queued.

#include <any>
#include <cstddef>

#include "app/popups/PopupAction.h"

namespace Quenthal {

template <class T>
T Param(const PopupAction::ParameterList& parameters, size_t index, T fallback = {}) {
  if (index >= parameters.size()) return fallback;
  if (const T* value = std::any_cast<T>(&parameters[index])) return *value;
  return fallback;
}

inline PopupAction::Action ActionAt(const PopupAction::ActionList& actions, size_t index) {
  return index < actions.size() ? actions[index] : PopupAction::Action{};
}

}  // namespace Quenthal
