#pragma once
// Showing or hiding a scene part through a handle, as screens do with the
// parts their builder gives them: a part the scene lacks, or one already
// destroyed, is left alone.

#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Engine {

inline void SetActive(const Handle<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

// A component's whole object.
template <std::derived_from<Component> T>
void SetActive(const Handle<T>& component, bool active) {
  if (T* c = component.Get()) c->GetGameObject()->SetActive(active);
}

}  // namespace Engine
