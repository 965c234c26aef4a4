#pragma once
// Shows or hides a part of a screen that may be missing from its template;
// a part already in the asked state is left alone, so nothing is switched on
// or off again. Main thread.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal::ShownParts {

inline void Show(::Engine::GameObject* object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}
template <class T>
void Show(const ::Engine::Handle<T>& part, bool shown) {
  if (T* p = part.Get()) Show(p->GetGameObject(), shown);
}
inline void Show(const ::Engine::Handle<::Engine::GameObject>& object, bool shown) { Show(object.Get(), shown); }

}  // namespace Quenthal::ShownParts
