#pragma once
// A social network for tests: initialised and logged in as the test sets,
// counting the log-in and log-out asks, keeping every graph request, app
// request and invitation asked for, and answering each (and raising the
// events) only when the test says, as a platform would, never by itself.
// Install it with PluginsService::SetFacebook.

#include <string>
#include <utility>
#include <vector>

#include "core/services/IPluginsService.h"
#include "engine/core/Event.h"
#include "engine/json/JsonValue.h"

namespace TestSupport {

class FacebookFake : public PM::CoreModule::IFacebook {
 public:
  struct Asked {
    std::string path;  // graph requests only
    std::vector<std::string> to;  // app requests and invitations
    Completion completion;  // graph and app requests
  };

  bool IsInitialized() override { return initialized; }
  bool IsLoggedIn() override { return loggedIn; }
  std::string GetUserId() override { return userId; }
  void Login() override { ++loginCalls; }
  void Logout() override { ++logoutCalls; }
  void GraphRequest(const std::string& path, Completion completion) override {
    graphRequests.push_back({path, {}, std::move(completion)});
  }
  void AppRequest(const std::string&, const std::vector<std::string>& to, const std::string&, const std::string&,
                  const std::vector<std::string>&, int, Completion completion) override {
    appRequests.push_back({{}, to, std::move(completion)});
  }
  void Invite(const std::string&, const std::string&, const std::string&,
              const std::vector<std::string>& toFacebookUsers) override {
    invitations.push_back({{}, toFacebookUsers, {}});
  }
  ::Engine::Event<>& Initialized() override { return initializedEvent; }
  ::Engine::Event<const PM::CoreModule::FacebookLoginResult&>& LoginSuccess() override { return loginSuccess; }
  ::Engine::Event<>& LogoutSuccess() override { return logoutSuccess; }
  ::Engine::Event<>& InviteSuccess() override { return inviteSuccess; }
  ::Engine::Event<>& InviteFail() override { return inviteFail; }

  // Initialised from now on, and Initialized raised.
  void FinishInitializing() {
    initialized = true;
    initializedEvent.Raise();
  }
  // Logged in to that account, and LoginSuccess raised with it.
  void SucceedLogin(const std::string& id) {
    loggedIn = true;
    userId = id;
    PM::CoreModule::FacebookLoginResult result;
    result.accessToken.userId = id;
    loginSuccess.Raise(result);
  }
  // Logged out, and LogoutSuccess raised.
  void SucceedLogout() {
    loggedIn = false;
    userId.clear();
    logoutSuccess.Raise();
  }
  // Answers the oldest graph or app request not answered yet: an empty error
  // and the reply, or the error text and a null value.
  void AnswerGraphRequest(const std::string& error, const ::Engine::JsonValue& result = ::Engine::JsonValue()) {
    Answer(graphRequests, answeredGraph_, error, result);
  }
  void AnswerAppRequest(const std::string& error, const ::Engine::JsonValue& result = ::Engine::JsonValue()) {
    Answer(appRequests, answeredApp_, error, result);
  }
  void FinishInvite(bool succeeded) { (succeeded ? inviteSuccess : inviteFail).Raise(); }

  bool initialized = false;
  bool loggedIn = false;
  std::string userId;
  int loginCalls = 0;
  int logoutCalls = 0;
  std::vector<Asked> graphRequests;
  std::vector<Asked> appRequests;
  std::vector<Asked> invitations;

 private:
  static void Answer(std::vector<Asked>& asked, size_t& answered, const std::string& error,
                     const ::Engine::JsonValue& result) {
    if (answered >= asked.size()) return;
    const Completion completion = asked[answered++].completion;
    if (completion) completion(error, result);
  }

  size_t answeredGraph_ = 0;
  size_t answeredApp_ = 0;
  ::Engine::Event<> initializedEvent;
  ::Engine::Event<const PM::CoreModule::FacebookLoginResult&> loginSuccess;
  ::Engine::Event<> logoutSuccess;
  ::Engine::Event<> inviteSuccess;
  ::Engine::Event<> inviteFail;
};

}  // namespace TestSupport
