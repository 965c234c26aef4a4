#pragma once
// The bridge between the module core's services and the plug-in manager.
//
// Desktop stand-in: there is no plug-in manager on the desktop, so the bridge
// is ready as soon as it starts (Initialized is raised then), its remote
// parameters are always the defaults the caller gives, the build is never in
// store review, analytics events go to the log, and the system's touch and
// foreground events are never raised. The platform game services are the
// desktop sign-in (an account id from a setting) unless a caller sets others.

#include <memory>
#include <string>

#include "core/services/IPluginsService.h"
#include "sdk/plugins/DesktopGameServices.h"

namespace PM::CoreModule {

class PluginsConfig : public IConfig {
 public:
  std::string GetParameter(const std::string& key, const std::string& defaultValue) override;
  ::Engine::Event<>& NewConfigDownloaded() override { return newConfigDownloaded_; }
  bool IsInReview() override { return false; }

 private:
  ::Engine::Event<> newConfigDownloaded_;
};

class PluginsTracking : public ITracking {
 public:
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const std::string& propertiesJson) override;
};

class PluginsSystem : public ISystem {
 public:
  ::Engine::Event<>& EnableAllTouches() override { return enableAllTouches_; }
  ::Engine::Event<>& DisableAllTouches() override { return disableAllTouches_; }
  ::Engine::Event<>& BackFromBackground() override { return backFromBackground_; }

 private:
  ::Engine::Event<> enableAllTouches_, disableAllTouches_, backFromBackground_;
};

class PluginsService : public ::Orvandel::IPluginsService {
 public:
  bool IsInitialized() const override { return isInitialized_; }
  void Initialize() override;
  void Deinitialize() override;

  ::Engine::Event<>& Initialized() override { return initialized_; }
  IConfig* Config() override { return &config_; }
  ITracking* Tracking() override { return &tracking_; }
  ISystem* System() override { return &system_; }
  IGameServices* GameServices() override { return gameServices_.get(); }

  void SetGameServices(std::unique_ptr<IGameServices> gameServices) { gameServices_ = std::move(gameServices); }

 private:
  bool isInitialized_ = false;
  bool raisedInitialized_ = false;
  ::Engine::Event<> initialized_;
  PluginsConfig config_;
  PluginsTracking tracking_;
  PluginsSystem system_;
  std::unique_ptr<IGameServices> gameServices_ = std::make_unique<DesktopGameServices>();
};

}  // namespace PM::CoreModule
