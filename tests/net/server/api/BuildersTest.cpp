// What every builder shares: endpoint names exactly as the server spells
// them, the value kinds written into fields, and the error handlers a
// request takes when it is built.

#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/EnumNames.h"
#include "engine/core/RunWide.h"
#include "engine/device/Device.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/api/Configuration.h"
#include "net/server/api/FormValue.h"
#include "net/server/api/URL.h"

namespace {

using OPLUX::OPLUXRequests;
using OPLUX::API::URL;
namespace Value = OPLUX::FormValue;

// Calls the value writers and builders directly and checks what they return; nothing is sent, and
// the error test ends its requests by calling Fail itself. SetUp supplies the base address that
// each built request puts before its endpoint name. TearDown clears the device culture and resets
// the run-wide state, because the tests change settings that outlive a single test.
class BuildersTest : public ::testing::Test {
 protected:
  void SetUp() override { OPLUX::Configuration::SetEnviroment("https://srv.example.invalid/", "1", "c"); }
  void TearDown() override {
    Engine::Device::SetCurrentCultureName(std::nullopt);
    Engine::RunWideState::Reset();
  }
};

TEST_F(BuildersTest, EndpointsGoOutSpeltAsTheServerNamesThem) {
  struct Case {
    URL url;
    int32_t number;
    const char* name;
  };
  const Case cases[] = {
      {URL::GetApplicationInfo, 0, "GetApplicationInfo"},
      {URL::GetUTC, 35, "GetUTC"},
      {URL::ApproveMembershipRequest, 94, "ApproveMembershipRequest"},
      {URL::StartSession, 96, "StartSession"},
      {URL::AcquireAchiv, 117, "AcquireAchiv"},
      {URL::SelectRealm, 154, "SelectRealm"},
      {URL::GetFriendsNamedLeagueHighscoresWeekly, 171, "GetFriendsNamedLeagueHighscoresWeekly"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The number is pinned beside the name, so an enumerator inserted ahead of GetUTC, for one,
    // would move it from 35 and fail here even though its name is still right.
    EXPECT_EQ(static_cast<int32_t>(c.url), c.number);
    EXPECT_EQ(OPLUXRequests::Address(c.url), std::string("https://srv.example.invalid/api/") + c.name);
  }
  // Each endpoint has a name of its own.
  std::set<std::string_view> names;
  // A set drops duplicates, so two entries sharing a name would leave it smaller than the table.
  for (const auto& entry : Quenthal::EnumNames<URL>::entries) names.insert(entry.name);
  EXPECT_EQ(names.size(), Quenthal::EnumNames<URL>::entries.size());
  // The builder's name need not match the endpoint's: GetTimeStamp posts to GetUTC.
  EXPECT_EQ(OPLUXRequests::GetTimeStamp({})->adress, "https://srv.example.invalid/api/GetUTC");
}

TEST_F(BuildersTest, ValuesAreWrittenByTheirKind) {
  using Text = std::optional<std::string>;
  struct Case {
    const char* kind;
    Text written;
    Text expected;
  };
  // No text and empty text are different results: a null list gives no text, an empty list gives
  // "". Flag has no text for false while Bit writes "0", and an optional int holding 0 still
  // writes "0". Floats keep seven significant digits, so 12345678 rounds to 1.234568 and takes an
  // exponent.
  const Case cases[] = {
      {"null text", Value::Text(std::nullopt), std::nullopt},
      {"empty text", Value::Text(""), ""},
      {"empty non-empty text", Value::NonEmptyText(""), std::nullopt},
      {"non-empty text", Value::NonEmptyText("a"), "a"},
      {"negative long", Value::Long(-9000000000), "-9000000000"},
      {"int", Value::Int(1234567), "1234567"},
      {"float", Value::Float(12.5f), "12.5"},
      {"whole float", Value::Float(3.f), "3"},
      {"large float", Value::Float(12345678.f), "1.234568E+07"},
      {"small float", Value::Float(0.00001f), "1E-05"},
      {"no optional int", Value::OptionalInt(std::nullopt), std::nullopt},
      {"optional int 0", Value::OptionalInt(0), "0"},
      {"flag set", Value::Flag(true), "1"},
      {"flag clear", Value::Flag(false), std::nullopt},
      {"bit clear", Value::Bit(false), "0"},
      {"null list", Value::List(std::nullopt), std::nullopt},
      {"empty list", Value::List(std::vector<std::string>{}), ""},
      {"list", Value::List(std::vector<std::string>{"a", "b"}), "a,b"},
      {"draw", Value::Winner(OPLUX::EloWinner::Draw), "draw"},
      {"winner out of range", Value::Winner(static_cast<OPLUX::EloWinner>(7)), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected) << c.kind;
}

TEST_F(BuildersTest, AScoreIsInvariantWhileItsLocalCopyFollowsTheDevice) {
  // With the global locale held at classic, a decimal comma below can come only from the device's
  // culture name.
  const std::locale previous = std::locale::global(std::locale::classic());
  for (const char* culture : {"en-US", "de-DE", "pl-PL", "fr-FR"}) {
    SCOPED_TRACE(culture);
    Engine::Device::SetCurrentCultureName(std::string(culture));
    EXPECT_EQ(Value::Float(0.5f), "0.5");
  }
  Engine::Device::SetCurrentCultureName(std::string("de-DE"));
  EXPECT_EQ(Value::FloatLocal(0.5f), "0,5");
  // The digits and exponent are those of the invariant form, "1.234568E+07"; only the decimal sign
  // changes.
  EXPECT_EQ(Value::OptionalFloatLocal(12345678.f), "1,234568E+07");
  Engine::Device::SetCurrentCultureName(std::string("en-US"));
  EXPECT_EQ(Value::FloatLocal(0.5f), "0.5");
  // The global locale belongs to the whole process and TearDown does not restore it, so it is put
  // back here.
  std::locale::global(previous);
}

TEST_F(BuildersTest, ARequestKeepsTheErrorHandlersAsTheyStoodWhenItWasBuilt) {
  std::vector<std::string> heard;
  // The handlers are named objects because the same ones are passed to -= further down.
  const OPLUXRequests::ErrorDelegate::Handler early(
      [&](OPLUX::ErrorType, const std::string& message, const OPLUX::Request<>&) { heard.push_back("early " + message); });
  const OPLUXRequests::ErrorDelegate::Handler late(
      [&](OPLUX::ErrorType, const std::string& message, const OPLUX::Request<>&) { heard.push_back("late " + message); });
  const OPLUXRequests::ErrorDelegate::Handler throwing(
      [](OPLUX::ErrorType, const std::string&, const OPLUX::Request<>&) { throw std::runtime_error("handler"); });

  // Built before any handler is attached, so its failure "0" adds nothing to the list.
  auto none = OPLUXRequests::GetNewDayFlag({});
  // Attached ahead of the others: if its exception ended the round, "early 1" would never be
  // heard.
  OPLUXRequests::errorDelegate += throwing;
  OPLUXRequests::errorDelegate += early;
  auto first = OPLUXRequests::SetTutorialFinished({});
  OPLUXRequests::errorDelegate += late;
  auto second = OPLUXRequests::GetTimeStamp({});

  // Built while all three handlers are attached, but `late` is removed before this request fails,
  // so only "early 3" follows.
  auto third = OPLUXRequests::GetAllRealms({});

  none->Fail(OPLUX::ErrorType::HTTP, "0");
  first->Fail(OPLUX::ErrorType::HTTP, "1");
  second->Fail(OPLUX::ErrorType::OPLUX, "2");
  OPLUXRequests::errorDelegate -= late;
  third->Fail(OPLUX::ErrorType::Timeout, "3");
  EXPECT_EQ(heard, (std::vector<std::string>{"early 1", "early 2", "late 2", "early 3"}))
      << "a handler that throws leaves the others to run; one removed since is not called";

  // The delegate is static and `early` writes into the local `heard`, so it has to be detached
  // before the test returns.
  OPLUXRequests::errorDelegate -= throwing;
  OPLUXRequests::errorDelegate -= early;
}

}  // namespace
