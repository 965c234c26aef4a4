/*
 * Works out the sale time left by subtracting the time since a saved start from the remote
 * duration, afresh on each frame rather than by counting a number down. Start restores the saved
 * moment, SetStartTime replaces and saves it, and both refresh the remaining time at once.
 * Availability combines that time with the saved shown and bought flags.
 */
#include "screens/shop/WelcomeOfferManager.h"

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/VARNUtils.h"
#include "config/PM_RemoteParameters.h"
#include "engine/device/PlayerPrefs.h"

namespace Quenthal {

namespace {

bool SavedFlag(std::string_view key) { return VARNSaveLoadManager::Instance().GetBoolFromCore(std::string(key), false); }

}  // namespace

void WelcomeOfferManager::Awake() {
  if (!Instance()) ClaimInstance();
}

void WelcomeOfferManager::Start() {
  // A player who saw the offer before the countdown existed starts now.
  if (::Engine::PlayerPrefs::GetString(StartTimeKey).empty() && SavedFlag(VARNConstants::Quenthal_IsWelcomeOfferShown()))
    SetStartTime(::Engine::DateTime::Now());
  LoadStartTime();
  UpdateTimeLeft();
}

void WelcomeOfferManager::SetStartTime(const ::Engine::DateTime& time) {
  startDateTime = time;
  isStartTimeSet = true;
  ::Engine::PlayerPrefs::SetString(StartTimeKey, time.ToString());
  UpdateTimeLeft();
}

void WelcomeOfferManager::LoadStartTime() {
  const std::string saved = ::Engine::PlayerPrefs::GetString(StartTimeKey);
  // With nothing saved, isStartTimeSet stays false and UpdateTimeLeft gives 0.
  if (saved.empty()) return;
  isStartTimeSet = true;
  startDateTime = VARNUtils::ParseDateTime(saved, ::Engine::DateTime::Now());
}

bool WelcomeOfferManager::BothPacksBought() {
  return SavedFlag(VARNConstants::Quenthal_IsWelcomeOfferBought()) &&
         SavedFlag(VARNConstants::Quenthal_IsWelcomeOfferCheaperBought());
}

void WelcomeOfferManager::UpdateTimeLeft() {
  if (!isStartTimeSet || BothPacksBought()) {
    welcomeOfferTimeLeft = 0;
    return;
  }
  // With a duration of 3600 seconds, 600 elapsed leaves 3000 and 4000 elapsed gives -400.
  const double elapsed = (::Engine::DateTime::Now() - startDateTime).TotalSeconds();
  welcomeOfferTimeLeft = static_cast<float>(PMBindings::PM_RemoteParameters::WELCOME_OFFER_SECONDS() - elapsed);
}

bool WelcomeOfferManager::IsWelcomeOfferAvailable() const {
  // Asked again here because the stored time may date from before a purchase made since the last
  // update.
  if (BothPacksBought()) return false;
  return welcomeOfferTimeLeft > 0 && SavedFlag(VARNConstants::Quenthal_IsWelcomeOfferShown());
}

}  // namespace Quenthal
