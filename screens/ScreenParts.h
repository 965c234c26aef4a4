#pragma once
// Reaching a part of a screen that may be missing from its template: its
// transform, showing or hiding it, and sliding it. A missing part is left
// alone. Main thread.

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace Engine {
class Sequence;
}

namespace Quenthal::ScreenParts {

template <class T>
::Engine::Transform* Tr(const ::Engine::Handle<T>& part) {
  if constexpr (std::is_same_v<T, ::Engine::Transform>)
    return part.Get();
  else
    return part ? part->GetTransform() : nullptr;
}

inline void Show(::Engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class T>
void Show(const ::Engine::Handle<T>& part, bool shown) {
  if (::Engine::Transform* t = Tr(part)) t->GetGameObject()->SetActive(shown);
}

// A part's move to a local y and its scale on every axis, side by side at `at`.
void Slide(::Engine::Sequence& sequence, float at, ::Engine::Transform* t, float y, float scale, float seconds,
           ::Engine::Ease ease);

}  // namespace Quenthal::ScreenParts
