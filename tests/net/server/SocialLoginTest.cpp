// The social-network side of the client with a network of the test's own:
// the nickname made of a name, the friends chosen in the dialog, what a
// friends list received twice does, and the connect prompt's count.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/facebook/FBPromptPopup.h"
#include "net/server/facebook/FBRequests.h"
#include "net/server/facebook/FacebookClient.h"
#include "sdk/plugins/PluginsService.h"
#include "tests/net/server/StoredProfileFixture.h"
#include "tests/support/FacebookFake.h"

namespace {

using OPLUX::FacebookClient;
using OPLUX::FBRequests;

// Plays the network's side by hand: the code under test makes a request, the fake records it, and
// nothing comes back until the test passes in an answer. Follow-up requests appear only after that
// answer, so the tests check the recorded count before each next step. The client, the social
// component and the prompt sit on one game object, while the profile, the preferences, the friend
// count and the prompt counter are reached through static calls. Parse does not look at the
// reader's ok flag, so the JSON texts here must be well formed.
Engine::JsonValue Parse(const std::string& json) { return Engine::JsonReader::Parse(json).value; }

class SocialLoginTest : public Quenthal::Testing::StoredProfileFixture {
 protected:
  void SetUp() override {
    StoredProfileFixture::SetUp();
    auto* plugins = dynamic_cast<PM::CoreModule::PluginsService*>(Orvandel::Core::Plugins());
    ASSERT_NE(plugins, nullptr);
    auto network = std::make_unique<TestSupport::FacebookFake>();
    // Taken before the move below, which leaves network empty. The plugins service owns the fake
    // from then on.
    facebook = network.get();
    // Set before the components are added, so they start with a network that is already up and
    // logged in.
    facebook->initialized = facebook->loggedIn = true;
    plugins->SetFacebook(std::move(network));
    carrier = Engine::GameObject::Create("OPLUX");
    client = carrier->AddComponent<OPLUX::Client>();
    social = carrier->AddComponent<FacebookClient>();
  }
  void TearDown() override {
    // Emptied before the step below, so that requests a test left waiting, such as the player
    // data, are not sent while the host steps.
    client->requestQueue.CancelAll();
    Engine::Object::Destroy(carrier);
    core.Host().Step();
  }

