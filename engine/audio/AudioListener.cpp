/*
 * Forwards the listener's volume and pause to the running runtime's audio system and holds no
 * state itself; a call installs that system when there is none yet.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace Engine {

float AudioListener::Volume() { return AudioSystem::Install(Runtime::Require()).ListenerVolume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Install(Runtime::Require()).SetListenerVolume(volume); }
bool AudioListener::Pause() { return AudioSystem::Install(Runtime::Require()).ListenerPaused(); }
void AudioListener::SetPause(bool paused) { AudioSystem::Install(Runtime::Require()).SetListenerPaused(paused); }

}  // namespace Engine
