/*
 * Passes the lookup to the running runtime's audio system, installing that on first use.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Find(const std::string& name) {
  return AudioSystem::Install(Runtime::Require()).FindClip(name);
}

}  // namespace Engine
