#pragma once
// The display names of generated opponents: one list per race and gender,
// handed out in turn by skeleton id. A component of the calculator object
// "GameMechanicsCalculator", reached through Instance, which finds or adds
// it there. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class NamesGenerator : public ::Engine::Behaviour,
                       public ::Engine::SceneSingleton<NamesGenerator, ::Engine::Registration::WhenFound> {
 public:
  static NamesGenerator* Instance();

  // The next name of the skeleton's list.
  std::string GetRandomName(int32_t skeletonId);
  // An arch enemy's suffix, drawn at random.
  std::string GetArchSuffix();
};

}  // namespace Quenthal
