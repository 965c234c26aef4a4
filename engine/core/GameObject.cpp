/*
 * Makes, finds and switches game objects and attaches their components, with the runtime holding
 * the object list and being told of changes. Searches walk that list and return active objects
 * only. Whether an object is active comes from a per-object cache keyed to the activity version,
 * so a switch must make the affected answers stale before anyone asks again. A change of shape
 * moves the hierarchy version and stamps this object and its ancestors with it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  // A transform and a part or two: one allocation instead of three growths.
  components_.reserve(4);
}

GameObject::~GameObject() {
  HierarchyChanged();
  // Components go before the object; the transform goes last, as the others
  // may still reach it while they are torn down.
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Runtime::Require().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
  auto& runtime = Runtime::Require();
  if (name.find('/') != std::string_view::npos) {
    size_t slash = name.find('/');
    std::string_view rootName = name.substr(0, slash);
    for (GameObject* o : runtime.AllGameObjects()) {
      if (o->GetTransform()->Parent() || o->Name() != rootName || o->IsBeingDestroyed()) continue;
      // For "A/B/C" the root must be named "A" and its transform is asked for "B/C". If that finds
      // nothing or an inactive object, the search goes on to the next root named "A".
      Transform* t = o->GetTransform()->Find(std::string(name.substr(slash + 1)));
      if (t && t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
    }
    return nullptr;
  }
  for (GameObject* o : runtime.AllGameObjects())
    if (o->Name() == name && o->ActiveInHierarchy() && !o->IsBeingDestroyed()) return o;
  return nullptr;
}

GameObject* GameObject::FindOrCreate(std::string_view name) {
  // Find passes over inactive objects, so an inactive namesake does not stop a new object from
  // being made.
  if (GameObject* found = Find(name)) return found;
  return Create(std::string(name));
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* o : Runtime::Require().AllGameObjects())
    if (o->tag_ == tag && o->ActiveInHierarchy() && !o->IsBeingDestroyed()) return o;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* o : Runtime::Require().AllGameObjects())
    if (o->tag_ == tag && o->ActiveInHierarchy() && !o->IsBeingDestroyed()) out.push_back(o);
  return out;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  auto& runtime = Runtime::Require();
  Transform* root = object->GetTransform()->Root();
  if (root != object->GetTransform())
    Debug::LogWarning("DontDestroyOnLoad only works for root objects; keeping the root of '" + object->Name() + "'");
  runtime.MoveToScene(*root->GetGameObject(), runtime.Scenes().DontDestroyOnLoadScene());
}

bool GameObject::ActiveInHierarchy() const {
  const uint64_t version = ActivityVersion();
  if (activeVersion_ == version) return activeInHierarchy_;
  bool active = activeSelf_;
  // An object switched off answers without looking up. Otherwise the question climbs, and each
  // ancestor asked caches its own answer, so a sibling asked next stops at the shared parent.
  if (active)
    if (const GameObject* parent = Parent()) active = parent->ActiveInHierarchy();
  activeInHierarchy_ = active;
  activeVersion_ = version;
  return active;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Taken before the switch flips, since the old answer cannot be worked out afterwards and the
  // runtime is handed it below.
  const bool was = ActiveInHierarchy();
  activeSelf_ = active;
  ActivityChangedHere();
  ShapeChanged();
  Runtime::Require().ChildActivationChanged(*this, was);
}

GameObject* GameObject::Parent() const {
  Transform* p = transform_ ? transform_->Parent() : nullptr;
  return p ? p->GetGameObject() : nullptr;
}

void GameObject::ActivityChangedHere() {
  if (transform_ && transform_->ChildCount() == 0) {
    // The counter starts at 0 and never reaches this value in practice, so the next question
    // recomputes. With children, the shared counter must move instead, because descendants cache
    // answers that depend on this object.
    activeVersion_ = UINT64_MAX;
    HierarchyChanged();
  } else {
    ActivityChanged();
  }
}

void GameObject::ShapeChanged() {
  HierarchyChanged();
  const uint64_t version = HierarchyVersion();
  for (GameObject* o = this; o; o = o->Parent()) o->subtreeVersion_ = version;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Set first, so the component already knows its object when the runtime is told of it.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  ShapeChanged();
  Runtime::Require().OnComponentAttached(*raw);
}

}  // namespace Engine
