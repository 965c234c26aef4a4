// Server time, realms, the online gate, score and trophy reports.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LeagueConfig.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ServicesTunables.h"
#include "core/logging/Log.h"
#include "engine/device/Device.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {
VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
}  // namespace

void SharedManager::SwitchRealm(const std::string& realm) {
  if (realm.empty() || realm == std::to_string(realmId())) return;
  int32_t target = 0;
  const auto [end, error] = std::from_chars(realm.data(), realm.data() + realm.size(), target);
  VARNSaveLoadManager::Instance().SetString("ForceRealm", "");
  if (error != std::errc() || end != realm.data() + realm.size()) {
    Orvandel::Log::Error("SharedManager.SwitchRealm: '" + realm + "' names no realm; the player stays in the realm");
    return;
  }
  requestedRealmChanges.push_back(target);
}

void SharedManager::GetMyTrophies(::Engine::Delegate<void()> callback) {
  ++trophiesRequests_;
  (void)callback;
}

StateInformationPopup SharedManager::MaintenancePopup(const std::string& maintenanceEnd) {
  StateInformationPopup popup;
  popup.titleKey = "ID_SERVER_MAINTENANCE_TITLE";
  popup.bodyKey = "ID_SERVER_MAINTENANCE_UNTIL_UTC";
  popup.bodyArgument = maintenanceEnd;
  popup.buttonKey = "ID_RETRY";
  return popup;
}

int32_t SharedManager::bestLeague() { return OPLUX::LeagueCalculator::BestLeague(); }
void SharedManager::SetbestLeague(int32_t league) { OPLUX::LeagueCalculator::SetBestLeague(league); }

int32_t SharedManager::realmId() const { return Save().GetIntFromCore("realmId", -1); }
void SharedManager::SetrealmId(int32_t realm) { Save().SetIntFromCore("realmId", realm); }

bool SharedManager::IsChineseDeviceRegionForPurchases() {
  const std::string regions = PMBindings::Tuning::Read(PMBindings::Tuning::Services::CHINESE_DEVICE_REGION);
  const std::string culture = ::Engine::Device::CurrentCultureName();
  const size_t dash = culture.find_last_of("-_");
  if (regions.empty() || dash == std::string::npos) return false;
  const std::string country = culture.substr(dash + 1);
  auto sameLetters = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
  };
  size_t start = 0;
  while (start <= regions.size()) {
    size_t end = regions.find(',', start);
    if (end == std::string::npos) end = regions.size();
    std::string_view region(regions.data() + start, end - start);
    while (!region.empty() && region.front() == ' ') region.remove_prefix(1);
    while (!region.empty() && region.back() == ' ') region.remove_suffix(1);
    if (sameLetters(region, country)) return true;
    start = end + 1;
  }
  return false;
}

// Debt: the server time comes with the realms and score reports.
void SharedManager::handleGetServerTime() {}
// Debt: score reports come with the realms and score reports.
void SharedManager::ReportScoreToMultiplayer() {}

}  // namespace Quenthal
