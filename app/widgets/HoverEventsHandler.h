#pragma once
// Pointer-hover events of an object: each frame the free pointer is
// hit-tested through the UI manager, and when the front-most touch area
// under it becomes, stays or stops being this object's, OnHoverEnter,
// OnHoverOver or OnHoverExit is raised.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Quenthal {

class HoverEventsHandler final : public ::Engine::Behaviour {
 public:
  ::Engine::Event<> OnHoverEnter;
  ::Engine::Event<> OnHoverOver;
  ::Engine::Event<> OnHoverExit;

  bool IsHovered() const { return hovered_; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool hovered_ = false;
};

}  // namespace Quenthal
