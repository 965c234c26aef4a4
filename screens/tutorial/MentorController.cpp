#include "screens/tutorial/MentorController.h"

#include "app/audio/VARNAudioManager.h"

namespace Quenthal {

MentorController::MentorController() { instance_ = this; }

MentorController::~MentorController() {
  if (instance_ == this) instance_ = nullptr;
}

void MentorController::OnClick() {
  if (auto* audio = VARNAudioManager::Instance()) audio->StopVO();
  // A sliding mentor finishes its slide first.
  if (currentMentorState == EnumMentorState::Visible) currentMentorState = EnumMentorState::Hidden;
}

}  // namespace Quenthal
