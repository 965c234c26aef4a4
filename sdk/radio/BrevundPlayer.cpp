#include "sdk/radio/BrevundPlayer.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/crypto/Guid.h"
#include "sdk/radio/VAdManager.h"
#include "sdk/radio/VAnalytics.h"
#include "sdk/radio/VCatalogue.h"
#include "sdk/radio/VNetwork.h"
#include "sdk/radio/VPlayerController.h"
#include "sdk/radio/VSession.h"
#include "sdk/radio/VSettings.h"
#include "sdk/utilities/QZLogger.h"

namespace BrevundMusicStreaming {

BrevundPlayer::BrevundPlayer() = default;
BrevundPlayer::~BrevundPlayer() = default;

void BrevundPlayer::Awake() {
  if (Instance() && Instance() != this) {
    PM::QZLogger::Warning("BrevundPlayer: a radio player exists already; this one's object goes");
    // With the next frame: outside a frame a plain destroy would take the
    // player away under the feet of the AddComponent that is making it.
    ::Engine::Object::Destroy(GetGameObject(), std::numeric_limits<float>::min());
  }
  ::Engine::GameObject::DontDestroyOnLoad(GetGameObject());
  if (!Instance()) ClaimInstance();
}

void BrevundPlayer::OnDestroy() { ReleaseInstance(); }

void BrevundPlayer::SetGDPR(bool isEU, bool explicitConsent, const std::string& consentString) {
  VSettings::SetGDPRInEffect(isEU);
  VSettings::SetGDPRConsent(explicitConsent);
  VSettings::SetGDPRConsentString(consentString);
  GDPRConsentStringProvided = !consentString.empty();
  Initialize();
}

void BrevundPlayer::Initialize() {
  // The client, settings and analytics are shared by the process: a doomed
  // second player must not take them over from the first.
  if (!IsInstance()) {
    PM::QZLogger::Warning("BrevundPlayer: a second radio player does not start");
    return;
  }
  if (!GetAdvertisingInfo()) {
    VSettings::SetAdvertisingID(::Engine::Guid::NewGuid().ToString());
    VSettings::SetIsClientIDGenerated(true);
    VSettings::SetIsAdTrackingEnabled(false);
  }
  // A second start keeps the first start's controller.
  if (!GetGameObject()->GetComponent<VPlayerController>()) GetGameObject()->AddComponent<VPlayerController>();
  // A second start replaces the first's parts. The old ones go first: the
  // analytics object is Instance only if none is alive when it is built.
  m_session.reset();
  m_analytics.reset();
  m_network = std::make_unique<VNetwork>(this, BrevundApplicationID);
  m_adManager = std::make_unique<VAdManager>();
  m_catalogue = std::make_unique<VCatalogue>();
  m_session = std::make_unique<VSession>(m_catalogue.get(), guard_.Wrap([this](bool ready) { OnSessionReady(ready); }));
  m_analytics = std::make_unique<VAnalytics>(BrevundApplicationID);
  m_session->GetCatalogueAndSettings();
  if (!GDPRConsentStringProvided) m_session->GetConsentString();
}

bool BrevundPlayer::GetAdvertisingInfo() {
  // The desktop has no advertising-id request.
  return false;
}

void BrevundPlayer::OnSessionReady(bool) {}

void BrevundPlayer::RetryLogin() {
  if (m_session) m_session->GetCatalogueAndSettings();
}

}  // namespace BrevundMusicStreaming
