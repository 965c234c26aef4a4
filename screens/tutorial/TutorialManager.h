#pragma once
// The tutorial's step tracks that other screens read. For now the hero and
// new-item tracks, at their first step; the offline training fight has no
// tutorial, so there both read as finished. Loading and advancing the steps
// come with the tutorial itself. Instance is set when created and cleared
// when destroyed. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Quenthal {

enum class EnumTutorialNewCharacters : int32_t {
  FirstCharacterChose = 0,
  FirstCharacterChoseCompleted,
  SecondCharacterChose,
  SecondCharacterChoseCompleted,
  ThirdCharacterChose,
  ThirdCharacterChoseCompleted,
  Finished
};

enum class EnumTutorialNewItem : int32_t { Locked = 0, Unlocked, Finished };

class TutorialManager : public ::Engine::Behaviour {
 public:
  static TutorialManager* Instance() { return instance_; }

  TutorialManager();
  ~TutorialManager() override;

  EnumTutorialNewCharacters currentTutorialNewCharacters = EnumTutorialNewCharacters::FirstCharacterChose;
  EnumTutorialNewItem currentTutorialNewItem = EnumTutorialNewItem::Locked;

 private:
  static inline TutorialManager* instance_ = nullptr;
};

}  // namespace Quenthal