  TestSupport::FacebookFake* facebook = nullptr;
  // Destroyed in TearDown, so client and social must not be used after that.
  Engine::GameObject* carrier = nullptr;
  OPLUX::Client* client = nullptr;
  FacebookClient* social = nullptr;
};

// A trailing or doubled blank must add neither a blank nor a character of its own: "Ana " stays
// "Ana". The initial is a whole character and not a byte, since the first letter of "Żak" takes
// two bytes in UTF-8.
TEST_F(SocialLoginTest, ANicknameIsTheFirstNameAndTheNextTwoInitials) {
  struct Case {
    const char* name;
    const char* nickname;
  };
  // The rule as written: the first part, then the second's and the third's
  // first characters; parts after the third are left out.
  const Case cases[] = {{"Davi", "Davi"},
                        {"Davi Smith", "DaviS"},
                        {"Rova Rurada David Izevora", "RovaRD"},
                        {"Ana ", "Ana"},
                        {"Ana  Bo", "AnaB"},
                        {"Łucja Żak", "ŁucjaŻ"}};
  for (const Case& c : cases) EXPECT_EQ(FacebookClient::BuildNickname(c.name), c.nickname) << c.name;
}

TEST_F(SocialLoginTest, TheDialogsChoiceIsReadFromATextOrAListAndNewFriendsAreCounted) {
  // The ids come as one comma-separated text or as an array, whose numbers are turned into text. A
  // reply without "to" gives an empty list.
  EXPECT_EQ(FBRequests::OnFriendsSelected(Parse(R"({"to":"12,34"})")), (std::vector<std::string>{"12", "34"}));
  EXPECT_EQ(FBRequests::OnFriendsSelected(Parse(R"({"to":["5",6]})")), (std::vector<std::string>{"5", "6"}));
  EXPECT_TRUE(FBRequests::OnFriendsSelected(Parse(R"({"request":"r"})")).empty());

  // Through the queue: the dialog, then the chosen friends' names, then the invitation.
  social->ChooseOpponent();
  ASSERT_EQ(facebook->appRequests.size(), 1u);
  facebook->AnswerAppRequest("", Parse(R"({"to":"12,34"})"));
  EXPECT_EQ(social->currentOpponentIds, (std::vector<std::string>{"12", "34"}));
  EXPECT_EQ(FacebookClient::selectedFriendsCount, 2);
  // Each id is stored with an & in front, the first one included.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(FacebookClient::InvitedPrefsKey), "&12&34");
  // Two friends were chosen but only one name is asked for; the request for 34 goes out once the
  // answer for 12 is in. This keeps the names in the same order as the ids.
  ASSERT_EQ(facebook->graphRequests.size(), 1u);
  facebook->AnswerGraphRequest("", Parse(R"({"name":"Ann"})"));
  ASSERT_EQ(facebook->graphRequests.size(), 2u);
  EXPECT_EQ(facebook->graphRequests[1].path, "/34?field=name");
  facebook->AnswerGraphRequest("", Parse(R"({"name":"Bo"})"));
  EXPECT_EQ(social->currentOpponentNames, (std::vector<std::string>{"Ann", "Bo"}));
  // Checked after the last name, and both friends share the one invitation.
  ASSERT_EQ(facebook->invitations.size(), 1u);
  EXPECT_EQ(facebook->invitations[0].to, (std::vector<std::string>{"12", "34"}));

  // The same friends again are not counted or stored twice.
  social->FriendsSelectedSuccessful({"34", "12"});
  // The count covers the newest choice only, so it falls from 2 to 0 instead of staying. The ids
  // are passed in the other order to show that each is looked up by itself.
  EXPECT_EQ(FacebookClient::selectedFriendsCount, 0);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(FacebookClient::InvitedPrefsKey), "&12&34");
}

TEST_F(SocialLoginTest, TheSameFriendsListTwiceSendsThePlayerDataOnce) {
  std::vector<bool> heard;
  social->FriendsListReceived += [&](bool changed) { heard.push_back(changed); };
  for (int i = 0; i < 2; ++i) {
    social->GetFriends()->Send();
    facebook->AnswerGraphRequest("", Parse(R"({"data":[{"id":"7","name":"Cy"},{"id":"8","name":"Di"}]})"));
  }
  // The event is raised for both answers; its flag tells whether the list differs from the one
  // already held.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  // The second answer must not append to the first, which would give four ids.
  EXPECT_EQ(social->friendsArray, (std::vector<std::string>{"7", "8"}));
  EXPECT_EQ(social->friendsDictionary.at("8"), "Di");
  // The player data with the friends went to the client's queue once.
  EXPECT_EQ(client->requestQueue.Count(), 1);
}

