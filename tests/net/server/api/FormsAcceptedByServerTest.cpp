// The forms as the loopback game server judges them byte for byte: a
// session start signed with the configured secret, an anonymous request on
// the issued session, then a queued signed request carrying the issued
// player id, whose reply binds into its typed record.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Core.h"
#include "core/config/Config.h"
#include "engine/core/RunWide.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/api/AnonymousWWWForm.h"
#include "net/server/api/Configuration.h"
#include "net/server/api/SignedWWWForm.h"
#include "net/server/api/StartSessionParams.h"
#include "net/server/api/TypedOPLUXRequest.h"
#include "net/server/requests/RequestQueue.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/NetWait.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Fake = TestSupport::GameServerFake;
using OPLUX::Configuration;
using OPLUX::OPLUXRequest;

// Sends real requests to a loopback fake and compares what the server issued with what the client
// stored. Order matters in the first test: the session reply sets the session id, the guest reply
// sets the player id, and the queued request then carries that id. The secret comes from the
// core's configuration, so it can be read only once the core has started; a missing property gives
// an empty text. Handing it to the fake makes both sides sign alike, which the second test
// deliberately breaks.
std::string ConfiguredSecret() {
  auto property = Orvandel::Core::Config()->GetProperty("OPLUX/sessionSecret");
  return property ? property->Value() : std::string();
}

struct NewDayForm : OPLUX::SignedWWWForm {
  NewDayForm() {
    AddField("Day", int32_t{12});
    AddField("Tz", 1.5f);
  }
};

class FormsAcceptedByServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(core.Started()); }
  void TearDown() override { Engine::RunWideState::Reset(); }

  // Sends the request and waits until it ends; whether it succeeded.
  bool Run(const std::shared_ptr<OPLUXRequest>& request) {
    // Empty until the callback runs, which tells a request still under way from one that failed.
    // If the wait runs out, the expectation fails and the result is false.
    std::optional<bool> ok;
    request->Send([&](bool result) { ok = result; });
    EXPECT_TRUE(TestSupport::RunUntilNet(core.Host(), [&] { return ok.has_value(); }));
    return ok.value_or(false);
  }

  // Declared before the fake, so it is destroyed after it.
  Quenthal::Testing::ShippedCoreHost core;
  std::unique_ptr<Fake> fake;
};

TEST_F(FormsAcceptedByServerTest, SessionAnonymousAndSignedFormsPassTheByteCheck) {
  fake = std::make_unique<Fake>(Fake::Settings{"7001", "c0de-7001", ConfiguredSecret()});
  Configuration::SetEnviroment(fake->ServerUrl() + "/", "7001", "c0de-7001");
  fake->Declare("StartSession", {Fake::FormKind::Session, {}});
  fake->Declare("GetGuestId", {Fake::FormKind::Anonymous, {}});
  fake->Declare("GetNewDayFlag", {Fake::FormKind::Signed, {{"Day", "12"}, {"Tz", "1.5"}}});
  // The scripted "NDF" of 1 is the value expected later in newDayFlag.
  fake->Script("GetNewDayFlag", Fake::Reply::Success(R"({"NDF":1})"));

  auto session = std::make_shared<OPLUXRequest>(OPLUXRequest::GetURL("StartSession"), OPLUX::StartSessionParams(),
                                                OPLUXRequest::PayloadHandler([](const Engine::JsonValue& data) {
                                                  Configuration::SetSessionId(data["sessid"].AsString());
                                                }));
  // The requests that follow depend on the session, so a failure here ends the test.
  ASSERT_TRUE(Run(session));
  EXPECT_EQ(Configuration::SessionId(), fake->Session());

  auto guest = std::make_shared<OPLUXRequest>(OPLUXRequest::GetURL("GetGuestId"), OPLUX::AnonymousWWWForm(),
                                              OPLUXRequest::PayloadHandler([](const Engine::JsonValue& data) {
                                                Configuration::SetPlayerId(data["GId"].AsString());
                                              }));
  ASSERT_TRUE(Run(guest));
  EXPECT_EQ(Configuration::PlayerId(), fake->PlayerId());

  // Queued, the signed request carries "P"; its reply binds into the record.
  std::optional<int32_t> newDayFlag;
  auto newDay = std::make_shared<OPLUX::TypedOPLUXRequest<OPLUX::GetNewDayFlagArgs>>(
      OPLUXRequest::GetURL("GetNewDayFlag"), NewDayForm(),
      [&](const OPLUX::GetNewDayFlagArgs& args) { newDayFlag = args.newDayFlag; });
  OPLUX::RequestQueue queue;
  bool empty = false;
  // Subscribed before the request is added, so the queue cannot run empty unnoticed.
  queue.QueueEmptyEvent += [&] { empty = true; };
  queue.Add(newDay);
  ASSERT_TRUE(TestSupport::RunUntilNet(core.Host(), [&] { return empty; }));
  // An unset optional does not equal 1, so this also proves that the typed handler ran.
  EXPECT_EQ(newDayFlag, 1);

  for (const Fake::Exchange& exchange : fake->Exchanges())
    EXPECT_EQ(exchange.verdict, Fake::Verdict::Accepted) << exchange.endpoint << "\n" << exchange.body;
  // One exchange for each request, so none was sent twice.
  EXPECT_EQ(fake->Exchanges().size(), 3u);
  ASSERT_EQ(fake->ExchangeCount("GetNewDayFlag"), 1u);
  // The "&" on both sides makes this match a whole field: neither a longer key ending in "P" nor a
  // longer value would pass.
  EXPECT_NE(fake->Exchanges("GetNewDayFlag")[0].body.find("&P=" + fake->PlayerId() + "&"), std::string::npos);
}

TEST_F(FormsAcceptedByServerTest, ASessionFormSignedWithAnotherSecretIsRefused) {
  // The id and code match the client's and only the secret differs, so the refusal can come only
  // from the signature.
  fake = std::make_unique<Fake>(Fake::Settings{"7001", "c0de-7001", "another-secret-of-31-characters"});
  Configuration::SetEnviroment(fake->ServerUrl(), "7001", "c0de-7001");
  fake->Declare("StartSession", {Fake::FormKind::Session, {}});
  std::string error;
  auto session = std::make_shared<OPLUXRequest>(
      OPLUXRequest::GetURL("StartSession"), OPLUX::StartSessionParams(), OPLUXRequest::PayloadHandler(),
      OPLUX::ErrorHandler([&](OPLUX::ErrorType, const std::string& message, const OPLUX::Request<>&) { error = message; }));
  EXPECT_FALSE(Run(session));
  // The server's refusal reaches the error handler as the message "101".
  EXPECT_EQ(error, "101");
  // The refused form was posted once and not tried again.
  ASSERT_EQ(fake->Exchanges().size(), 1u);
  EXPECT_EQ(fake->Exchanges()[0].verdict, Fake::Verdict::WrongAuth);
}

}  // namespace
