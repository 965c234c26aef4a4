/*
 * Checks that a configuration patch fetched during start-up is applied and stored as
 * lastPatch.json, using servers on the local machine. The tests build a document whose x/a is "0",
 * so a changed value shows that a patch arrived. The fixture issues certificates and makes web
 * requests accept their authority, which the https cases need. Starting takes both frames for the
 * network and FinishPending for the asynchronous services, and StartAndWait combines the two. The
 * last test covers the plug-ins handler, whose patch is stored the same way.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/config/Config.h"
#include "core/web/WebRequest.h"
#include "engine/core/GameObject.h"
#include "tests/core/initialization/CoreFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetWait.h"
#include "tests/support/TestCertificates.h"

namespace {

using Orvandel::Core;
using TestSupport::ReceivedRequest;
using TestSupport::ScriptedReply;

// The fake document with a handler named, waiting for it, and a patchable key.
std::string Document(const std::string& handler, const std::string& sections) {
  std::string doc = Fakes::ConfigDocument();
  const std::string none = R"("remoteConfigHandlerTypeName":"")";
  // Throws std::out_of_range if ConfigDocument no longer contains this exact text, since find then
  // gives npos.
  doc.replace(doc.find(none), none.size(),
              R"("remoteConfigHandlerTypeName":")" + handler + R"(","waitForRemoteConfig":true)");
  // Inserts before the final brace, so sections become top-level members and must start with a
  // comma when not empty.
  doc.insert(doc.size() - 1, R"(,"x":{"a":"0"})" + sections);
  return doc;
}

std::string XA() { return Core::Config()->GetProperty("x/a")->Value(); }

class HttpPatchTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    certs = TestSupport::TestCertificates::Generate(data.Path() / "certs");
    Orvandel::Web::WebRequest::SetCertificateAuthorityFile(certs.caFile);
  }
  void TearDown() override {
    Orvandel::Web::WebRequest::SetCertificateAuthorityFile({});
    CoreFixture::TearDown();
  }
  // Starts the core and runs frames until it has started.
  void StartAndWait() {
    Core::Initialize();
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its own
    // checks.
    ASSERT_TRUE(TestSupport::RunUntilNet(*host, [] {
      Fakes::AsyncService::FinishPending();
      return !Core::IsInitializing();
    }));
    ASSERT_TRUE(Core::IsInitialized());
  }
  std::string StoredPatch() {
    std::ifstream in(data.Path() / "lastPatch.json");
    // A missing file gives an empty string, so comparing with the expected text also proves that
    // the file was written.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::string Section(const std::string& url, bool allowHttp = false) {
    return R"(,"HttpRemoteConfigConfig":{"requestUrl":")" + url + R"(","timeout":3000,"allowInsecureHttp":)" +
           (allowHttp ? "true" : "false") + "}";
  }
  static std::string Handler() { return "Orvandel.HttpRemoteConfig.HttpRemoteConfigHandler"; }

  TestSupport::TestCertificates certs;
};

TEST_F(HttpPatchTest, AnHttpsPatchReachesTheConfigurationAndIsStored) {
  TestSupport::LoopbackHttpServer tls({.tls = true, .certFile = certs.server.certFile, .keyFile = certs.server.keyFile});
  tls.Route("GET", "/patch", [](const ReceivedRequest&) {
    return ScriptedReply::Text(200, R"({"x":{"a":"1"}})", "application/json");
  });
  tls.Start();
  WriteConfig(Document(Handler(), Section(tls.Url("/patch"))));
  StartHost();
  bool servicesStarted = false;
  Core::InitializationSucceeded() += [&] { servicesStarted = true; };
  Core::Initialize();
  // The services wait for the answer.
  EXPECT_NE(Engine::GameObject::Find("FTP"), nullptr);
  EXPECT_FALSE(servicesStarted);
  ASSERT_TRUE(TestSupport::RunUntilNet(*host, [] {
    Fakes::AsyncService::FinishPending();
    return !Core::IsInitializing();
  }));
  EXPECT_TRUE(servicesStarted);
  EXPECT_EQ(XA(), "1");
  EXPECT_EQ(StoredPatch(), R"({"x":{"a":"1"}})");
  host->Step(1);
  EXPECT_EQ(Engine::GameObject::Find("FTP"), nullptr);
}

TEST_F(HttpPatchTest, PlainHttpIsFetchedOnlyWhenAllowed) {
  TestSupport::LoopbackHttpServer plain;
  plain.Route("GET", "/patch", [](const ReceivedRequest&) {
    return ScriptedReply::Text(200, R"({"x":{"a":"2"}})", "application/json");
  });
  plain.Start();
  // The refused pass has to come first because the server and its request count span both passes:
  // 0 after the first, 1 after the second. In the other order the refused pass would find the 1
  // left by the allowed one.
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "allowed" : "refused");
    Quenthal::Testing::LogCapture log;
    WriteConfig(Document(Handler(), Section(plain.Url("/patch"), allowed)));
    StartHost();
    StartAndWait();
    EXPECT_EQ(XA(), allowed ? "2" : "0");
    EXPECT_EQ(plain.RequestCount(), allowed ? 1u : 0u);
    EXPECT_EQ(log.Contains("only https addresses are allowed"), !allowed);
    // The next pass needs a fresh start: core, host, cached configuration and stored patches are
    // cleared so that its own settings decide x/a. Removing a file that does not exist is no
    // error.
    Core::Reset();
    host.reset();
    Orvandel::Config::ConfigTools::ResetConfigCache();
    std::filesystem::remove(data.Path() / "lastPatch.json");
    std::filesystem::remove(data.Path() / "lastCounterPatch.json");
  }
}

TEST_F(HttpPatchTest, AFailedDownloadIsLoggedAndTheStartGoesOn) {
  TestSupport::LoopbackHttpServer tls({.tls = true, .certFile = certs.server.certFile, .keyFile = certs.server.keyFile});
  tls.Route("GET", "/patch", [](const ReceivedRequest&) { return ScriptedReply::Text(503, "down"); });
  tls.Start();
  Quenthal::Testing::LogCapture log;
  WriteConfig(Document(Handler(), Section(tls.Url("/patch"))));
  StartHost();
  StartAndWait();
  EXPECT_EQ(XA(), "0");
  EXPECT_TRUE(log.Contains("Failure during fetching config from " + tls.Url("/patch") + ".\nError: "));
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "lastPatch.json"));
}

TEST_F(HttpPatchTest, WithoutAnAddressTheStartIsNotHeldUp) {
  WriteConfig(Document(Handler(), Section("")));
  StartHost();
  // No frames are run here, unlike in StartAndWait, so the start has to finish without them.
  Core::Initialize();
  while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
  EXPECT_TRUE(Core::IsInitialized());
  EXPECT_EQ(Engine::GameObject::Find("FTP"), nullptr);
}

TEST_F(HttpPatchTest, ARemoteParameterPatchIsStoredAsWell) {
  WriteConfig(Document("Orvandel.Initialization.PluginsRemoteConfigHandler", ""));
  StartHost();
  // The plug-ins service exists only once start-up has created it, so its parameter is set in the
  // success handler, which must be added before the start.
  Core::InitializationSucceeded() += [] {
    if (auto* plugins = Core::GetService<Fakes::PluginsService>())
      plugins->parameters["CORE_CONFIG_DIFF"] = R"({"x":{"a":"3"}})";
  };
  StartAndWait();
  EXPECT_EQ(XA(), "3");
  EXPECT_EQ(StoredPatch(), R"({"x":{"a":"3"}})");
}

}  // namespace
