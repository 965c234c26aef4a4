// The scheme whitelist: the table's reading rules, a failed download that
// keeps the table, the address rules, and a download from a loopback HTTPS
// server.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/web/WebRequest.h"
#include "engine/core/GameObject.h"
#include "sdk/crosspromo/WhitelistMechanism.h"
#include "tests/sdk/crosspromo/CrossPromoTestHost.h"
#include "tests/support/CrossPromoServerFake.h"
#include "tests/support/NetWait.h"

namespace PM::Testing {
namespace {

using Table = std::map<std::string, std::string>;

class SchemeWhitelist : public CrossPromoTest {
 protected:
  // Builds the finished request that GetSchemeTranslation reads, with no network involved. Passing
  // an error makes the response unsuccessful. The request is a function-local static returned by
  // reference, so each call overwrites the response of the one before and the result has to be
  // used before the next call.
  static const ::Orvandel::Web::WebRequest& Finished(std::optional<std::string> body,
                                                     std::optional<std::string> error) {
    static ::Orvandel::Web::WebRequest request("https://icons.test/Schemes/default.translation.csv");
    ::Orvandel::Web::WebResponse response;
    response.success = !error;
    response.Text = std::move(body);
    response.message = std::move(error);
    request.Response = response;
    return request;
  }

  // Member initialisers run after the base fixture's constructor, so the host is already up when
  // the component is made.
  WhitelistMechanism* whitelist =
      ::Engine::GameObject::Create("WhitelistMechanism")->AddComponent<WhitelistMechanism>();
};

TEST_F(SchemeWhitelist, OnlyLinesOfTwoNonEmptyPartsCountAndTheFirstOfAnIdWins) {
  // In the first body "a,c" loses to the earlier "a,b", "x" has one part and "y,z,w" has three,
  // which leaves a single entry.
  const struct {
    const char* body;
    Table table;
  } cases[] = {
      {"a,b\na,c\nx\ny,z,w\n", {{"a", "b"}}},
      {"a,\n,b\nc,d\n\n\n", {{"c", "d"}}},
      // Nothing is trimmed: a carriage return stays in the scheme.
      {"a,b\r\n c,d", {{"a", "b\r"}, {" c", "d"}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    // One component reads every body in turn, so the exact comparison also shows that a successful
    // download replaces the table instead of adding to it.
    whitelist->GetSchemeTranslation(Finished(c.body, std::nullopt));
    EXPECT_EQ(whitelist->SchemeTranslator(), c.table) << c.body;
  }
  whitelist->GetSchemeTranslation(Finished("com.one,one://\n", std::nullopt));
  EXPECT_EQ(whitelist->TranslateAppIdToScheme("com.one"), "one://");
  EXPECT_EQ(whitelist->TranslateAppIdToScheme("com.two"), "") << "an unknown id gives the empty text";
}

TEST_F(SchemeWhitelist, AFailedDownloadLogsItsErrorAndKeepsTheTable) {
  whitelist->GetSchemeTranslation(Finished("a,b\n", std::nullopt));
  // An error with no body must leave the entry loaded just above in place.
  whitelist->GetSchemeTranslation(Finished(std::nullopt, "HTTP 404"));
  EXPECT_TRUE(log.Contains("WWW error: HTTP 404"));
  EXPECT_EQ(whitelist->SchemeTranslator(), (Table{{"a", "b"}}));
}

TEST_F(SchemeWhitelist, TheTableComesFromTheRemoteAddressOrTheIconHostOverTls) {
  EXPECT_EQ(WhitelistMechanism::GetWhitelistConfigUrl(),
            "https://icons.placeholder.invalid/Schemes/default.translation.csv");
  pluginManager.remote["PM_SCHEME_TRANSLATION"] = "https://schemes.test/mine.csv";
  EXPECT_EQ(WhitelistMechanism::GetWhitelistConfigUrl(), "https://schemes.test/mine.csv");

  // A table that could come unencrypted is refused: it decides which
  // applications open. Without a scheme the client would use plain HTTP.
  whitelist->GetSchemeTranslation(Finished("a,b\n", std::nullopt));
  // The upper-case row catches a check that compares the scheme by case.
  for (const char* address : {"HTTP://schemes.test/plain.csv", "http://schemes.test/plain.csv",
                              "schemes.test/bare.csv", "ftp://schemes.test/t.csv"}) {
    // Cleared for each address, so the message found below has to come from this pass.
    log.Clear();
    pluginManager.remote["PM_SCHEME_TRANSLATION"] = address;
    whitelist->Initialize();
    host.Step(3);
    // A refused address is still the one SchemeAddress reports; only the download is withheld.
    EXPECT_EQ(whitelist->SchemeAddress(), address);
    EXPECT_TRUE(log.Contains("a scheme table comes over https only")) << address;
    EXPECT_EQ(whitelist->SchemeTranslator(), (Table{{"a", "b"}})) << address;
  }
}

TEST_F(SchemeWhitelist, InitializeDownloadsTheTableOnce) {
  TestSupport::CrossPromoServerFake server;
  server.SetDocument("", "com.one,one://\ncom.two,two://\n");
  pluginManager.remote["PM_SCHEME_TRANSLATION"] = server.DocumentUrl("/Schemes/mine.csv");
  EXPECT_EQ(whitelist->TranslateAppIdToScheme("com.one"), "") << "nothing before the download";
  whitelist->Initialize();
  // The answer arrives some frames after Initialize returns, so the host runs until the table
  // fills.
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return !whitelist->SchemeTranslator().empty(); }));
  EXPECT_EQ(whitelist->TranslateAppIdToScheme("com.two"), "two://");
  // The count covers the time until the table filled: one Initialize, one request.
  ASSERT_EQ(server.DocumentRequests().size(), 1u);
  EXPECT_EQ(server.DocumentRequests()[0].target, "/Schemes/mine.csv");
}

}  // namespace
}  // namespace PM::Testing
