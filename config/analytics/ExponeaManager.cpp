/*
 * Keeps a map of player attributes current for the analytics provider and sends named events
 * through it. The provider's update event starts UpdateCommonAtribiutes, which pushes at once when
 * the server is ready or sending is forced, and otherwise waits for the server and a timer. Each
 * push first rebuilds the map in GetCommonAtributes from the managers that exist at that moment.
 * Social logins and logged exceptions arrive through handlers set up by the constructor, and the
 * count of reported exceptions is shared by all instances.
 */
#include "config/analytics/ExponeaManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/calculator/CalculatorObject.h"
#include "balance/calculator/DataHandler.h"
#include "balance/skills/SkillsManager.h"
#include "config/CurrentSource.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/AnalyticsSources.h"
#include "state/events/Event_Manager.h"
#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "data/datapoints/DataPointService.h"
#include "data/datapoints/IDataPointProviderSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/math/Mathf.h"
#include "net/server/Client.h"
#include "balance/calculator/LeagueConfig.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/RewardManager.h"
#include "sdk/providers/Exponea.h"
#include "state/SharedManager.h"

namespace Quenthal {

// ===== [Component and send path] =====

namespace {

// Reports sent so far, counted by message text. It is built on first use because the static log
// handler may need it without any instance.
std::map<std::string, int32_t>& ExceptionsHistory() {
  static std::map<std::string, int32_t> history;
  return history;
}

}  // namespace

ExponeaManager::ExponeaManager() {
  // Listed keys exist as null from the start, so an attribute that has not been written yet is
  // present without a value instead of absent.
  for (std::string_view key : InitialCommonAtributeKeys()) commonAtributes_.Set(key, nullptr);
  // One handler for every instance: a second copy would report each
  // exception twice.
  const Engine::Debug::LogMessageEvent::Handler logHandler(&ExponeaManager::HandleLogMessage);
  auto& logEvent = Engine::Debug::LogMessageReceived();
  if (!logEvent.Contains(logHandler)) logEvent.Add(logHandler);
  PM::Exponea::UpdateExponeaParametersEvent().Add(
      Engine::Delegate<void()>::Bind(this, &ExponeaManager::UpdateCommonAtribiutes));
  Orvandel::Core::InitializationSucceeded().Add(
      Engine::Delegate<void()>::Bind(this, &ExponeaManager::SubscribeToSocialLogin));
  Orvandel::Core::WillDeinitialize().Add(
      Engine::Delegate<void()>::Bind(this, &ExponeaManager::UnsubscribeFromSocialLogin));
  // The core may already be running when this component is built, and its success event would then
  // not reach the new handler. If the core is not up, this call finds no bridge and the event does
  // the work later.
  SubscribeToSocialLogin();
}

// The log handler stays registered: it is static and uses no instance, so exceptions are still
// reported after this component is gone.
ExponeaManager::~ExponeaManager() {
  // The provider and the server outlive this component: leave them no
  // handler into it.
  PM::Exponea::UpdateExponeaParametersEvent().Remove(
      Engine::Delegate<void()>::Bind(this, &ExponeaManager::UpdateCommonAtribiutes));
  if (serverHandlerAdded_)
    OPLUX::OPLUXHandler::Initialized.Remove(Engine::Delegate<void()>::Bind(this, &ExponeaManager::OnServerInitialized));
  UnsubscribeFromSocialLogin();
  Orvandel::Core::InitializationSucceeded().Remove(
      Engine::Delegate<void()>::Bind(this, &ExponeaManager::SubscribeToSocialLogin));
  Orvandel::Core::WillDeinitialize().Remove(
      Engine::Delegate<void()>::Bind(this, &ExponeaManager::UnsubscribeFromSocialLogin));
}

namespace {

PM::CoreModule::IFacebook* FacebookOf(Orvandel::IPluginsService* plugins) {
  PM::CoreModule::ISocial* social = plugins ? plugins->Social() : nullptr;
  return social ? social->Facebook() : nullptr;
}

}  // namespace

void ExponeaManager::SubscribeToSocialLogin() {
  Orvandel::IPluginsService* plugins = Orvandel::Core::Plugins();
  // Initialization can succeed more than once; the same bridge must not get a second login
  // handler.
  if (plugins == loginSource_) return;
  // With a replaced bridge this only forgets the old pointer, without dereferencing it.
  UnsubscribeFromSocialLogin();
  if (PM::CoreModule::IFacebook* facebook = FacebookOf(plugins)) {
    facebook->LoginSuccess().Add(
        Engine::Delegate<void(const PM::CoreModule::FacebookLoginResult&)>::Bind(
            this, &ExponeaManager::FacebookOnLoginSuccess));
    // Remembered only once the handler is really added. Without a Facebook service loginSource_
    // stays null, so the next initialization tries again.
    loginSource_ = plugins;
  }
}

void ExponeaManager::UnsubscribeFromSocialLogin() {
  // Only a bridge that is still the core's own can be told; one the core
  // has already replaced is gone with its handlers.
  if (loginSource_ && loginSource_ == Orvandel::Core::Plugins())
    if (PM::CoreModule::IFacebook* facebook = FacebookOf(loginSource_))
      facebook->LoginSuccess().Remove(
          Engine::Delegate<void(const PM::CoreModule::FacebookLoginResult&)>::Bind(
              this, &ExponeaManager::FacebookOnLoginSuccess));
  loginSource_ = nullptr;
}

void ExponeaManager::FacebookOnLoginSuccess(const PM::CoreModule::FacebookLoginResult& result) {
  OnFacebookLogin(result.accessToken.userId);
}

// The provider gets the event first, then the listeners of EventTracked with the same name and
// properties.
void ExponeaManager::TrackEvent(const std::string& eventName, const PropertyMap& properties) {
  PM::Exponea::TrackEvent(eventName, properties);
  EventTracked().Raise(eventName, properties);
}

::Engine::Event<const std::string&, const PropertyMap&>& ExponeaManager::EventTracked() {
  static ::Engine::Event<const std::string&, const PropertyMap&> tracked;
  return tracked;
}

// ===== [Play counters] =====

#define QUENTHAL_PLAY_COUNTER(name, defaultValue)                                                        \
  int32_t ExponeaManager::name() { return VARNSaveLoadManager::Instance().GetInt(#name, defaultValue); } \
  void ExponeaManager::Set##name(int32_t value) { VARNSaveLoadManager::Instance().SetInt(#name, value); }

// Each line makes a getter and a setter, such as wins_total() and Setwins_total(). The name is
// also the save key, so renaming a counter loses the stored value. An unsaved consecutive_attempts
// reads -1, which tells it apart from a stored 0.
QUENTHAL_PLAY_COUNTER(wins_total, 0)
QUENTHAL_PLAY_COUNTER(losses_total, 0)
QUENTHAL_PLAY_COUNTER(matches_total, 0)
QUENTHAL_PLAY_COUNTER(win_streak, 0)
QUENTHAL_PLAY_COUNTER(best_win_streak, 0)
QUENTHAL_PLAY_COUNTER(loss_streak, 0)
QUENTHAL_PLAY_COUNTER(exit_total, 0)
QUENTHAL_PLAY_COUNTER(consecutive_attempts, -1)
QUENTHAL_PLAY_COUNTER(attempts_amount, 0)
QUENTHAL_PLAY_COUNTER(attempts_amount_free, 0)
QUENTHAL_PLAY_COUNTER(attempts_amount_paid, 0)
QUENTHAL_PLAY_COUNTER(attempts_total, 0)

#undef QUENTHAL_PLAY_COUNTER

// ===== [Common attributes] =====

const std::vector<std::string_view>& ExponeaManager::InitialCommonAtributeKeys() {
  // Not the full set of attributes: skiptokens_balance, sharedCurrency, trophies_paladin and some
  // others are absent from the map until their first write.
  static const std::vector<std::string_view> keys{
      "gems_balance", "coins_balance", "rubies_balance", "vip_points", "vip_lvl", "skill_points_total", "KS_uid",
      "datapoint_id", "wins_total", "losses_total", "matches_total", "win_streak", "best_win_streak", "loss_streak",
      "exit_total", "purchases_total", "installer_source", "team_power", "balance_revision_number",
      "shop_revision_number", "liveops_revision_number", "nickname", "last_passed_level_main", "spender_value",
      "spender_level", "AB_type", "characters_revision_number", "trophies_all", "trophies_weaponShield",
      "trophies_archer", "trophies_mage", "trophies_assassin", "trophies_spearman", "trophies_reaper", "rewards",
      "division", "division_number", "ingots_balance", "current_realm", "save"};
  return keys;
}

void ExponeaManager::UpdateCommonAtribiutes() {
  if (OPLUX::MultiplayerState::isInitialized || forceSend) {
    PushCommonAtributes();
    return;
  }
  // Calls at 0, 2 and 4 seconds share one wait and give one timed push at 5 seconds. That push
  // happens even if the server came up at 3 seconds and already caused one. Afterwards forceSend
  // makes later calls push at once, with or without the server.
  if (!pushWaitPending_) {
    pushWaitPending_ = true;
    VARNUtils::WaitForSecondsGlobal(this, 5.0f, [this] {
      pushWaitPending_ = false;
      forceSend = true;
      PushCommonAtributes();
    });
  }
  // The flag keeps repeated calls from adding the handler twice and tells the destructor whether
  // there is one to remove.
  if (!serverHandlerAdded_) {
    serverHandlerAdded_ = true;
    OPLUX::OPLUXHandler::Initialized.Add(Engine::Delegate<void()>::Bind(this, &ExponeaManager::OnServerInitialized));
  }
}

// Runs once per subscription: it takes itself off before pushing, so a later server initialization
// does not push again unless UpdateCommonAtribiutes has subscribed anew.
void ExponeaManager::OnServerInitialized() {
  OPLUX::OPLUXHandler::Initialized.Remove(Engine::Delegate<void()>::Bind(this, &ExponeaManager::OnServerInitialized));
  serverHandlerAdded_ = false;
  PushCommonAtributes();
}

void ExponeaManager::PushCommonAtributes() { PM::Exponea::UpdateExponeaParemeters(&GetCommonAtributes()); }

namespace {

// Gives an empty text, not null, when the data service, the data point service or a valid provider
// is lacking, and that text replaces any earlier id.
std::string DataPointId() {
  auto* data = Orvandel::Core::Data();
  auto* dataPoints = Orvandel::Core::GetService<Orvandel::DataPoints::DataPointService>();
  if (!data || !dataPoints) return {};
  std::shared_ptr<Orvandel::DataPoints::IDataPointDataProvider> provider;
  if (!dataPoints->TryGetValidDataProvider(data->DefaultCloudContainerKey(), provider) || !provider) return {};
  return provider->DataPointId();
}

// The English name of the player's league; none for an index outside the
// league list or without texts, and the old value then stays.
std::optional<std::string> DivisionName(int32_t league) {
  auto config = OPLUX::LeagueCalculator::Config();
  auto* locale = Orvandel::Core::Locale();
  // Missing texts return quietly, while a missing config or a bad index is logged. With 8 leagues,
  // index 7 is read and 8 is refused; the test for negatives comes before the cast, which would
  // turn them into huge values.
  if (!locale) return std::nullopt;
  if (!config || league < 0 || static_cast<size_t>(league) >= config->leagues.size()) {
    Orvandel::Log::Error(fmt::format("Analytics: league {} is not in the league list; \"division\" keeps its value",
                                     league));
    return std::nullopt;
  }
  const std::string& key = config->leagues[static_cast<size_t>(league)].LeagueNameLocaleKey;
  // Always asks for English, whatever language the player uses, so a league's name does not split
  // into one value per language.
  return locale->GetString(key, "English");
}

// A player who has spent nothing is in the lowest spender tier.
constexpr int32_t kNoSpenderValue = 0;
constexpr int32_t kLowestSpenderLevel = 1;

// Looks for a component on an object that is already there and creates neither; null when either
// is missing.
template <class T>
T* Existing(std::string_view objectName) {
  Engine::GameObject* carrier = Engine::GameObject::Find(objectName);
  return carrier ? carrier->GetComponent<T>() : nullptr;
}

}  // namespace

// A missing source is handled in one of three ways: a default is written (balances, spending),
// null is written (KS_uid, nickname), or the key is skipped and keeps its last value (division,
// VIP, rewards, realm). Keep each key's way when changing it, since null erases an earlier value
// and skipping does not. The returned reference is to the shared map, which the next call
// overwrites.
const PropertyMap& ExponeaManager::GetCommonAtributes() {
  // The text "empty" marks a name not yet asked for; once another name is in, it is kept.
  if (installer_source_ == "empty") installer_source_ = Engine::Application::InstallerName();
  PropertyMap& a = commonAtributes_;
  SharedManager* shared = SharedManager::Instance();
  const bool serverReady = OPLUX::MultiplayerState::isInitialized;

  // The attributes sent always carry, without their manager, what a fresh
  // one would hold: an empty wallet, no skill points, no spending.
  a.Set("coins_balance", shared ? shared->Gold() : 0.0f);
  a.Set("gems_balance", shared ? shared->Diamonds() : 0);
  a.Set("ingots_balance", shared ? shared->ingots() : int64_t{0});
  a.Set("rubies_balance", shared ? shared->Rubies() : 0);
  a.Set("skiptokens_balance", shared ? shared->SkipTokens() : 0.0f);
  const SkillsManager* skills = SkillsManager::Instance();
  a.Set("skill_points_total", skills ? skills->GetUseSkillPoints() : 0);
  a.Set("wins_total", wins_total());
  a.Set("losses_total", losses_total());
  a.Set("matches_total", matches_total());
  a.Set("exit_total", exit_total());
  a.Set("win_streak", win_streak());
  a.Set("best_win_streak", best_win_streak());
  a.Set("loss_streak", loss_streak());
  a.Set("KS_uid", serverReady ? PropertyValue(OPLUX::OPLUXRequests::playerID()) : PropertyValue());
  a.Set("nickname", serverReady ? PropertyValue(OPLUX::PlayerProfile::myNickname()) : PropertyValue());
  if (serverReady) {
    if (auto division = DivisionName(OPLUX::PlayerProfile::league())) a.Set("division", *division);
    // Leagues count from 0 and the attribute from 1, so league 0 is sent as 1. It is written even
    // when DivisionName finds no name.
    a.Set("division_number", OPLUX::PlayerProfile::league() + 1);
  }
  a.Set("datapoint_id", DataPointId());
  a.Set("purchases_total", shared ? shared->allPurchases() : 0);
  a.Set("installer_source", installer_source_);
  const float power = shared ? shared->MyTeamPower() : 0.0f;
  // A power of 0 or less, which is also the value without a SharedManager, counts as unknown and
  // is sent as null.
  a.Set("team_power", power > 0 ? PropertyValue(Engine::Mathf::ToInt(power)) : PropertyValue());
  // The search by name is repeated only while calculator_ holds nothing. Until the object turns
  // up, the revision number is not written.
  if (!calculator_) calculator_ = Existing<GMCalculator::DataHandler>(kCalculatorObjectName);
  if (GMCalculator::DataHandler* balance = calculator_.Get())
    a.Set("balance_revision_number", balance->jsonRevisionNumber);
  // The shop, live-ops and hero data sets have no loaders yet, so their
  // revisions are not written.
  a.Set("last_passed_level_main", StoryManager::LastPassedLevelMain());
  a.Set("last_passed_level_main_rewards", StoryManager::LastPassedLevelMain_ForRewards());
  const IShopSpending* shop = CurrentSource<IShopSpending>::Get();
  a.Set("spender_value", shop ? shop->SpenderValue() : kNoSpenderValue);
  a.Set("spender_level", shop ? shop->SpenderLevel() : kLowestSpenderLevel);
  a.Set("AB_type", PMBindings::PM_RemoteParameters::IsAB_B_User() ? "B" : "A");
  if (const IVipStanding* vip = CurrentSource<IVipStanding>::Get()) {
    a.Set("vip_points", vip->VipPoints());
    a.Set("vip_lvl", vip->VipLevel());
  }
  WriteTrophyAtributes();
  // The count is capped as a size_t before the cast, so an oversized list gives INT32_MAX and not
  // a negative number.
  if (const auto rewards = OPLUX::RewardManager::Rewards())
    a.Set("rewards", static_cast<int32_t>(std::min<size_t>(rewards->size(), INT32_MAX)));
  // A stored realmId of -1, also the default for a missing key, means no realm yet. The save is
  // only asked whether there is one; the value sent comes from SharedManager.
  if (shared && VARNSaveLoadManager::Instance().GetIntFromCore("realmId", -1) != -1)
    a.Set("current_realm", shared->realmId());
  // Inverted: true while the save lock is off.
  a.Set("save", !VARNSaveLoadManager::Instance().Save_Lock());
  a.Set("sharedCurrency", Event_Manager::sharedCurrency());
  return a;
}

void ExponeaManager::WriteTrophyAtributes() {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  if (!trophiesWasInitialized_) {
    // Until the map first holds an entry for every class, no trophy key is written, trophies_all
    // included, so half-loaded data is not sent. Once it has been complete, the size is not
    // checked again.
    if (shared->trophiesPerClass.size() != static_cast<size_t>(EnumClass::Count)) return;
    trophiesWasInitialized_ = true;
  }
  static constexpr std::pair<std::string_view, EnumClass> perClass[] = {
      {"trophies_weaponShield", EnumClass::WeaponShield}, {"trophies_archer", EnumClass::Archer},
      {"trophies_mage", EnumClass::Mage},                 {"trophies_assassin", EnumClass::Assassin},
      {"trophies_spearman", EnumClass::Spearman},         {"trophies_reaper", EnumClass::Reaper},
      {"trophies_paladin", EnumClass::Paladin},           {"trophies_shinobi", EnumClass::Shinobi}};
  commonAtributes_.Set("trophies_all", shared->trophiesAll);
  for (const auto& [key, enumClass] : perClass) {
    // find leaves the manager's map unchanged where operator[] would add a missing class. A class
    // without an entry is sent as null, which differs from a real 0.
    auto it = shared->trophiesPerClass.find(enumClass);
    commonAtributes_.Set(key, it != shared->trophiesPerClass.end() ? PropertyValue(it->second) : PropertyValue());
  }
}

// ===== [Exceptions] =====

void ExponeaManager::HandleLogMessage(const std::string& message, const std::string& stackTrace,
                                      Engine::LogType type) {
  // Warnings and ordinary errors are not reported, only entries of type Exception.
  if (type == Engine::LogType::Exception) LogException(message, stackTrace);
}

void ExponeaManager::LogException(const std::string& message, const std::string& stacktrace) {
  auto& history = ExceptionsHistory();
  auto it = history.find(message);
  // With a limit of 2, the first two arrivals of a message are sent and the third is dropped. The
  // stack trace plays no part, so the same text from two places shares one count.
  if (it != history.end() && it->second >= ReportsPerMessage) return;
  PropertyMap properties;
  properties.Set("message", message);
  VARNScenesManager* scenes = VARNScenesManager::Instance();
  properties.Set("current_scene", scenes ? PropertyValue(scenes->currentSceneName) : PropertyValue());
  properties.Set("previous_scene", scenes ? PropertyValue(scenes->GetPreviousScene()) : PropertyValue());
  properties.Set("stacktrace", stacktrace);
  // Counted before sending: if tracking itself logs an exception with the same message, the nested
  // call sees the higher count, and the limit ends the recursion.
  ++history[message];
  TrackEvent("exception", properties);
}

// Clears the counts for all instances, so every message can be reported up to the limit again.
void ExponeaManager::ClearExceptionsHistory() { ExceptionsHistory().clear(); }

}  // namespace Quenthal
