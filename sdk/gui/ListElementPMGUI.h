#pragma once
// One element of a kit slide list: its world bounds, measured once (when it
// starts or at Init, whichever comes first).

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace PM {

class ListElementPMGUI : public Engine::Behaviour {
 public:
  void Init();
  virtual void CalculateBounds();
  const Engine::Bounds& Bounds() const { return bounds_; }
  Engine::Vector2 Size() const { return {bounds_.size().x, bounds_.size().y}; }

 protected:
  void Start() override { Init(); }
  Engine::Bounds bounds_;

 private:
  bool isInitialized_ = false;
};

}  // namespace PM
