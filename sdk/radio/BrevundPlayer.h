#pragma once
// The music radio's entry object, a component on the object "VPlayer". The
// radio provider creates it, gives it the service's application id and calls
// SetGDPR, which starts the radio: the service client, the catalogue, the
// log-in and the analytics are built, and the catalogue-and-settings request
// (and, where the GDPR applies, the consent request) goes out. One radio
// exists per process: a second player destroys its own object and the first
// stays Instance. The object survives scene loads. Main thread.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/SceneSingleton.h"

namespace BrevundMusicStreaming {

class VAdManager;
class VAnalytics;
class VCatalogue;
class VNetwork;
class VSession;

class BrevundPlayer final : public ::Engine::Behaviour,
                            public ::Engine::SceneSingleton<BrevundPlayer, ::Engine::Registration::WhenFound> {
 public:
  static constexpr const char* ObjectName = "VPlayer";

  BrevundPlayer();
  // Out of line: the parts it owns are only declared here.
  ~BrevundPlayer() override;

  std::string BrevundApplicationID;
  bool GDPRConsentStringProvided = false;

  // Starts the radio with the GDPR choice.
  void SetGDPR(bool isEU, bool explicitConsent, const std::string& consentString);
  void Initialize();
  // Asks the platform for the advertising id; false where it cannot (the
  // desktop), and a generated id is used instead.
  bool GetAdvertisingInfo();
  // Readiness reaches the controller through the catalogue; nothing here.
  void OnSessionReady(bool isReady);
  void RetryLogin();

  VCatalogue* GetCatalogueInstance() const { return m_catalogue.get(); }
  VAdManager* GetAdManager() const { return m_adManager.get(); }
  VSession* Session() const { return m_session.get(); }
  VAnalytics* Analytics() const { return m_analytics.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<VNetwork> m_network;
  std::unique_ptr<VAdManager> m_adManager;
  std::unique_ptr<VCatalogue> m_catalogue;
  std::unique_ptr<VSession> m_session;
  std::unique_ptr<VAnalytics> m_analytics;

  ::Engine::LifetimeGuard guard_;
};

}  // namespace BrevundMusicStreaming
