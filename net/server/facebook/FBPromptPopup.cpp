/*
 * Shows and hides the connect prompt and counts the rounds towards it. The count is held in
 * MultiplayerState, not in the popup, and whether the popup was opened from outside is remembered
 * until it closes.
 */
#include "net/server/facebook/FBPromptPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/TextMesh.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/facebook/FBRequests.h"

namespace OPLUX {

void FBPromptPopup::OpenPopup(bool fromOutside) {
  if (::Engine::GameObject* root = popup.Get()) root->SetActive(true);
  popupShown = true;
  openedFromOutside = fromOutside;
  if (::Engine::TextMesh* label = avatarName.Get()) label->SetText(MultiplayerSettings::fbExclusiveAvatarName);
  if (::Engine::TextMesh* label = coinsText.Get())
    label->SetText("+" + std::to_string(MultiplayerSettings::coinsForFBLogin));
}

void FBPromptPopup::ClosePopup() {
  if (::Engine::GameObject* root = popup.Get()) root->SetActive(false);
  popupShown = false;
  openedFromOutside = false;
}

void FBPromptPopup::ConnectButton() {
  // Has to come before ClosePopup, which clears openedFromOutside.
  if (openedFromOutside) dontShowMPScreenAfterLogin = true;
  ClosePopup();
  if (PM::CoreModule::IFacebook* network = SocialNetwork()) network->Login();
}

bool FBPromptPopup::IncrementCounter(bool shouldShowPopup) {
  const int32_t rounds = MultiplayerSettings::randomRoundsToFBPrompt;
  if (dontShowFbPrompt || PlayerProfile::isLoggedInToFacebook() || rounds < 1) return false;
  const int32_t counter = MultiplayerState::FBPromptCounter() + 1;
  MultiplayerState::SetFBPromptCounter(counter);
  // With a setting of 3, two calls only count and the third opens the prompt. If the caller does
  // not allow it then, the count stays stored and goes on to 4, so the next allowed call opens it.
  if (counter < rounds || !shouldShowPopup) return false;
  OpenPopup(false);
  MultiplayerState::SetFBPromptCounter(0);
  return true;
}

}  // namespace OPLUX
