#include "screens/tutorial/MentorController.h"

#include "app/audio/VARNAudioManager.h"

namespace Quenthal {

MentorController::MentorController() {
  instance_ = this;
  FightPauseBlockers::Add(*this);
}

MentorController::~MentorController() {
  FightPauseBlockers::Remove(*this);
  if (instance_ == this) instance_ = nullptr;
}

void MentorController::OnClick() {
  ++clickCount_;
  if (auto* audio = VARNAudioManager::Instance()) audio->StopVO();
  // A sliding mentor finishes its slide first.
  if (currentMentorState == EnumMentorState::Visible) currentMentorState = EnumMentorState::Hidden;
}

}  // namespace Quenthal
