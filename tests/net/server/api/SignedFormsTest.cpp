// The signed forms: request id and digest, the fields each kind carries and
// their order, the session-start digest and the ghost-store forms.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/config/Config.h"
#include "engine/core/RunWide.h"
#include "engine/crypto/Digest.h"
#include "net/cloud/CloudClient.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/AnonymousWWWForm.h"
#include "net/server/api/BaseRadomSlotParams.h"
#include "net/server/api/Configuration.h"
#include "net/server/api/RequestCreator.h"
#include "net/server/api/SignedWWWForm.h"
#include "net/server/api/StartSessionParams.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using OPLUX::AnonymousWWWForm;
using OPLUX::AnonymousWWWFormBase;
using OPLUX::Configuration;
using OPLUX::SignedWWWForm;

// Returns the field names in stored order, so comparing the result checks presence, absence and
// order at once.
std::vector<std::string> Names(const AnonymousWWWFormBase& form) {
  std::vector<std::string> names;
  for (const auto& field : form.fields()) names.push_back(field.first);
  return names;
}

// regex_match has to cover the whole text, so a longer string that merely contains enough hex
// digits is rejected.
bool IsLowerHex(const std::string& text, size_t length) {
  return std::regex_match(text, std::regex("[0-9a-f]{" + std::to_string(length) + "}"));
}

// Recomputes the digest independently of the forms: "a", the app id, the request id and the code,
// joined by colons. The order matters, as any change gives another digest.
std::string AppAuth(const std::string& r) {
  return Engine::Digest::MD5Hex("a:" + Configuration::AppId() + ":" + r + ":" + Configuration::Code());
}

// An endpoint's form: its own fields after the signed ones.
struct ScoreForm : SignedWWWForm {
  // The base constructor runs first, which puts the signed fields ahead of these. "Opt" has no
  // value and so must not show up among the names.
  ScoreForm() {
    AddField("S", int32_t{12});
    AddField("Cat", "trophies");
    AddField("Opt", std::nullopt);
  }
};

// A random-opponent form.
struct OpponentForm : OPLUX::BaseRadomSlotParams {
  explicit OpponentForm(bool forceBot) : BaseRadomSlotParams(forceBot) {}
};

class SignedFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what earlier tests left behind, so the counter checks can expect exact numbers
    // starting from 0.
    Engine::RunWideState::Reset();
    Configuration::SetEnviroment("http://127.0.0.1:9/", "7001", "c0de-7001");
  }
  void TearDown() override { Engine::RunWideState::Reset(); }
};

TEST_F(SignedFormsTest, EachFormGetsANewIdFromTheRunWideCounterAndADigestOfAppIdAndCode) {
  SignedWWWForm first;
  // Constructing a form is enough to use up an id; nothing has to be sent.
  EXPECT_EQ(AnonymousWWWFormBase::reqCounter, 1);
  SignedWWWForm second;
  EXPECT_EQ(AnonymousWWWFormBase::reqCounter, 2);

  for (const SignedWWWForm* form : {&first, &second}) {
    const std::string r = *form->Get("r");
    EXPECT_TRUE(IsLowerHex(r, 16)) << r;
    EXPECT_TRUE(IsLowerHex(*form->Get("auth"), 32));
    EXPECT_EQ(*form->Get("auth"), AppAuth(r));
    EXPECT_EQ(*form->Get("Ap"), "7001");
  }
  EXPECT_NE(*first.Get("r"), *second.Get("r"));
  // The stamp belongs to the newest form: after two constructions it holds the second id.
  EXPECT_EQ(AnonymousWWWForm::lastHashStamp, *second.Get("r"));

  // A new run starts counting again.
  Engine::RunWideState::Reset();
  EXPECT_EQ(AnonymousWWWFormBase::reqCounter, 0);
  EXPECT_EQ(AnonymousWWWForm::lastHashStamp, "");
}

TEST_F(SignedFormsTest, FieldsComeInOrderWithThePlayerOnlyOnceRegistered) {
  ScoreForm before;
  // Before registration "P" is missing altogether, while "sessid" is present with an empty value.
  EXPECT_EQ(Names(before), (std::vector<std::string>{"r", "auth", "Ap", "sessid", "S", "Cat"}));
  EXPECT_EQ(*before.Get("sessid"), "");

  Configuration::SetSessionId("sess-42");
  Configuration::SetPlayerId("p-9");
  // A new form is needed, because the session and player ids are taken up at construction. "P" now
  // stands between the signed fields and the form's own.
  ScoreForm after;
  EXPECT_EQ(Names(after), (std::vector<std::string>{"r", "auth", "Ap", "sessid", "P", "S", "Cat"}));
  EXPECT_EQ(*after.Get("sessid"), "sess-42");
  EXPECT_EQ(*after.Get("P"), "p-9");
  EXPECT_EQ(after.Encoded().substr(0, 2), "r=");

  // The player id is still set here, yet the anonymous form leaves "P" out.
  AnonymousWWWForm anonymous;
  EXPECT_EQ(Names(anonymous), (std::vector<std::string>{"r", "auth", "Ap", "sessid"}));
}

TEST_F(SignedFormsTest, AFieldIsAddedOnceAndAnAbsentValueIsNeverStored) {
  Quenthal::Testing::LogCapture log;
  AnonymousWWWFormBase form;
  EXPECT_TRUE(form.AddField("a", "1"));
  EXPECT_FALSE(form.AddField("a", "2"));
  EXPECT_FALSE(form.AddField("b", std::nullopt));
  // The cast selects the text overload, which shows that a null pointer counts as absent just like
  // std::nullopt.
  EXPECT_FALSE(form.AddField("c", static_cast<const char*>(nullptr)));
  EXPECT_EQ(Names(form), (std::vector<std::string>{"a"}));
  EXPECT_EQ(*form.Get("a"), "1");
  // The repeated "a" is the one logged error; the two absent values are refused silently.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("a is added twice"));
}

