#pragma once
// The PvP button's line: the unlock level, a new league, or the league's
// count-down, which stops while the application is paused.
// The count-down lowers its value once a second, the first time at once,
// and does not stop at zero. Main thread.

#include <cstdint>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UIButtonPvp : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  // Set on the device when a league has ended and the next is to be announced.
  static constexpr const char* EndLeagueKey = "endLeague";

  UIButtonPvp();
  ~UIButtonPvp() override;

  ::Engine::Handle<Label> labelInfo;
  // The count-down's value, in seconds.
  int32_t currentTime = 0;

  void StartTimer();
  void StopTimer();
  void InvokeTimer();
  void SetTimeToEnd(int32_t seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The unlock level, the new league or the count-down; after a resume the
  // count-down starts 2 s late.
  void ChooseLabel(bool resumed);
};

}  // namespace Quenthal
