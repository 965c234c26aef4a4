#include "config/analytics/PlayersEvaluationManager.h"

#include <optional>
#include <set>
#include <string_view>

#include "balance/utils/VARNUtils.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/services/IPluginsService.h"
#include "data/IDataService.h"
#include "engine/text/TextCase.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/AppsFlyerProvider.h"
#include "sdk/store/Store.h"

namespace Players_Evaluation {

namespace {

using PMBindings::PM_RemoteParameters;

bool RemoteBool(const char* key, bool defaultValue) {
  return PM_RemoteParameters::GET_REMOTE_PARAMETER_NO_VARIANT(key, defaultValue);
}

template <class T>
T ReadProperty(const char* key, T defaultValue) {
  auto* data = Orvandel::Core::Data();
  if (!data) return defaultValue;
  auto property = data->GetProperty<T>(key, defaultValue);
  return property ? property->Value() : defaultValue;
}

template <class T>
void WriteProperty(const char* key, T value) {
  auto* data = Orvandel::Core::Data();
  if (!data) return;
  if (auto property = data->GetProperty<T>(key, value)) property->SetValue(value);
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// "name=value;name=value": empty entries dropped; nothing when an entry is
// not one name and one value, or a name comes twice.
std::optional<Entries> ReadList(std::string_view text) {
  Entries entries;
  std::set<std::string, std::less<>> names;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view entry = text.substr(start, end - start);
    start = end + 1;
    if (entry.empty()) continue;
    const size_t equals = entry.find('=');
    if (equals == std::string_view::npos || entry.find('=', equals + 1) != std::string_view::npos) return std::nullopt;
    std::string name(entry.substr(0, equals));
    if (!names.insert(name).second) return std::nullopt;
    entries.emplace_back(std::move(name), std::string(entry.substr(equals + 1)));
  }
  return entries;
}

// The table the list describes; nothing when any part of it is unreadable.
std::optional<PlayersEvaluationManager::EventTable> ReadTable(std::string_view text) {
  auto entries = ReadList(text);
  if (!entries) return std::nullopt;
  PlayersEvaluationManager::EventTable table;
  for (auto& [name, valueText] : *entries) {
    auto threshold = Quenthal::VARNUtils::ParseFloat(valueText);
    if (!threshold) return std::nullopt;
    table.emplace_back(std::move(name), *threshold);
  }
  return table;
}

void ReplaceTable(const char* switchKey, const char* listKey, PlayersEvaluationManager::EventTable& table) {
  if (!RemoteBool(switchKey, false)) return;
  const std::string list = PM_RemoteParameters::GET_REMOTE_PARAMETER_NO_VARIANT(listKey, "");
  if (auto read = ReadTable(list))
    table = std::move(*read);
  else
    Orvandel::Log::Warning(std::string("PlayersEvaluationManager: the list ") + listKey + " \"" + list +
                           "\" is unreadable; the built-in table stays");
}

// Every threshold reached and above the highest one reported, in table
// order; the walk ends at the first threshold not reached.
void ReportThresholds(const PlayersEvaluationManager::EventTable& table, float reached, const char* currentKey) {
  for (const auto& [name, threshold] : table) {
    if (threshold > reached) break;
    if (threshold > ReadProperty<float>(currentKey, 0.0f)) {
      PlayersEvaluationManager::SendEvent(name, "");
      WriteProperty<float>(currentKey, threshold);
    }
  }
}

PM::CoreModule::IVideo* CurrentVideo() { return Orvandel::RewardedVideoOf(Orvandel::Core::Plugins()); }

}  // namespace

// ---------------------------------------------------------------- tables

const PlayersEvaluationManager::EventTable& PlayersEvaluationManager::BuiltInAdValueEvents() {
  static const EventTable table = {
      {"af_ad_value_0_05", 0.05f}, {"af_ad_value_0_10", 0.10f}, {"af_ad_value_0_15", 0.15f},
      {"af_ad_value_0_20", 0.20f}, {"af_ad_value_0_25", 0.25f}, {"af_ad_value_0_30", 0.30f},
      {"af_ad_value_0_35", 0.35f}, {"af_ad_value_0_40", 0.40f}, {"af_ad_value_0_45", 0.45f},
      {"af_ad_value_0_50", 0.50f}, {"af_ad_value_0_75", 0.75f}, {"af_ad_value_1_00", 1.00f},
      {"af_ad_value_1_50", 1.50f}, {"af_ad_value_2_00", 2.00f}, {"af_ad_value_2_50", 2.50f},
      {"af_ad_value_3_00", 3.00f}, {"af_ad_value_5_00", 5.00f},
  };
  return table;
}

const PlayersEvaluationManager::EventTable& PlayersEvaluationManager::BuiltInValueEvents() {
  static const EventTable table = {
      {"af_value_0_05", 0.05f},   {"af_value_0_10", 0.10f},   {"af_value_0_15", 0.15f},
      {"af_value_0_20", 0.20f},   {"af_value_0_25", 0.25f},   {"af_value_0_30", 0.30f},
      {"af_value_0_35", 0.35f},   {"af_value_0_40", 0.40f},   {"af_value_0_45", 0.45f},
      {"af_value_0_50", 0.50f},   {"af_value_0_75", 0.75f},   {"af_value_1_00", 1.00f},
      {"af_value_1_50", 1.50f},   {"af_value_2_00", 2.00f},   {"af_value_2_50", 2.50f},
      {"af_value_3_00", 3.00f},   {"af_value_5_00", 5.00f},   {"af_value_10_00", 10.00f},
      {"af_value_15_00", 15.00f}, {"af_value_20_00", 20.00f}, {"af_value_25_00", 25.00f},
      {"af_value_30_00", 30.00f}, {"af_value_50_00", 50.00f},
  };
  return table;
}

const std::map<std::string, std::string> PlayersEvaluationManager::localBaseCostInApp = {
    {"Kestrune_SpecialWelcomeOfferSmall", "4.99"},
    {"Kestrune_SpecialWelcomeOfferBig", "29.99"},
    {"Kestrune_SpecialOfferHelpWarriorSmall", "4.99"},
    {"Kestrune_SpecialOfferHelpArcherSmall", "4.99"},
    {"Kestrune_SpecialOfferHelpMageSmall", "4.99"},
    {"Kestrune_SpecialOfferHelpAssassinSmall", "4.99"},
    {"Kestrune_SpecialOfferHelpSpearmanSmall", "4.99"},
    {"Kestrune_SpecialOfferHelpReaperSmall", "4.99"},
    {"Kestrune_SpecialOfferHelpWarriorBig", "9.99"},
    {"Kestrune_SpecialOfferHelpArcherBig", "9.99"},
    {"Kestrune_SpecialOfferHelpMageBig", "9.99"},
    {"Kestrune_SpecialOfferHelpAssassinBig", "9.99"},
    {"Kestrune_SpecialOfferHelpSpearmanBig", "9.99"},
    {"Kestrune_SpecialOfferHelpReaperBig", "9.99"},
    {"Kestrune_SpecialOfferNewLandSpender1", "4.99"},
    {"Kestrune_SpecialOfferNewLandSpender2", "9.99"},
    {"Kestrune_SpecialOfferNewLandSpender3", "14.99"},
    {"Kestrune_SpecialOfferNewLandSpender4", "29.99"},
    {"Kestrune_SpecialOfferNewLandSpender5", "49.99"},
    {"Kestrune_SpecialOfferUpgradeSpender1", "4.99"},
    {"Kestrune_SpecialOfferUpgradeSpender2", "9.99"},
    {"Kestrune_SpecialOfferUpgradeSpender3", "14.99"},
    {"Kestrune_SpecialOfferUpgradeSpender4", "29.99"},
    {"Kestrune_SpecialOfferUpgradeSpender5", "49.99"},
    {"Kestrune_SpecialOfferItemsAndCurrencySpender1", "4.99"},
    {"Kestrune_SpecialOfferItemsAndCurrencySpender2", "9.99"},
    {"Kestrune_SpecialOfferItemsAndCurrencySpender3", "14.99"},
    {"Kestrune_SpecialOfferItemsAndCurrencySpender4", "29.99"},
    {"Kestrune_SpecialOfferItemsAndCurrencySpender5", "49.99"},
    {"Kestrune_EventSpender1", "4.99"},
    {"Kestrune_EventSpender2", "9.99"},
    {"Kestrune_EventSpender3", "19.99"},
    {"Kestrune_EventSpender4", "49.99"},
    {"Kestrune_EventSpender5", "99.99"},
    {"Kestrune_DiamondsSmallPack", "1.99"},
    {"Kestrune_DiamondsMediumPack", "3.99"},
    {"Kestrune_DiamondsLargePack", "7.99"},
    {"Kestrune_DiamondsMonstrousPack", "15.99"},
    {"Kestrune_DiamondsInfinitePack", "29.99"},
    {"Kestrune_DiamondsWhalePack", "49.99"},
    {"Kestrune_DiamondsBiggerWhalePack", "99.99"},
    {"Kestrune_DiamondsSmallPackDouble", "1.99"},
    {"Kestrune_DiamondsMediumPackDouble", "3.99"},
    {"Kestrune_DiamondsLargePackDouble", "7.99"},
    {"Kestrune_DiamondsMonstrousPackDouble", "15.99"},
    {"Kestrune_DiamondsInfinitePackDouble", "29.99"},
    {"Kestrune_DiamondsWhalePackDouble", "49.99"},
    {"Kestrune_DiamondsBiggerWhalePackDouble", "99.99"},
    {"Kestrune_Basic", "3.99"},
    {"Kestrune_SmallRubiesPack", "4.99"},
    {"Kestrune_MediumRubiesPack", "9.99"},
    {"Kestrune_LargeRubiesPack", "49.99"},
    {"Kestrune_MonstrousRubiesPack", "99.99"},
};

// ---------------------------------------------------------------- life cycle

PlayersEvaluationManager::PlayersEvaluationManager()
    : ad_value_events(BuiltInAdValueEvents()), value_events(BuiltInValueEvents()) {}

PlayersEvaluationManager::~PlayersEvaluationManager() {
  // The store, the plug-in manager and the core outlive this component:
  // leave them no handler into it.
  if (!initialized_) return;
  PM::PluginManager::Store::PurchaseSucceeded().Remove(
      Engine::Delegate<void(const std::string&, const PM::PurchaseEventArgs&)>::Bind(
          this, &PlayersEvaluationManager::OnPurchaseSucceeded));
  PM::PluginManager::PluginManagerIsReadyEvent().Remove(
      Engine::Delegate<void()>::Bind(this, &PlayersEvaluationManager::SetProperties));
  Orvandel::Core::InitializationSucceeded().Remove(
      Engine::Delegate<void()>::Bind(this, &PlayersEvaluationManager::SubscribeToVideo));
  Orvandel::Core::WillDeinitialize().Remove(
      Engine::Delegate<void()>::Bind(this, &PlayersEvaluationManager::UnsubscribeFromVideo));
  UnsubscribeFromVideo();
}

void PlayersEvaluationManager::Init() {
  if (initialized_) return;
  initialized_ = true;
  PM::PluginManager::Store::PurchaseSucceeded().Add(
      Engine::Delegate<void(const std::string&, const PM::PurchaseEventArgs&)>::Bind(
          this, &PlayersEvaluationManager::OnPurchaseSucceeded));
  if (Orvandel::Core::IsInitialized()) SubscribeToVideo();
  // Each start of the core may bring a new video object; the handler moves to it.
  Orvandel::Core::InitializationSucceeded().Add(
      Engine::Delegate<void()>::Bind(this, &PlayersEvaluationManager::SubscribeToVideo));
  Orvandel::Core::WillDeinitialize().Add(
      Engine::Delegate<void()>::Bind(this, &PlayersEvaluationManager::UnsubscribeFromVideo));
  if (PM::PluginManager::IsPluginManagerReady())
    SetProperties();
  else
    PM::PluginManager::PluginManagerIsReadyEvent().Add(
        Engine::Delegate<void()>::Bind(this, &PlayersEvaluationManager::SetProperties));
}

void PlayersEvaluationManager::SubscribeToVideo() {
  UnsubscribeFromVideo();
  PM::CoreModule::IVideo* video = CurrentVideo();
  if (!video) return;
  video->ShowingSuccess().Add(
      Engine::Delegate<void(const std::string&)>::Bind(this, &PlayersEvaluationManager::HandleVideoSucceded));
  videoSource_ = video;
}

void PlayersEvaluationManager::UnsubscribeFromVideo() {
  // Only from the object still in place: an earlier one may be gone.
  if (videoSource_ && videoSource_ == CurrentVideo())
    videoSource_->ShowingSuccess().Remove(
        Engine::Delegate<void(const std::string&)>::Bind(this, &PlayersEvaluationManager::HandleVideoSucceded));
  videoSource_ = nullptr;
}

void PlayersEvaluationManager::OnPurchaseSucceeded(const std::string& productId, const PM::PurchaseEventArgs&) {
  HandlePurchaseSucceded(productId);
}

// ---------------------------------------------------------------- set-up

void PlayersEvaluationManager::SetProperties() {
  ReplaceTable(RemoteAdValuesKey, AdValuesKey, ad_value_events);
  ReplaceTable(RemoteValuesKey, ValuesKey, value_events);
  autoSave = RemoteBool(AutoSaveKey, false);
  SetupAdsProperties();
}

void PlayersEvaluationManager::SetupAdsProperties() {
  std::string country;
  if (Orvandel::IPluginsService* plugins = Orvandel::Core::Plugins())
    if (PM::CoreModule::ISystem* system = plugins->System())
      country = Engine::ToUpperInvariant(system->GetDeviceLocalization());
  if (country.empty()) country = UnknownCountry;

  const float defaultIncome = PM_RemoteParameters::GET_REMOTE_PARAMETER_NO_VARIANT(DefaultIncomeFromAdsKey, 0.0f);
  remoteDataForAds = false;
  baseIncomeFromAds = defaultIncome;
  const std::string list = PM_RemoteParameters::GET_REMOTE_PARAMETER_NO_VARIANT(AdsPropertiesKey, "");
  const auto entries = ReadList(list);
  if (!entries) {
    Orvandel::Log::Warning(std::string("PlayersEvaluationManager: the list ") + AdsPropertiesKey + " \"" + list +
                           "\" is unreadable; no country has an entry");
    return;
  }
  for (const auto& [name, valueText] : *entries) {
    if (name != country) continue;
    remoteDataForAds = true;
    float value = 0;
    if (Quenthal::VARNUtils::TryParseFloat(valueText, value)) baseIncomeFromAds = value;
    return;
  }
}

// ---------------------------------------------------------------- counting

void PlayersEvaluationManager::HandleVideoSucceded(const std::string& result) {
  if (!RemoteBool(EnabledSystemKey, true)) return;
  if (!PM::PluginManager::IsPluginManagerReady() || !IsSaveReady()) {
    WaitForSecondsGlobalReal(1.0f, Engine::Delegate<void()>([this, result] { HandleVideoSucceded(result); }));
    return;
  }
  WriteProperty<int32_t>(AdsCounterKey, ReadProperty<int32_t>(AdsCounterKey, 0) + 1);
  WriteProperty<float>(AdsValueKey, ReadProperty<float>(AdsValueKey, 0.0f) + baseIncomeFromAds / 1000.0f);
  CheckStatus();
  if (autoSave) Orvandel::Core::Data()->Save(Orvandel::Core::Data()->DefaultCloudContainerKey());
}

void PlayersEvaluationManager::HandlePurchaseSucceded(const std::string& productId) {
  if (!RemoteBool(EnabledSystemKey, true)) return;
  if (!PM::PluginManager::IsPluginManagerReady() || !IsSaveReady()) {
    WaitForSecondsGlobalReal(1.0f, Engine::Delegate<void()>([this, productId] { HandlePurchaseSucceded(productId); }));
    return;
  }
  WriteProperty<int32_t>(PurchaseCounterKey, ReadProperty<int32_t>(PurchaseCounterKey, 0) + 1);
  WriteProperty<float>(PurchaseValueKey, ReadProperty<float>(PurchaseValueKey, 0.0f) + GetBaseCostInApp(productId));
  CheckStatus();
  if (autoSave) Orvandel::Core::Data()->Save(Orvandel::Core::Data()->DefaultCloudContainerKey());
}

void PlayersEvaluationManager::CheckStatus() {
  if (!remoteDataForAds && !RemoteBool(EnabledOtherCountryEventsKey, false)) return;
  const float ads = ReadProperty<float>(AdsValueKey, 0.0f);
  const float purchases = ReadProperty<float>(PurchaseValueKey, 0.0f);
  ReportThresholds(ad_value_events, ads, CurrentAdValueEventKey);
  ReportThresholds(value_events, ads + purchases, CurrentValueEventKey);
}

// ---------------------------------------------------------------- class-level

void PlayersEvaluationManager::TutorialFinished() {
  if (!PM::PluginManager::IsPluginManagerReady()) return;
  if (ReadProperty<bool>(TutorialFinishedKey, false)) return;
  SendEvent(TutorialFinishedEvent, "");
  WriteProperty<bool>(TutorialFinishedKey, true);
}

void PlayersEvaluationManager::SendEvent(const std::string& eventName, const std::string& eventValue) {
  if (!RemoteBool(EnabledAppsFlyerEventsKey, true)) return;
  PM::AppsFlyerProvider::LogEvent(eventName, eventValue);
}

float PlayersEvaluationManager::GetBaseCostInApp(const std::string& productId) {
  std::string text = PM::PluginManager::GetParameter(BaseCostPrefix + productId);
  if (text.empty()) {
    auto local = localBaseCostInApp.find(productId);
    text = local != localBaseCostInApp.end() ? local->second : "0.0";
  }
  float value = 0;
  Quenthal::VARNUtils::TryParseFloat(text, value);
  return value;
}

bool PlayersEvaluationManager::IsSaveReady() {
  auto* data = Orvandel::Core::Data();
  if (!data || !data->IsInitialized()) return false;
  const std::string container = data->DefaultCloudContainerKey();
  return data->IsContainerInitialized(container) && data->IsContainerAvailable(container) &&
         data->IsDataFormatCorrect(container);
}

void PlayersEvaluationManager::WaitForSecondsGlobalReal(float seconds, Engine::Delegate<void()> callback) {
  Quenthal::VARNUtils::WaitForSecondsGlobalReal(this, seconds, std::move(callback));
}

}  // namespace Players_Evaluation
