/*
 * Forwards lookups to the owning game object, answering null, empty or false without one.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace Engine {

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

const std::string& Component::Name() const {
  // Static because the function returns a reference to it.
  static const std::string none;
  return gameObject_ ? gameObject_->Name() : none;
}

bool Component::CompareTag(const std::string& tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

}  // namespace Engine
