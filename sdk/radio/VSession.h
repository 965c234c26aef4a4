#pragma once
// The radio's log-in: the catalogue-and-settings request, whose reply builds
// the catalogue and then runs the settings pass, and the consent-string
// request where the GDPR applies, whose answer is kept on the device under
// "BrevundConsentString" and reported to the service. Main thread.

#include <string>

#include "engine/core/LifetimeGuard.h"
#include "engine/core/RunWide.h"
#include "engine/core/StdFunction.h"

namespace BrevundMusicStreaming {

class VCatalogue;

class VSession {
 public:
  static constexpr const char* ConsentKey = "BrevundConsentString";
  static constexpr const char* ConsentFailedInfo = "Couldn't fetch consent string.";
  static constexpr const char* UnreachableLine = "Radio: music service unreachable; the radio stays offline";

  // The catalogue is the player's and outlives the session.
  VSession(VCatalogue* catalogue, std::function<void(bool)> onReady);

  void GetCatalogueAndSettings();
  void GetConsentString();
  // A reply that is empty (a failed request) or no JSON object builds
  // nothing and answers false.
  void ProcessCatalogueAndSettings(const std::string& response);
  void ProcessConsentString(const std::string& response);

  static void SaveConsentToPlayerPrefs(const std::string& consent);
  static std::string GetConsentFromPlayerPrefs();
  static void SetConsentString(const std::string& consent);

 private:
  VCatalogue* catalogue_;
  std::function<void(bool)> onReady_;
  // The offline line is written once a run, however often the log-in is retried.
  static inline bool toldUnreachable_ = false;
  ::Engine::LifetimeGuard guard_;

 public:
  static inline ::Engine::RunWide runWide_{toldUnreachable_};
};

}  // namespace BrevundMusicStreaming
