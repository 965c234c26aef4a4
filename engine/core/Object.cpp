/*
 * Numbers objects from 1 and gives each a shared Lifetime, cleared at destruction, so whoever
 * still holds the token can see the object is gone.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object()
    : instanceId_(nextInstanceId.fetch_add(1)), life_(std::make_shared<Lifetime>()), token_(life_) {}

Object::~Object() { MarkGone(); }

void Object::MarkGone() { life_->alive = false; }

void Object::Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  Runtime::Require().Destroy(object, delaySeconds);
}

}  // namespace Engine
