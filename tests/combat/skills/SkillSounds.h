#pragma once
// The game's sound manager with a one-shot source and the two stoppable
// ones, knowing the given clips, on the host's recording backend: what the
// skills play can be counted. Gone with the object.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/audio/VARNAudioManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/testing/TestHost.h"

namespace Quenthal::Testing {

class SkillSounds {
 public:
  SkillSounds(Engine::TestHost& host, std::initializer_list<const char*> clips)
      : audio_(Engine::AudioSystem::Install(host.GetRuntime())) {
    root_ = Engine::GameObject::Create("SkillSounds");
    manager_ = root_->AddComponent<VARNAudioManager>();
    manager_->SFXAudioSource = Source("SFX");
    manager_->SFXStopableAudioSource_Player = Source("SFXStopable_Player");
    manager_->SFXStopableAudioSource_Opponent = Source("SFXStopable_Opponent");
    for (const char* clip : clips) {
      audio_.SetClipLength(clip, 1);
      manager_->SoundKey.emplace_back(clip);
      manager_->SoundValue.push_back(audio_.FindClip(clip));
    }
    host.Step();
    if (Engine::NullAudioBackend* log = audio_.Recorder()) log->Clear();
  }
  ~SkillSounds() { Engine::Object::Destroy(root_); }
  SkillSounds(const SkillSounds&) = delete;
  SkillSounds& operator=(const SkillSounds&) = delete;

  // How often the clip was started, as a one-shot or on a stoppable source.
  int Played(const std::string& clip) const {
    const Engine::NullAudioBackend* log = audio_.Recorder();
    if (!log) return 0;
    return static_cast<int>(std::count_if(log->Log().begin(), log->Log().end(), [&clip](const auto& c) {
      return (c.kind == Engine::AudioCommand::Kind::OneShot || c.kind == Engine::AudioCommand::Kind::Play) &&
             c.clip == clip;
    }));
  }
  bool StoppableIsPlaying(bool isPlayer) const {
    const Engine::AudioSource* source =
        (isPlayer ? manager_->SFXStopableAudioSource_Player : manager_->SFXStopableAudioSource_Opponent).Get();
    return source && source->IsPlaying();
  }

 private:
  Engine::AudioSource* Source(const char* name) {
    auto* source = Engine::GameObject::Create(name, root_->GetTransform())->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
  }

  Engine::AudioSystem& audio_;
  Engine::GameObject* root_ = nullptr;
  VARNAudioManager* manager_ = nullptr;
};

}  // namespace Quenthal::Testing
