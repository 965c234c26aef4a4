/*
 * Fills a pool with copies of one template: the element hooks unwrap the handle and pass on to
 * CreateCopy and DestroyCopy, which place or destroy the object. The path is checked once, in the
 * constructor, and valid_ gates every later creation. The callbacks are optional and skipped when
 * unset.
 */
#include "core/pools/TemplateObjectPool.h"

#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "core/reflection/TypeRegistry.h"
#include "engine/resources/Resources.h"

namespace Orvandel {

// The check reads the member resourcePath_, declared before valid_ and so already holding the
// moved path.
TemplateObjectPool::TemplateObjectPool(std::string resourcePath, Engine::Transform* parent, bool applyScale)
    : resourcePath_(std::move(resourcePath)), parent_(parent), applyScale_(applyScale),
      valid_(Engine::Templates::Contains(resourcePath_)) {
  if (!valid_)
    Exceptions::Throw(ArgumentException("Resource Load Exception. The resource under " + resourcePath_ +
                                        " can't be found!"));
}

TemplateObjectPool::Element TemplateObjectPool::CreateElement() { return Element(CreateCopy()); }

void TemplateObjectPool::DestroyElement(Element& element) { DestroyCopy(element.Get()); }

Engine::GameObject* TemplateObjectPool::CreateCopy() {
  if (!valid_) return nullptr;
  Engine::GameObject* copy = Engine::Templates::Instantiate(resourcePath_);
  if (!copy) return nullptr;
  Engine::Transform* transform = copy->GetTransform();
  // Read before attaching, because keeping the world placement rewrites the local scale: 1 under a
  // parent scaled by 2 becomes 0.5.
  const Engine::Vector3 templateScale = transform->LocalScale();
  // Attached keeping its world placement, as the engine attaches by default;
  // the template's own scale is restored on request.
  transform->SetParent(parent_.Get(), true);
  transform->SetLocalPosition({0, 0, 0});
  transform->SetLocalEulerZ(0);
  if (applyScale_) transform->SetLocalScale(templateScale);
  if (objectCreated) objectCreated(copy);
  return copy;
}

void TemplateObjectPool::DestroyCopy(Engine::GameObject* object) {
  if (!object) return;
  // The callback comes first, while the object can still be used.
  if (willDestroyObject) willDestroyObject(object);
  Engine::Object::Destroy(object);
}

void TemplateObjectPool::OnObjectTaken(Element& element) {
  // An empty handle, as an invalid pool creates, reaches no callback.
  if (objectTaken && element) objectTaken(element.Get());
}

void TemplateObjectPool::OnObjectReturned(Element& element) {
  if (objectReturned && element) objectReturned(element.Get());
}

namespace detail {

void ReportMissingTemplateComponent(const std::string& typeName) {
  Exceptions::Throw(ArgumentException("The template has no component of type " + typeName));
}

}  // namespace detail
}  // namespace Orvandel
