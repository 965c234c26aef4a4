/*
 * Exercises the social network that the plug-ins bridge hands out: the desktop one, which becomes
 * ready but answers no request, and a fake that a test installs in its place. Events are
 * subscribed first and collected as words in order, then the bridge is started or the network is
 * driven, and the list is compared as a whole. The fake answers only when told to, which lets a
 * test see the state between a request and its result. Some checks read log lines, because the
 * desktop network reports a refused login or logout there and raises no event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkTypes.h"
#include "sdk/plugins/PluginsFacebook.h"
#include "sdk/plugins/PluginsService.h"
#include "tests/support/FacebookFake.h"
#include "tests/support/LogCapture.h"

namespace {

using PM::CoreModule::FacebookLoginResult;
using PM::CoreModule::IFacebook;
using PM::CoreModule::PluginsService;

// Everything a social network raised, in order.
struct SocialEvents {
  // The handlers keep a pointer to this object and a reference to the network, so the object has
  // to stay where it was built for as long as the network may raise anything.
  explicit SocialEvents(IFacebook& facebook) {
    facebook.Initialized() += [this, &facebook] {
      // Asks the network for its state at the moment of the event, so a network that announced
      // itself before it was ready would leave a different word.
      seen.push_back(facebook.IsInitialized() ? "initialized" : "initialized-but-not-ready");
    };
    facebook.LoginSuccess() += [this](const FacebookLoginResult& r) { seen.push_back("login:" + r.accessToken.userId); };
    facebook.LogoutSuccess() += [this] { seen.push_back("logout"); };
  }
  std::vector<std::string> seen;
};

TEST(DesktopSocialNetwork, IsInitialisedWithThePlugInsServiceOnceAndNeverLogsIn) {
  Orvandel::RegisterFrameworkTypes();
  Quenthal::Testing::LogCapture logs;
  PluginsService bridge;
  IFacebook& facebook = *bridge.Social()->Facebook();
  // Subscribed before Initialize, because the network raises its event during that call and a
  // later subscriber would miss it.
  SocialEvents events(facebook);
  bool socialReadyWhenBridgeRaised = false;
  // Stays false if the event never comes or comes too early, so the later check covers both cases.
  bridge.Initialized() += [&] { socialReadyWhenBridgeRaised = facebook.IsInitialized(); };

  EXPECT_FALSE(facebook.IsInitialized());
  bridge.Initialize();
  EXPECT_TRUE(facebook.IsInitialized());
  EXPECT_TRUE(socialReadyWhenBridgeRaised) << "the social network is ready before the bridge says it is";
  // A restarted bridge does not announce the social network again.
  bridge.Deinitialize();
  bridge.Initialize();
  EXPECT_TRUE(facebook.IsInitialized());
  EXPECT_EQ(events.seen, std::vector<std::string>{"initialized"});

  // Asks are answered with a log line; no event says they succeeded.
  facebook.Login();
  facebook.Logout();
  EXPECT_FALSE(facebook.IsLoggedIn());
  EXPECT_EQ(events.seen, std::vector<std::string>{"initialized"});
  EXPECT_TRUE(logs.Contains("login not available"));
  EXPECT_TRUE(logs.Contains("nothing to log out of"));
}

TEST(DesktopSocialNetwork, AnInstalledSocialNetworkAnswersInsteadOfTheDesktops) {
  PluginsService bridge;
  auto fake = std::make_unique<TestSupport::FacebookFake>();
  // Ownership moves to the bridge in the next statement. This plain pointer is kept to steer the
  // fake and is valid only while the bridge holds it.
  TestSupport::FacebookFake* installed = fake.get();
  bridge.SetFacebook(std::move(fake));
  ASSERT_EQ(bridge.Social()->Facebook(), installed);
  SocialEvents events(*installed);

  // The bridge does not decide for an installed network when it is ready.
  bridge.Initialize();
  EXPECT_FALSE(installed->IsInitialized());
  installed->FinishInitializing();
  // Requests go through the bridge while the answers are given on the fake itself, which proves
  // that the two are the same object from end to end.
  bridge.Social()->Facebook()->Login();
  installed->SucceedLogin("fb-7");
  EXPECT_TRUE(bridge.Social()->Facebook()->IsLoggedIn());
  bridge.Social()->Facebook()->Logout();
  installed->SucceedLogout();
  EXPECT_EQ(installed->loginCalls, 1);
  EXPECT_EQ(installed->logoutCalls, 1);
  EXPECT_EQ(events.seen, (std::vector<std::string>{"initialized", "login:fb-7", "logout"}));
}

TEST(DesktopSocialNetwork, ADesktopStandInSetAfterTheBridgeIsReadyIsInitialisedAtOnce) {
  PluginsService bridge;
  bridge.Initialize();
  auto desktop = std::make_unique<PM::CoreModule::PluginsFacebook>();
  // The handlers are attached before the hand-over because SetFacebook on a started bridge raises
  // the event inside the call. Moving the unique_ptr leaves the network at the same address, so
  // the reference taken here still holds.
  SocialEvents events(*desktop);
  bridge.SetFacebook(std::move(desktop));
  EXPECT_TRUE(bridge.Social()->Facebook()->IsInitialized());
  EXPECT_EQ(events.seen, std::vector<std::string>{"initialized"});
}

}  // namespace

namespace {

TEST(DesktopSocialNetwork, NeverAnswersGraphOrAppRequestsOrInvitations) {
  Orvandel::RegisterFrameworkTypes();
  PluginsService bridge;
  bridge.Initialize();
  IFacebook& facebook = *bridge.Social()->Facebook();
  int answers = 0, invitations = 0;
  facebook.InviteSuccess() += [&] { ++invitations; };
  facebook.InviteFail() += [&] { ++invitations; };
  // Shared by the graph and the app request, so a single count of 0 covers both. The invitation
  // has no completion and is watched through its two events instead.
  const IFacebook::Completion completion = [&](const std::string&, const Engine::JsonValue&) { ++answers; };
  facebook.GraphRequest("/me/friends?fields=id", completion);
  facebook.AppRequest("Join me", {"1", "2"}, "data", "Title", {}, 5, completion);
  facebook.Invite("Subject", "Come", "https://link.invalid", {"3"});
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(invitations, 0);
  EXPECT_EQ(facebook.GetUserId(), "");
}

TEST(DesktopPlugIns, HaveNoPushTokenAndNoPlatformPlayerName) {
  PluginsService bridge;
  ASSERT_NE(bridge.PushNotification(), nullptr);
  EXPECT_EQ(bridge.PushNotification()->PushToken(), "");
  ASSERT_NE(bridge.GameServices(), nullptr);
  EXPECT_EQ(bridge.GameServices()->GetPlayerName(), "");
}

TEST(FacebookFakeTest, AnswersEachRequestOnlyWhenTheTestSays) {
  TestSupport::FacebookFake facebook;
  std::vector<std::string> answers;
  facebook.GraphRequest("/me", [&](const std::string& error, const Engine::JsonValue&) { answers.push_back("graph:" + error); });
  facebook.AppRequest("m", {}, "", "", {}, 1, [&](const std::string& error, const Engine::JsonValue&) {
    answers.push_back("app:" + error);
  });
  EXPECT_TRUE(answers.empty());
  // Answered in the opposite order to the requests, which shows that each kind waits on its own.
  // The expected list therefore starts with the app answer, and the empty error text leaves just
  // the prefix in "graph:".
  facebook.AnswerAppRequest("denied");
  facebook.AnswerGraphRequest("");
  facebook.AnswerGraphRequest("");  // nothing left to answer
  EXPECT_EQ(answers, (std::vector<std::string>{"app:denied", "graph:"}));
}

}  // namespace
