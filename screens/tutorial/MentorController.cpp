#include "screens/tutorial/MentorController.h"

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "combat/presentation/CinematicViewController.h"
#include "config/EnumNames.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/Log.h"
#include "engine/text/TextCase.h"

namespace Quenthal {

MentorController::MentorController() { FightPauseBlockers::Add(*this); }

MentorController::~MentorController() { FightPauseBlockers::Remove(*this); }

std::string MentorController::StepKey(EnumTutorialStep step) {
  return "ID_" + ::Engine::ToUpperInvariant(EnumName(step));
}

void MentorController::Show(EnumTutorialStep step, EnumMentorSide side, EnumMentorVisibility visibility,
                            EnumSpeechBubblePosition bubble, bool /*dimBackground*/, bool tapScreenToHide,
                            Action OnHideLocal, float delay, Action OnConfirm, Action OnRejection) {
  if (currentMentorState == EnumMentorState::Visible && !onlyDimmer_) return;
  const std::string key = StepKey(step);
  auto* locale = ::Orvandel::Core::Locale();
  const std::string text = locale ? locale->GetString(key) : key;
  currentTutorialStep = step;
  Show(text, key, side, visibility, bubble, true, tapScreenToHide, std::move(OnHideLocal), delay, false,
       std::move(OnConfirm), std::move(OnRejection));
}

void MentorController::Show(const std::string& text, const std::string& audioID, EnumMentorSide side,
                            EnumMentorVisibility visibility, EnumSpeechBubblePosition bubble, bool dimBackground,
                            bool tapScreenToHide, Action OnHide, float /*delay*/, bool showVideo, Action OnConfirm,
                            Action OnRejection, bool /*fiveStars*/, bool /*isBoss*/) {
  if (currentMentorState == EnumMentorState::Visible && !onlyDimmer_) return;
  onlyDimmer_ = false;
  currentText = text;
  currentAudioID = audioID;
  currentMentorSide = side;
  currentMentorVisibility = visibility;
  currentSpeechBubblePosition = bubble;
  this->dimBackground = dimBackground;
  this->tapScreenToHide = tapScreenToHide;
  this->showVideo = showVideo;
  this->OnHide = std::move(OnHide);
  this->OnConfirm = std::move(OnConfirm);
  this->OnRejection = std::move(OnRejection);
  currentMentorState = EnumMentorState::Visible;
  if (CinematicViewController* bars = CinematicViewController::instance()) bars->Show();
  ::Orvandel::Log::Info([&] { return "MentorController: says '" + audioID + "' (not drawn yet): " + text; });
}

void MentorController::OnClick() {
  if (auto* audio = VARNAudioManager::Instance()) audio->StopVO();
  // A sliding mentor finishes its slide first.
  if (currentMentorState != EnumMentorState::Visible) return;
  currentMentorState = EnumMentorState::Hidden;
  if (CinematicViewController* bars = CinematicViewController::instance()) bars->Hide();
}

void MentorController::DisableMentor() {
  if (auto* audio = VARNAudioManager::Instance()) audio->StopVO();
  currentMentorState = EnumMentorState::Hidden;
  onlyDimmer_ = false;
  if (CinematicViewController* bars = CinematicViewController::instance()) bars->Hide();
}

void MentorController::Hide(Action forceHideAction, bool justDimmer) {
  if (justDimmer && !onlyDimmer_) return;
  if (currentMentorState == EnumMentorState::Hidden) return;
  if (forceHideAction) OnHide = std::move(forceHideAction);
  DisableMentor();
  // Taken out first: the action may show the mentor again.
  if (Action hidden = std::exchange(OnHide, {})) hidden();
}

void MentorController::DestroyMentorSkeleton() {
  if (::Engine::GameObject* figure = mentorSkeleton.Get()) ::Engine::Object::Destroy(figure);
  mentorSkeleton = {};
}

// The back key asks the mentor first: while shown it takes the key.
bool VARNBackButtonManager::MentorTakesKey() {
  auto* mentor = MentorController::Instance();
  if (!mentor || mentor->currentMentorState == EnumMentorState::Hidden) return false;
  mentor->OnClick();
  return true;
}

}  // namespace Quenthal
