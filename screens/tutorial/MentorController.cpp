#include "screens/tutorial/MentorController.h"

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"

namespace Quenthal {

MentorController::MentorController() { FightPauseBlockers::Add(*this); }

MentorController::~MentorController() { FightPauseBlockers::Remove(*this); }

void MentorController::OnClick() {
  if (auto* audio = VARNAudioManager::Instance()) audio->StopVO();
  // A sliding mentor finishes its slide first.
  if (currentMentorState == EnumMentorState::Visible) currentMentorState = EnumMentorState::Hidden;
}

void MentorController::DisableMentor() {
  if (auto* audio = VARNAudioManager::Instance()) audio->StopVO();
  currentMentorState = EnumMentorState::Hidden;
}

void MentorController::Hide(std::function<void()> hideAction, bool justDimmer) {
  if (!justDimmer) currentMentorState = EnumMentorState::Hidden;
  if (hideAction) hideAction();
}

// The back key asks the mentor first: while shown it takes the key.
bool VARNBackButtonManager::MentorTakesKey() {
  auto* mentor = MentorController::Instance();
  if (!mentor || mentor->currentMentorState == EnumMentorState::Hidden) return false;
  mentor->OnClick();
  return true;
}

}  // namespace Quenthal
