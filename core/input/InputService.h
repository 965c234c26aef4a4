#pragma once
// Creates at start the object that dispatches pointer, touch and keyboard
// input to the user interface ("Event System", kept across scene loads),
// unless the "inputConfig" section says not to, and destroys it at stop.

#include <memory>

#include "core/CoreService.h"
#include "core/input/IInputService.h"
#include "core/input/InputConfig.h"
#include "core/input/UIInputDispatcher.h"
#include "engine/core/Handle.h"

namespace Orvandel::Input {

class InputService : public CoreService, public IInputService {
 public:
  static constexpr const char* EventSystemObjectName = "Event System";

  // The dispatcher created at start, or null (none created, or destroyed).
  UIInputDispatcher* EventSystem() const override { return eventSystem_.Get(); }
  const InputConfig* Config() const { return config_.get(); }

 protected:
  void OnInitialize() override;
  void OnDeinitialize() override;

 private:
  std::shared_ptr<InputConfig> config_;
  ::Engine::Handle<UIInputDispatcher> eventSystem_;
};

}  // namespace Orvandel::Input
