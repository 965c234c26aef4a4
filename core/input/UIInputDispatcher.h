#pragma once
// The components of the "Event System" object that the input service
// creates. UIInputDispatcher is the user interface's input dispatcher: it
// makes sure the engine's UI manager runs, which hit-tests pointers and
// touches and hands them to UI items each frame. StandaloneInputModule feeds
// it: the engine's input system for pointer, touch and keyboard. Each
// installs its engine system when it wakes; the systems live with the
// runtime.

#include "engine/core/Behaviour.h"

namespace Engine {
class UIManager;
class InputSystem;
}

namespace Orvandel::Input {

class UIInputDispatcher : public ::Engine::Behaviour {
 public:
  // The UI manager this dispatcher runs on; null before it woke.
  ::Engine::UIManager* Manager() const { return manager_; }

 protected:
  void Awake() override;

 private:
  ::Engine::UIManager* manager_ = nullptr;
};

class StandaloneInputModule : public ::Engine::Behaviour {
 public:
  ::Engine::InputSystem* System() const { return system_; }

 protected:
  void Awake() override;

 private:
  ::Engine::InputSystem* system_ = nullptr;
};

}  // namespace Orvandel::Input
