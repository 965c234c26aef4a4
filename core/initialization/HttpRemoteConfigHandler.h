#pragma once
// Downloads a configuration patch from a configured address during start-up
// and applies it as a permanent patch. Only https addresses are fetched
// unless the section allows plain http (for local testing).

#include <cstdint>
#include <memory>
#include <string>

#include "core/config/ConfigNode.h"
#include "core/initialization/IRemoteConfigHandler.h"
#include "engine/core/Handle.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"

namespace Engine {
class GameObject;
}

namespace Orvandel::Web {
class WebRequest;
}

namespace Orvandel::HttpRemoteConfig {

class ThreadFix;

// The "HttpRemoteConfigConfig" section.
class HttpRemoteConfigConfig : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "HttpRemoteConfigConfig";
  std::string Key() const override { return ConfigKey; }
  std::string requestUrl;
  int32_t timeout = 3000;  // milliseconds
  // Plain http answers can be changed by anyone on the way; off outside
  // local testing.
  bool allowInsecureHttp = false;
};

class HttpRemoteConfigHandler : public Initialization::IRemoteConfigHandler {
 public:
  static constexpr const char* ObjectName = "FTP";

  ~HttpRemoteConfigHandler() override;
  void Initialize(std::function<void()> configDownloadedCallback) override;
  void Deinitialize(std::function<void()> callback) override;

 private:
  void RequestOnExecuted();
  void RespondToRequest();
  void FinishInitialization();

  std::shared_ptr<Web::WebRequest> webRequest;
  std::function<void()> initializationCallback;
  ::Engine::Handle<ThreadFix> threadFixComponent;
  ::Engine::Handle<::Engine::GameObject> threadFixObject_;
  // Lets a late answer find out the handler is gone.
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::HttpRemoteConfig
