#include "tests/support/ShippedCoreHost.h"

#include <optional>

#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "core/platform/Application.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/RunWide.h"
#include "framework/FrameworkTypes.h"
#include "sdk/plugins/PluginsTypes.h"

namespace Quenthal::Testing {

ShippedCoreHost::ShippedCoreHost(Engine::TestHostOptions options)
    : ownHost_(std::make_unique<Engine::TestHost>(std::move(options))), host_(ownHost_.get()) {
  Start();
}

ShippedCoreHost::ShippedCoreHost(Engine::TestHost& host) : host_(&host) { Start(); }

void ShippedCoreHost::Start() {
  Orvandel::RegisterFrameworkTypes();
  PM::CoreModule::RegisterPluginsTypes();
  Orvandel::Core::Reset();
  Orvandel::Config::ConfigTools::OverrideConfigHash(std::nullopt);
  previousDataPath_ = Orvandel::Utility::Application::PersistentDataPath();
  Orvandel::Utility::Application::SetPersistentDataPath(host_->DataFolder().generic_string());
  Orvandel::Core::Initialize();
  started_ = host_->RunUntil([] { return Orvandel::Core::IsInitialized(); }, 200);
}

ShippedCoreHost::~ShippedCoreHost() {
  Engine::ContentBundle::UnloadAllAssetBundles(true);
  Orvandel::Core::Reset();
  ownHost_.reset();
  // The host's objects may ask for the core as they go, which starts a fresh
  // one holding their values: it must not reach the next test.
  Orvandel::Core::Reset();
  Orvandel::Utility::Application::SetPersistentDataPath(previousDataPath_);
  // The game's offline flags, counters and cached tables go back to their start values.
  Engine::RunWideState::Reset();
}

}  // namespace Quenthal::Testing
