#include "screens/tutorial/MentorController.h"

#include "app/audio/VARNAudioManager.h"

namespace Quenthal {

MentorController::MentorController() { FightPauseBlockers::Add(*this); }

MentorController::~MentorController() { FightPauseBlockers::Remove(*this); }

void MentorController::OnClick() {
  if (auto* audio = VARNAudioManager::Instance()) audio->StopVO();
  // A sliding mentor finishes its slide first.
  if (currentMentorState == EnumMentorState::Visible) currentMentorState = EnumMentorState::Hidden;
}

}  // namespace Quenthal
