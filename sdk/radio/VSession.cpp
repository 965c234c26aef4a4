/*
 * Requests the catalogue reply and the consent string, and passes each answer to a Process method
 * here. The log-in outcome reaches the owner through onReady_, while the consent path has no
 * callback and ends in VSettings. Both network callbacks capture this, so they are wrapped by
 * guard_.
 */
#include "sdk/radio/VSession.h"

#include "engine/core/Debug.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "sdk/radio/VAnalytics.h"
#include "sdk/radio/VCatalogue.h"
#include "sdk/radio/VNetwork.h"
#include "sdk/radio/VSettings.h"
#include "sdk/radio/VStrings.h"

namespace BrevundMusicStreaming {

VSession::VSession(VCatalogue* catalogue, std::function<void(bool)> onReady)
    : catalogue_(catalogue), onReady_(std::move(onReady)) {}

void VSession::GetCatalogueAndSettings() {
  VNetwork::Get(VStrings::Endpoint(VStrings::CATALOGUE),
                guard_.Wrap([this](const std::string& reply) { ProcessCatalogueAndSettings(reply); }));
}

void VSession::ProcessCatalogueAndSettings(const std::string& response) {
  // An error reply passes its body too; only a catalogue counts as a log-in.
  // Read once: the catalogue and the settings come from the same reply.
  const auto read = response.empty() ? ::Engine::JsonReadResult{} : ::Engine::JsonReader::Parse(response);
  // The tests run left to right, so CreateCatalogue sees only a reply that parsed. A null
  // catalogue counts as a failed log-in, and the previous settings then stay untouched.
  if (!read || !catalogue_ || !catalogue_->CreateCatalogue(read.value)) {
    if (!toldUnreachable_) {
      toldUnreachable_ = true;
      ::Engine::Debug::LogWarning(UnreachableLine);
    }
    if (onReady_) onReady_(false);
    return;
  }
  // Runs before onReady_(true), so the handler finds this reply's settings in place. The ad
  // networks may still be waiting for the geolocation reply.
  VSettings::CreateSettings(read.value);
  if (onReady_) onReady_(true);
}

void VSession::GetConsentString() {
  if (!VSettings::GDPRInEffect()) return;
  const std::string stored = GetConsentFromPlayerPrefs();
  // A stored string ends the lookup here: nothing is requested or reported to analytics.
  if (!stored.empty()) {
    SetConsentString(stored);
    return;
  }
  VNetwork::Get(VStrings::Endpoint(VStrings::CONSENT),
                guard_.Wrap([this](const std::string& reply) { ProcessConsentString(reply); }));
}

void VSession::ProcessConsentString(const std::string& response) {
  // Nothing is saved on an empty reply, so the next GetConsentString finds no stored value and
  // asks again.
  if (response.empty()) {
    if (VAnalytics* analytics = VAnalytics::Instance()) analytics->SendInfo(ConsentFailedInfo);
    return;
  }
  SaveConsentToPlayerPrefs(response);
  SetConsentString(response);
  if (VAnalytics* analytics = VAnalytics::Instance()) analytics->SaveConsent(response);
}

void VSession::SaveConsentToPlayerPrefs(const std::string& consent) { ::Engine::PlayerPrefs::SetString(ConsentKey, consent); }

std::string VSession::GetConsentFromPlayerPrefs() { return ::Engine::PlayerPrefs::GetString(ConsentKey); }

void VSession::SetConsentString(const std::string& consent) { VSettings::SetGDPRConsentString(consent); }

}  // namespace BrevundMusicStreaming