TEST_F(SocialLoginTest, ThePromptOpensOnTheRoundTheServerSetsAndCountsAgain) {
  auto* prompt = carrier->AddComponent<OPLUX::FBPromptPopup>();
  OPLUX::MultiplayerSettings::randomRoundsToFBPrompt = 3;
  // dontShowFbPrompt is on from the start, and while it is on a round is not even counted, as the
  // 0 below shows.
  EXPECT_FALSE(prompt->IncrementCounter(true)) << "switched off";
  EXPECT_EQ(OPLUX::MultiplayerState::FBPromptCounter(), 0);
  prompt->dontShowFbPrompt = false;
  EXPECT_FALSE(prompt->IncrementCounter(true));
  EXPECT_FALSE(prompt->IncrementCounter(true));
  // The counter goes 1, 2, 3 and opens the popup on reaching the 3 set above, then starts again
  // from 0.
  EXPECT_TRUE(prompt->IncrementCounter(true));
  EXPECT_TRUE(prompt->popupShown);
  EXPECT_EQ(OPLUX::MultiplayerState::FBPromptCounter(), 0);
  // With false the rounds still count but never open the popup, so the counter runs past 3 to 4.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(prompt->IncrementCounter(false));
  EXPECT_EQ(OPLUX::MultiplayerState::FBPromptCounter(), 4);

  prompt->OpenPopup(true);
  // Closes the popup and starts exactly one login.
  prompt->ConnectButton();
  EXPECT_TRUE(prompt->dontShowMPScreenAfterLogin);
  EXPECT_FALSE(prompt->popupShown);
  EXPECT_EQ(facebook->loginCalls, 1);
}

TEST_F(SocialLoginTest, ALoginAttachesTheNetworksIdNameAndFriendsAndALogoutTakesThemOff) {
  OPLUX::PlayerProfile::SetPlayerId("P-1");
  // The generated name and the nickname are the same here, the state in which the login below puts
  // the network's name in place of the nickname.
  OPLUX::PlayerProfile::SetGeneratedName("Guest77");
  OPLUX::PlayerProfile::SetMyNickname("Guest77");
  OPLUX::PlayerProfile::SetAvatarId(3);
  facebook->userId = "fb-9";
  int loggedIn = 0, loggedOut = 0;
  OPLUX::Client::FBLoggedIn += [&] { ++loggedIn; };
  OPLUX::Client::FBLoggedOut += [&] { ++loggedOut; };

  // Without a server connection the login attaches nothing: no event, no id and, as the request
  // count further down shows, no question for the name.
  client->OnLoginToFacebookSuccessful();
  EXPECT_EQ(loggedIn, 0) << "not connected yet";
  EXPECT_EQ(OPLUX::PlayerProfile::facebookId(), "");

  client->connectedToServer = true;
  client->OnLoginToFacebookSuccessful();
  EXPECT_EQ(loggedIn, 1);
  EXPECT_EQ(OPLUX::PlayerProfile::facebookId(), "fb-9");
  EXPECT_EQ(OPLUX::PlayerProfile::avatarId(), -1) << "the network's picture is the avatar";
  ASSERT_EQ(facebook->graphRequests.size(), 1u);
  EXPECT_EQ(facebook->graphRequests[0].path, "me?fields=name");
  facebook->AnswerGraphRequest("", Parse(R"({"name":"Davi Smith"})"));
  // Goes through the nickname rule, "Davi" plus the "S" of "Smith", while the real name keeps the
  // full text.
  EXPECT_EQ(OPLUX::PlayerProfile::myNickname(), "DaviS");
  EXPECT_EQ(OPLUX::PlayerProfile::realName(), "Davi Smith");
  // The friends are asked for only after the name has been answered.
  ASSERT_EQ(facebook->graphRequests.size(), 2u);
  EXPECT_EQ(facebook->graphRequests[1].path, "/me/friends");

  // A name the player chose stays through the logout and goes with the player data.
  OPLUX::PlayerProfile::SetMyNickname("Mira");
  OPLUX::PlayerProfile::SetIsNameManualySet(true);
  // Taken just before the logout, because the login may have left requests of its own in the
  // queue; only the difference is checked.
  const int32_t queued = client->requestQueue.Count();
  client->OnLogoutFromFacebookSuccessful();
  EXPECT_EQ(loggedOut, 1);
  EXPECT_EQ(OPLUX::PlayerProfile::myNickname(), "Mira");
  EXPECT_EQ(OPLUX::PlayerProfile::facebookId(), "");
  EXPECT_EQ(OPLUX::PlayerProfile::realName(), "");
  EXPECT_EQ(client->requestQueue.Count(), queued + 1) << "the player data";
}

}  // namespace
