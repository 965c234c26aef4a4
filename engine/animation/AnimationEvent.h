#pragma once
#include <string>

namespace Engine {

// A named call at a time of a clip (or a frame of a sprite clip, or a marker
// of a timeline), delivered to the handler registered under `functionName`
// on the animated object.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

}  // namespace Engine
