#pragma once
// The handlers that clip events, sprite frame events and timeline markers
// call on an object, by function name. One receiver per object, found or
// added with On().

#include <string>
#include <unordered_map>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace Engine {

class GameObject;

class AnimationEventReceiver final : public Component {
 public:
  using Handler = Delegate<void(const AnimationEvent&)>;

  static AnimationEventReceiver& On(GameObject& object);

  // One handler per name; registering again replaces it.
  void Register(const std::string& functionName, Handler handler);
  void Unregister(const std::string& functionName);
  bool Has(const std::string& functionName) const { return handlers_.count(functionName) != 0; }

  // Calls the handler of the event's name; false when there is none.
  bool Send(const AnimationEvent& event) const;

 private:
  std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace Engine
