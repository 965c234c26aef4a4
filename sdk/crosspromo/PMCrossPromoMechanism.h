#pragma once
// The cross-promotion engine: one scene object, "PMCPMechanism", owning the
// campaigns of the cross-promotion document.
//
// The document. Its address is kept in the device key "PM_CP_CONF" (first
// taken from the local parameter of that name) and fetched with the
// device's country appended as "?lang=" + code, even after a query of its
// own. An "http://" address is refused and counts as none: the document
// decides what the game promotes and links to, so it only comes over TLS.
// Without an address the engine is ready after one frame with no campaigns;
// a failed download keeps the campaigns it had; only a parse empties them.
// Each attempt ends in CrossPromoAfterInitEvent; a parsed document raises
// CrossPromoInitSuccessEvent first. The document's format is described in
// PMCrossPromoDocument.md beside this file.
//
// Class-wide, surviving engines and documents: the keyword sequences, the
// radio tracks, the playable lists, the last refresh time and the flags of
// the first advertisement at start. The plug-in manager reads the one-shot
// cancel-fail flag on its advertisement-failure path: when the first
// interstitial at start fails, it skips its fallback advertisement once.
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "engine/text/DateTime.h"

namespace Engine {
class Transform;
}

namespace PM {

class AdSequenceReader;
class PMCrossPromoCampaign;

class PMCrossPromoMechanism final
    : public ::Engine::Behaviour,
      public ::Engine::SceneSingleton<PMCrossPromoMechanism, ::Engine::Registration::WhenFound> {
 public:
  static constexpr const char* ObjectName = "PMCPMechanism";
  static constexpr const char* AddressKey = "PM_CP_CONF";
  using CampaignMap = std::map<std::string, std::shared_ptr<PMCrossPromoCampaign>>;
  using SequencePointer = std::shared_ptr<AdSequenceReader>;

  // Makes the engine under the parent and starts loading its document, when
  // none exists yet.
  static void StartCrossPromoMechanism(::Engine::Transform* parent);
  static bool ExistsInstance() { return Instance() != nullptr; }
  // An engine exists and its latest document attempt has ended.
  static bool IsAfterInitialization();

  // True exactly once after a failed first interstitial; reading clears it.
  static bool CancelFail();
  // The first interstitial at start is under way.
  static bool FirstInterstitialOn() { return firstInterstitialOn; }
  static void SetFirstInterstitialOn(bool on) { firstInterstitialOn = on; }
  // The first advertisement was a video and has been watched.
  static void FirstVideoWatched() { firstInterstitialOn = false; }
  // An interstitial show failed before or in the view: a failure of the
  // first interstitial at start turns into the one-shot cancel-fail signal.
  static void OnInterstitialShowFailed();
  // Set by the host once its first configuration has been applied.
  static void AfterFirstConfig(bool applied) { afterFirstConfig = applied; }
  static bool IsAfterFirstConfig() { return afterFirstConfig; }

  // Local time of the engine's start and of the end of every download.
  static ::Engine::DateTime LastRefreshTime() { return lastRefreshTime; }

  // The document's keyword sequences; none until a document gives one.
  static SequencePointer InterstitialKeywordsSequence() { return interstitialKeywordsSequence; }
  static SequencePointer VideoKeywordsSequence() { return videoKeywordsSequence; }
  static SequencePointer InterstitialVideoKeywordsSequence() { return interstitialVideoKeywordsSequence; }
  static SequencePointer BannerKeywordsSequence() { return bannerKeywordsSequence; }

  // The document's "configOverride", raised during a parse once the plug-in
  // manager is ready: its object, or nothing when it is not an object.
  static inline ::Engine::Event<const std::optional<::Engine::JsonValue>&> ConfigUpdateEvent;

  // The address fetched for a document address.
  static std::string RequestUrl(const std::string& address);

  // Takes the address from "PM_CP_CONF", else from the local parameter
  // (stored when not empty), and loads it. The flag is not used.
  void Initialize(::Engine::Transform* parent, bool isOnStart);
  void Initialize(::Engine::Transform* parent, const std::string& address);
  void Initialize(::Engine::Transform* parent, const char* address) { Initialize(parent, std::string(address)); }
  // Stores a new address and loads it: at once when the engine is ready,
  // else once the load under way has ended (once per call).
  void RefreshConfig(const std::string& address);
  void RefreshConfigWhenReady();
  void ParseCrossPromoConfig(const std::string& text, bool initialConfig);

  const CampaignMap& Campaigns() const { return campaigns; }
  // The campaign of a location, or none.
  std::shared_ptr<PMCrossPromoCampaign> Campaign(const std::string& location) const;
  bool AfterInitialization() const { return afterInitialization; }

  ::Engine::Event<> CrossPromoInitSuccessEvent;
  ::Engine::Event<> CrossPromoAfterInitEvent;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ::Engine::Routine GetConfig(std::string address, bool initialConfig);
  ::Engine::Routine WaitBeforeInitFail();
  void StartLoading(const std::string& address, bool initialConfig);
  void OnCrossPromoInitSuccess(bool initialConfig);
  void FinishAttempt();
  void ReloadsAfterInit();
  // The address, or "" when it may not be fetched.
  static std::string Fetchable(std::string address);

  CampaignMap campaigns;
  bool afterInitialization = false;
  // Reloads asked for while a load was under way.
  int32_t pendingReloads = 0;

  static inline bool cancelFail = false;
  static inline bool firstInterstitialOn = false;
  static inline bool afterFirstConfig = false;
  static inline ::Engine::DateTime lastRefreshTime;
  static inline SequencePointer interstitialKeywordsSequence;
  static inline SequencePointer videoKeywordsSequence;
  static inline SequencePointer interstitialVideoKeywordsSequence;
  static inline SequencePointer bannerKeywordsSequence;
  static inline ::Engine::RunWide runWide_{cancelFail,
                                           firstInterstitialOn,
                                           afterFirstConfig,
                                           lastRefreshTime,
                                           interstitialKeywordsSequence,
                                           videoKeywordsSequence,
                                           interstitialVideoKeywordsSequence,
                                           bannerKeywordsSequence,
                                           ConfigUpdateEvent};
};

}  // namespace PM
