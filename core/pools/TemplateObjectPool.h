#pragma once
// A pool of copies of an object template (a built-in template by resource
// path). Copies are made at the origin without rotation under the parent,
// with the template's scale when applyScale is set. TemplateObjectPoolOf<T>
// hands out the copies' component T.

#include <string>

#include "core/pools/ObjectPool.h"
#include "core/reflection/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"

namespace Orvandel {

class TemplateObjectPool : public BaseObjectPool<Engine::Handle<Engine::GameObject>> {
 public:
  using Element = Engine::Handle<Engine::GameObject>;
  using Callback = std::function<void(Engine::GameObject*)>;

  // An unknown path is an argument error through the exception policy
  // ("Resource Load Exception. The resource under {0} can't be found!"); the
  // pool then makes nothing.
  explicit TemplateObjectPool(std::string resourcePath, Engine::Transform* parent = nullptr, bool applyScale = false);

  bool IsValid() const { return valid_; }
  // A new copy (with objectCreated called), or null for an invalid pool.
  Engine::GameObject* CreateCopy();
  // Calls willDestroyObject and destroys the copy.
  void DestroyCopy(Engine::GameObject* object);

  Callback objectCreated;
  Callback willDestroyObject;
  Callback objectTaken;
  Callback objectReturned;

 protected:
  Element CreateElement() override;
  void DestroyElement(Element& element) override;
  void OnObjectTaken(Element& element) override;
  void OnObjectReturned(Element& element) override;

 private:
  std::string resourcePath_;
  Engine::Handle<Engine::Transform> parent_;
  bool applyScale_;
  bool valid_;
};

template <class T>
class TemplateObjectPoolOf : public BaseObjectPool<Engine::Handle<T>> {
 public:
  using Element = Engine::Handle<T>;
  explicit TemplateObjectPoolOf(std::string resourcePath, Engine::Transform* parent = nullptr, bool applyScale = false)
      : objects_(std::move(resourcePath), parent, applyScale) {}

  TemplateObjectPool& Objects() { return objects_; }

 protected:
  Element CreateElement() override {
    Engine::GameObject* object = MakeObject();
    if (!object) return Element();
    T* component = object->GetComponent<T>();
    if (!component) {
      ReportMissingComponent();
      Engine::Object::Destroy(object);
      return Element();
    }
    return Element(component);
  }
  void DestroyElement(Element& element) override {
    if (T* component = element.Get()) DestroyObject(component->GetGameObject());
  }

 private:
  Engine::GameObject* MakeObject();
  void DestroyObject(Engine::GameObject* object);
  static void ReportMissingComponent();
  TemplateObjectPool objects_;
};

namespace detail {
void ReportMissingTemplateComponent(const std::string& typeName);
}  // namespace detail

template <class T>
Engine::GameObject* TemplateObjectPoolOf<T>::MakeObject() {
  return objects_.CreateCopy();
}
template <class T>
void TemplateObjectPoolOf<T>::DestroyObject(Engine::GameObject* object) {
  objects_.DestroyCopy(object);
}
template <class T>
void TemplateObjectPoolOf<T>::ReportMissingComponent() {
  const std::string name = TypeRegistry::Of<T>().FullName();
  detail::ReportMissingTemplateComponent(name.empty() ? typeid(T).name() : name);
}

}  // namespace Orvandel
