#pragma once
// The Survival event's counter in the fight: "ID_SPECIALGAMEEVENT_SURVIVAL_WINS"
// with the opponents defeated out of the twenty ("3/20"), moved down on
// narrow screens (width / height 1.4 or less) so the portraits keep their
// room. The fight manager calls Init when a Survival fight starts and
// SetValue each time an opponent falls. The newest counter is the instance
// while it lives. Main thread.

#include <cstdint>
#include <string>

#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class SpecialGameEventUI_SurvivalChallenge : public ::Engine::Behaviour,
                                             public ::Engine::SceneSingleton<SpecialGameEventUI_SurvivalChallenge> {
 public:
  static constexpr const char* WinsKey = "ID_SPECIALGAMEEVENT_SURVIVAL_WINS";
  static constexpr float kNarrowY = 180;

  // Set by the fight scene's builder.
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> WinsCounter;

  // 0 shown, then placed for the screen.
  void Init();
  void SetValue(int32_t value);
  void SetupPosition();
  // The counter's parameter for a value: "3/20".
  static std::string CounterText(int32_t value);
};

}  // namespace Quenthal
