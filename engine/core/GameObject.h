#pragma once
// A named object in a scene: a transform, a list of components, an active
// switch. Game objects are owned by the runtime and live until destroyed or
// until their scene is unloaded.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/IPhysicsListener.h"

namespace Engine {

class Scene;

class GameObject final : public Object {
 public:
  // Creates an active object in the scene being built, or else in the active
  // scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The first object active in the hierarchy with this name; a name with "/"
  // is a path from a root object.
  static GameObject* Find(std::string_view name);
  // Finds the object by name, or creates it (active, at the root).
  static GameObject* FindOrCreate(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // Keeps a root object (and its children) alive across single scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  // The component T on the object of that name, the object and the
  // component made when missing, and the object kept across scene loads:
  // the home of a manager that lives for the whole run.
  template <class T>
  static T* SurvivingComponent(std::string_view name) {
    GameObject* carrier = FindOrCreate(name);
    T* component = carrier->GetComponent<T>();
    if (!component) component = carrier->AddComponent<T>();
    DontDestroyOnLoad(carrier);
    return component;
  }

  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  // The hierarchy version of the last change of shape inside this object's
  // subtree, itself included (an object, component or switch there made,
  // gone or moved). What is built from the subtree alone, such as a rig's
  // bones found by path, stays good while it stands, whatever changes
  // elsewhere in the tree.
  uint64_t SubtreeVersion() const { return subtreeVersion_; }
  void SetActive(bool active);

  Transform* GetTransform() const { return transform_; }
  Scene* GetScene() const { return scene_; }

  // Constructs the component in place. Awake (and OnEnable) run at once when
  // the object is active, or when it is first activated; inside a scene or
  // template build they wait until the build is complete, so fields set by
  // the builder are in place.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) static_cast<Behaviour*>(raw)->phases_ = Behaviour::PhasesOf<T>();
    if constexpr (std::is_base_of_v<IPhysicsListener, T>)
      static_cast<IPhysicsListener*>(raw)->callbacks_ = IPhysicsListener::CallbacksOf<T>();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    // A final component class is found by its exact type, which is what a
    // cast would find and far cheaper than one: the physics asks every
    // collider's parents for their rigid body whenever the tree changes.
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
      for (const auto& c : components_)
        if (typeid(*c) == typeid(T) && !c->IsBeingDestroyed()) return static_cast<T*>(c.get());
    } else {
      for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsBeingDestroyed()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsBeingDestroyed()) out.push_back(t);
    return out;
  }
  // Depth-first from this object; inactive objects are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->Children())
      if (auto* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->Parent())
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Runtime;
  friend class Transform;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  GameObject* Parent() const;
  // Moves the hierarchy version for a change of shape here, and stamps this
  // object and every one above it with the new version.
  void ShapeChanged();
  // This object was switched or moved: only its own subtree can change, so an
  // object without children (each part as a widget is built) forgets its own
  // activity alone and every other object keeps its answer.
  void ActivityChangedHere();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->Children())
      child->GetGameObject()->CollectInChildren(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // Once any behaviour was attached; the activation walk passes over the
  // components of objects that never held one (most of a widget's parts).
  bool hasBehaviours_ = false;
  Scene* scene_ = nullptr;
  size_t slot_ = 0;  // index in the runtime's object list
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  // ActiveInHierarchy as of that activity version (cleared on its own when
  // this object, without children, is switched or moved): the walk up is
  // asked many times a step.
  mutable uint64_t activeVersion_ = UINT64_MAX;
  mutable bool activeInHierarchy_ = false;
  uint64_t subtreeVersion_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace Engine
