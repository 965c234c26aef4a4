#include "sdk/manager/PluginManager.h"

#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/services/IPluginsService.h"
#include "engine/text/GeneralFormat.h"

namespace PM {
namespace {

std::map<std::string, float>& Achievements() {
  static std::map<std::string, float> reported;
  return reported;
}

void ForgetAchievements() { Achievements().clear(); }

}  // namespace

bool PluginManager::IsPluginManagerReady() {
  auto* plugins = ::Orvandel::Core::Plugins();
  return plugins && plugins->IsInitialized();
}

bool PluginManager::IsInReview() {
  auto* plugins = ::Orvandel::Core::Plugins();
  auto* config = plugins ? plugins->Config() : nullptr;
  return config && config->IsInReview();
}

void PluginManager::LogEvent(const std::string& eventName) {
  auto* plugins = ::Orvandel::Core::Plugins();
  if (auto* tracking = plugins ? plugins->Tracking() : nullptr) tracking->LogEvent(eventName);
}

void PluginManager::ReportAchievement(const std::string& achievementId, float percent) {
  if (!::Orvandel::Core::Plugins()) return;
  // A fresh core starts a fresh run of reports.
  ::Orvandel::Core::AddResetHandler(&ForgetAchievements);
  Achievements()[achievementId] = percent;
  ::Orvandel::Log::Info([&] { return "Achievement '" + achievementId + "' at " + Engine::FloatToText(percent) + "%"; });
}

std::optional<float> PluginManager::ReportedAchievement(const std::string& achievementId) {
  auto it = Achievements().find(achievementId);
  if (it == Achievements().end()) return std::nullopt;
  return it->second;
}

}  // namespace PM
