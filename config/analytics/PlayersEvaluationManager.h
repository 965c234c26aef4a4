#pragma once
// Estimates what the player is worth and reports value milestones to the
// attribution provider. Each rewarded video adds the player's country's value
// per thousand videos divided by 1000, each store purchase the product's base
// value; counters and sums are "PE_" properties of the data service's default
// container, so they follow the profile and its cloud save. When the ad value
// or the total (ads + purchases) reaches the next threshold of its table, the
// threshold's event is sent and stored as the highest one reported, so every
// milestone goes once per player; a large step sends every skipped one in
// order. Sums and comparisons are single precision, as stored.
//
// Tables, switches and values come from the plug-in manager's remote
// parameters, read as they are (no A/B variant), when it is ready. A video or
// purchase that comes before the plug-in manager or the cloud container is
// ready is counted later: the handler tries again every second of real time,
// which runs on while the game is paused.
//
// A component of one persistent object of the start-up scene, started once
// per run before videos and purchases can happen. Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"

namespace PM {
struct PurchaseEventArgs;
}

namespace PM::CoreModule {
class IVideo;
}

namespace Players_Evaluation {

class PlayersEvaluationManager final : public Engine::Behaviour {
 public:
  // Event name and threshold, walked in this order.
  using EventTable = std::vector<std::pair<std::string, float>>;

  // ---- Stored properties (default container) ----
  static constexpr const char* AdsCounterKey = "PE_AdsCounter";
  static constexpr const char* AdsValueKey = "PE_AdsValue";
  static constexpr const char* PurchaseCounterKey = "PE_PurchaseCounter";
  static constexpr const char* PurchaseValueKey = "PE_PurchaseValue";
  static constexpr const char* CurrentAdValueEventKey = "PE_CurrentAdValueEvent";
  static constexpr const char* CurrentValueEventKey = "PE_CurrentValueEvent";
  static constexpr const char* TutorialFinishedKey = "PE_TutorialFinished";

  // ---- Remote parameters ----
  static constexpr const char* EnabledSystemKey = "PE_ENABLED_SYSTEM";                          // true
  static constexpr const char* RemoteAdValuesKey = "PE_REMOTE_PARAMETERS_AD_VALUES";             // false
  static constexpr const char* AdValuesKey = "PE_PARAMETERS_AD_VALUES";                          // ""
  static constexpr const char* RemoteValuesKey = "PE_REMOTE_PARAMETERS_VALUES";                  // false
  static constexpr const char* ValuesKey = "PE_PARAMETERS_VALUES";                               // ""
  static constexpr const char* AutoSaveKey = "PE_AUTO_SAVE";                                     // false
  static constexpr const char* AdsPropertiesKey = "PE_ADS_PROPERTIES";                           // ""
  static constexpr const char* DefaultIncomeFromAdsKey = "PE_DEFAULT_INCOME_FROM_ADS";           // 0
  static constexpr const char* EnabledOtherCountryEventsKey = "PE_ENABLED_OTHER_COUNTRY_EVENTS";  // false
  static constexpr const char* EnabledAppsFlyerEventsKey = "PE_ENABLED_APPSFLYER_EVENTS";        // true

  static constexpr const char* TutorialFinishedEvent = "af_tutorial_finished";
  // The plug-in manager parameter of a product's base value: this + product id.
  static constexpr const char* BaseCostPrefix = "base_cost_";
  // The country looked up when the device gives none.
  static constexpr const char* UnknownCountry = "ZZ";

  // The built-in tables, as a new component starts with them.
  static const EventTable& BuiltInAdValueEvents();
  static const EventTable& BuiltInValueEvents();
  // Built-in base value of each store product id, as text.
  static const std::map<std::string, std::string> localBaseCostInApp;

  PlayersEvaluationManager();
  ~PlayersEvaluationManager() override;

  // Subscribes to purchases, videos and the core's start; sets up from the
  // remote parameters once the plug-in manager is ready.
  void Init();
  void SetProperties();
  void SetupAdsProperties();

  void HandleVideoSucceded(const std::string& result);
  void HandlePurchaseSucceded(const std::string& productId);
  // Sends every threshold reached and not yet reported, ads table first.
  void CheckStatus();

  // The tutorial's fight-and-inventory track is finished: one event per
  // profile, once the plug-in manager is ready (no retry otherwise).
  static void TutorialFinished();
  // One attribution event, unless attribution events are switched off.
  static void SendEvent(const std::string& eventName, const std::string& eventValue);
  // The remote, local or built-in base value of a product; 0 when there is
  // none or it is no number.
  static float GetBaseCostInApp(const std::string& productId);
  float GetBaseIncomeFromAds() const { return baseIncomeFromAds; }
  // The data service and its default cloud container can be used.
  static bool IsSaveReady();
  // Calls back after that many seconds of real time, on this component.
  void WaitForSecondsGlobalReal(float seconds, Engine::Delegate<void()> callback);

  bool autoSave = false;
  EventTable ad_value_events;
  EventTable value_events;
  float baseIncomeFromAds = 0;
  bool remoteDataForAds = false;

 protected:
  void Start() override { Init(); }

 private:
  void SubscribeToVideo();
  void UnsubscribeFromVideo();
  void OnPurchaseSucceeded(const std::string& productId, const PM::PurchaseEventArgs& args);

  // Identity only: the video object the success handler was added to.
  PM::CoreModule::IVideo* videoSource_ = nullptr;
  bool initialized_ = false;
};

}  // namespace Players_Evaluation
