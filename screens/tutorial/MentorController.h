#pragma once
// The scene's mentor presenter: the guide character who slides in with a
// speech bubble and voice. The back key taps it while it is not hidden. For
// now a tap hides a shown mentor and stops its voice; the typed speech and
// the confirm and reject answers come with the mentor itself. Instance is
// set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <functional>

#include "combat/fight/FightPauseBlockers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

enum class EnumMentorState : int32_t { Hidden = 0, Tweening = 1, Visible = 2 };

class MentorController : public ::Engine::Behaviour,
                         public ::Engine::SceneSingleton<MentorController>,
                         private IFightPauseBlocker {
 public:
  MentorController();
  ~MentorController() override;

  EnumMentorState currentMentorState = EnumMentorState::Hidden;

  // The tap on the mentor. Virtual, so a test can record the taps.
  virtual void OnClick();
  // Takes the mentor off at once, whatever it was doing, voice included.
  void DisableMentor();
  // Sends the mentor away, then runs hideAction; justDimmer keeps the
  // mentor and lifts only the dimmer. Debt: the slide comes with the
  // mentor itself; for now it is gone at once.
  void Hide(std::function<void()> hideAction = {}, bool justDimmer = false);

 private:
  bool BlocksFightPause() const override { return currentMentorState != EnumMentorState::Hidden; }
  NeighbourEntry<void()> disableEntry_{SharedManagerNeighbours::DisableMentor, [this] { DisableMentor(); }};
};

}  // namespace Quenthal
