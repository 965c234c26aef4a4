#pragma once
// One request to open a popup, as the queueing openers build it and the
// popup manager's queue holds it (a value, copied in and out). Its
// presenting step is bound to the opener's arguments, one struct per popup
// kind that the opener fills and the step reads, so a wrong argument is a
// compile error; the step receives the caller's callbacks when the request
// is taken.
//
// Beside the opener's fields a request holds the back-key levels and input
// switches taken for it, shared by its copies: they are given back once,
// whoever ends it (a drop by a guard or the duplicate rule, a Clear, a
// missing template, a popup gone before its entrance ended), or handed to
// its popup at the entrance end.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/popups/EnumPopup.h"
#include "engine/core/Delegate.h"
#include "engine/core/OwnedLock.h"

namespace Quenthal {

// The arguments a request carries, held for reading its queue (the
// presenting step gets them typed, bound when the request was made).
struct PopupArguments {
  virtual ~PopupArguments() = default;
};
template <class T>
struct PopupArgumentsOf final : PopupArguments {
  explicit PopupArgumentsOf(T arguments) : value(std::move(arguments)) {}
  const T value;
};

struct PopupAction {
  using Action = Engine::Delegate<void()>;
  // The presenting step with its arguments bound: given the callback and the callbackHide.
  using PresentingStep = Engine::Delegate<void(Action, Action)>;

  EnumPopup PopupType = EnumPopup::Count;
  PresentingStep Method;
  Action Callback;
  Action CallbackHide;
  float Delay = 0;
  // The opener's arguments; null for the kinds that take none.
  std::shared_ptr<const PopupArguments> Arguments;

  // Set from the back-key manager's one-shot flag when the request is
  // queued: its presentation takes no queue lock of its own.
  bool ignoreDefaultBackButtonLocking = false;
  // Levels and switches held for this request; they go with its last copy.
  std::shared_ptr<std::vector<Engine::LockToken>> locks;
  // Given by the queue; tells a request apart from an equal one.
  uint64_t serial = 0;

  // The arguments as the opener of kind `T` filled them; null for a request
  // of another kind.
  template <class T>
  const T* ArgumentsAs() const {
    const auto* held = dynamic_cast<const PopupArgumentsOf<T>*>(Arguments.get());
    return held ? &held->value : nullptr;
  }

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

}  // namespace Quenthal
