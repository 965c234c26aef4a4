#pragma once
// A screen's buttons and the handlers their clicks call, subscribed or taken
// off in one pass; taken off first, so binding twice still calls once. A
// button its template did not wire is skipped.

#include <cstddef>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/ui/UIItem.h"

namespace Engine {

template <class Owner, class ButtonRef, std::size_t N>
void BindClicks(Owner* owner, const std::pair<ButtonRef*, void (Owner::*)()> (&buttons)[N], bool bind) {
  for (const auto& [button, method] : buttons) {
    UIItem* item = button->Get();
    if (!item) continue;
    const auto handler = Delegate<void()>::Bind(owner, method);
    item->OnClick.Remove(handler);
    if (bind) item->OnClick.Add(handler);
  }
}

}  // namespace Engine