TEST_F(SignedFormsTest, TheBodyIsUrlEncodedUtf8InFieldOrder) {
  AnonymousWWWFormBase form;
  form.AddField("name", "Zoë & co");
  form.AddField("n", int64_t{-5000000000});
  // The two UTF-8 bytes of "ë" become %C3%AB, a space becomes "+" and "&" becomes %26, so it
  // cannot split the field. The number lies outside the 32-bit range and must not be cut.
  EXPECT_EQ(form.Encoded(), "name=Zo%C3%AB+%26+co&n=-5000000000");
  EXPECT_EQ(form.ToHttpForm().UrlEncoded(), form.Encoded());
}

TEST_F(SignedFormsTest, TheRandomLettersAreSixteenCapitals) {
  const std::string letters = AnonymousWWWFormBase::RandomString();
  EXPECT_TRUE(std::regex_match(letters, std::regex("[A-Z]{16}"))) << letters;
  EXPECT_NE(letters, AnonymousWWWFormBase::RandomString());
}

TEST_F(SignedFormsTest, TheGhostStoreFormsCarryNoSigning) {
  EXPECT_EQ(OPLUX::RequestCreator::GetGhostData().Encoded(), "V=1");
  EXPECT_EQ(OPLUX::RequestCreator::SetGhostData(std::string("rec")).Encoded(), "AD=rec");
  EXPECT_EQ(OPLUX::RequestCreator::SetGhostData(std::nullopt).Encoded(), "");
  // Building these forms takes no request id, so the run-wide counter has not moved.
  EXPECT_EQ(AnonymousWWWFormBase::reqCounter, 0);
}

// A bot is asked for when the cloud is not connected or when the caller forces it. The region
// fields depend on the profile instead, so the two parts can occur together.
TEST_F(SignedFormsTest, RandomOpponentFormsAskForABotWithoutCloudAndNameTheRegionsTheyKnow) {
  // The regions are kept in the profile's data container.
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  struct Case {
    bool connected;
    bool forceBot;
    std::vector<std::string> regions;
    std::string preferred;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> signedFields{"r", "auth", "Ap", "sessid"};
  auto with = [&](std::vector<std::string> extra) {
    auto names = signedFields;
    names.insert(names.end(), extra.begin(), extra.end());
    return names;
  };
  // Regions without a preferred one add nothing, as the fifth case shows; with "eu" preferred both
  // "LoR" and "PReg" appear. In the last case "FBot" comes first.
  const Case cases[] = {
      {false, false, {}, "", with({"FBot"})},
      {true, true, {}, "", with({"FBot"})},
      {true, false, {}, "", with({})},
      {true, false, {"eu", "us"}, "eu", with({"LoR", "PReg"})},
      {true, false, {"eu", "us"}, "", with({})},
      {false, false, {"eu"}, "eu", with({"FBot", "LoR", "PReg"})},
  };
  for (const Case& c : cases) {
    TarvoskCloud::Client::connectedToServer = c.connected;
    OPLUX::PlayerProfile::SetRegions(c.regions);
    OPLUX::PlayerProfile::SetPreferredRegion(c.preferred);
    OpponentForm form(c.forceBot);
    EXPECT_EQ(Names(form), c.expected) << c.connected << c.forceBot << c.preferred;
    if (form.Get("FBot")) {
      EXPECT_EQ(*form.Get("FBot"), "1");
    }
    if (form.Get("LoR")) {
      // The known regions are joined with commas in their given order: two give "eu,us" and one
      // gives "eu" without a comma.
      EXPECT_EQ(*form.Get("LoR"), c.regions.size() == 2 ? "eu,us" : "eu");
      EXPECT_EQ(*form.Get("PReg"), "eu");
    }
  }
}

// The session start proves the configured secret, not the application code.
TEST(SessionFormTest, CarriesOnlyTheIdAndADigestOfTheConfiguredSecret) {
  // The secret is read from the core's configuration, so the core must have started before the
  // property is looked up.
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  Configuration::SetEnviroment("http://127.0.0.1:9", "7001", "c0de-7001");
  auto property = Orvandel::Core::Config()->GetProperty("OPLUX/sessionSecret");
  ASSERT_NE(property, nullptr);
  const std::string secret = property->Value();
  EXPECT_EQ(secret.size(), 31u);

  Quenthal::Testing::LogCapture log;
  // Read just before the form is built and compared by growth, so the check does not depend on how
  // many ids were used earlier.
  const int32_t counter = AnonymousWWWFormBase::reqCounter;
  OPLUX::StartSessionParams session;
  EXPECT_EQ(Names(session), (std::vector<std::string>{"r", "auth"}));
  const std::string r = *session.Get("r");
  EXPECT_TRUE(IsLowerHex(r, 16));
  // This digest has a different layout from the application's: the secret comes before the request
  // id, and the app id is not part of it.
  EXPECT_EQ(*session.Get("auth"), Engine::Digest::MD5Hex("a:" + secret + ":" + r));
  EXPECT_NE(*session.Get("auth"), AppAuth(r));
  EXPECT_EQ(AnonymousWWWForm::lastHashStamp, r);
  EXPECT_EQ(AnonymousWWWFormBase::reqCounter, counter + 1);
  // Scans each line captured since before the form was built, since the secret goes into the
  // digest and must not appear in a message.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
}

}  // namespace
