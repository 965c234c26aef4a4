#include <gtest/gtest.h>

#include "core/config/Config.h"
#include "tests/core/initialization/CoreFixture.h"

namespace {

using Orvandel::Core;

// The fake document with the plug-ins handler named, and a patch key.
std::string DocumentWithHandler(const std::string& handlerSection) {
  std::string doc = Fakes::ConfigDocument();
  const std::string none = R"("remoteConfigHandlerTypeName":"")";
  doc.replace(doc.find(none), none.size(),
              R"("remoteConfigHandlerTypeName":"Orvandel.Initialization.PluginsRemoteConfigHandler")");
  doc.insert(doc.size() - 1, R"(,"x":{"a":"0"})" + handlerSection);
  return doc;
}

std::string XA() { return Core::Config()->GetProperty("x/a")->Value(); }

void Start() {
  Core::Initialize();
  while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
  ASSERT_TRUE(Core::IsInitialized());
}

TEST_F(CoreFixture, APatchFromTheRemoteParametersIsAppliedOnceTheBridgeIsReady) {
  WriteConfig(DocumentWithHandler(""));
  StartHost();
  Fakes::PluginsService::readyAtStart = false;
  Start();
  auto* plugins = Core::GetService<Fakes::PluginsService>();
  ASSERT_NE(plugins, nullptr);
  plugins->parameters["CORE_CONFIG_DIFF"] = R"({"x":{"a":"1"}})";
  EXPECT_EQ(XA(), "0");
  plugins->BecomeReady();
  EXPECT_EQ(XA(), "1");
  // Every new remote document is read again.
  plugins->parameters["CORE_CONFIG_DIFF"] = R"({"x":{"a":"2"}})";
  plugins->newConfigDownloaded.Raise();
  EXPECT_EQ(XA(), "2");

  // A stop that keeps the instances, so the bridge can be looked at after.
  bool stopped = false;
  Core::ShutDown(false, [&] { stopped = true; });
  while (!stopped) Fakes::AsyncService::FinishPending();
  EXPECT_EQ(Core::RemoteConfigHandler(), nullptr);
  EXPECT_TRUE(plugins->newConfigDownloaded.Empty());
}

TEST_F(CoreFixture, ABridgeReadyAtStartGivesThePatchRightAfterTheStart) {
  WriteConfig(DocumentWithHandler(""));
  StartHost();
  // The bridge is created during start-up; its parameter is read when the
  // core reports success.
  Core::InitializationSucceeded() += [] {
    if (auto* plugins = Core::GetService<Fakes::PluginsService>()) plugins->parameters["CORE_CONFIG_DIFF"] = R"({"x":{"a":"7"}})";
  };
  Start();
  EXPECT_EQ(XA(), "7");
}

TEST_F(CoreFixture, AnEmptyPatchKeySubscribesToNothing) {
  WriteConfig(DocumentWithHandler(R"(,"PluginsRemoteHandlerConfig":{"coreDiffKey":""})"));
  StartHost();
  Start();
  auto* plugins = Core::GetService<Fakes::PluginsService>();
  plugins->parameters[""] = R"({"x":{"a":"1"}})";
  plugins->parameters["CORE_CONFIG_DIFF"] = R"({"x":{"a":"1"}})";
  plugins->newConfigDownloaded.Raise();
  EXPECT_EQ(XA(), "0");
  EXPECT_TRUE(plugins->newConfigDownloaded.Empty());
}

}  // namespace
