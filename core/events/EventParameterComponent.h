#pragma once
// What an event action of parameter type Component passes to its method.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Orvandel::Events {

class EventParameterComponent : public ::Engine::Component {
 public:
  ::Engine::Handle<::Engine::GameObject> eventHost;
};

}  // namespace Orvandel::Events
