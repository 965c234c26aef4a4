#pragma once
// A pool of components of one type on the one engine object it was made for:
// creating adds a component, destroying destroys it.

#include "core/pools/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Orvandel {

template <class T>
class ComponentObjectPool : public ObjectPool<Engine::Handle<T>> {
 public:
  using Element = Engine::Handle<T>;
  explicit ComponentObjectPool(Engine::GameObject* owner, typename ObjectPool<Element>::Action resetter = {},
                               int32_t initialSize = 0)
      : ObjectPool<Element>(
            [owner = Engine::Handle<Engine::GameObject>(owner)]() -> Element {
              Engine::GameObject* object = owner.Get();
              return object ? Element(object->AddComponent<T>()) : Element();
            },
            [](Element& element) {
              if (T* component = element.Get()) Engine::Object::Destroy(component);
            },
            std::move(resetter), initialSize) {}
};

}  // namespace Orvandel
