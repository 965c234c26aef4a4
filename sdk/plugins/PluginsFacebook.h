#pragma once
// The social network on desktop builds, where there is none. It counts as
// initialised once the plug-ins service is ready (Initialized is raised then,
// once), it is never logged in and has no user id, and every ask (log-in,
// log-out, graph and app requests, invitations) is answered with a log line
// only: no completion is called and none of its events is ever raised.
// Another social network is installed with PluginsService::SetFacebook.

#include <memory>
#include <string>
#include <vector>

#include "core/services/IPluginsService.h"
#include "engine/core/Event.h"

namespace PM::CoreModule {

class PluginsFacebook : public IFacebook {
 public:
  bool IsInitialized() override { return initialized_; }
  bool IsLoggedIn() override { return false; }
  std::string GetUserId() override { return {}; }
  void Login() override;
  void Logout() override;
  void GraphRequest(const std::string& path, Completion completion) override;
  void AppRequest(const std::string& message, const std::vector<std::string>& to, const std::string& data,
                  const std::string& title, const std::vector<std::string>& excludeIds, int maxRecipents,
                  Completion completion) override;
  void Invite(const std::string& subject, const std::string& inviteMessage, const std::string& inviteLink,
              const std::vector<std::string>& toFacebookUsers) override;
  ::Engine::Event<>& Initialized() override { return initializedEvent_; }
  ::Engine::Event<const FacebookLoginResult&>& LoginSuccess() override { return loginSuccess_; }
  ::Engine::Event<>& LogoutSuccess() override { return logoutSuccess_; }
  ::Engine::Event<>& InviteSuccess() override { return inviteSuccess_; }
  ::Engine::Event<>& InviteFail() override { return inviteFail_; }

  // The plug-ins service is ready: initialised from now on; Initialized is
  // raised the first time only.
  void PluginsReady();

 private:
  bool initialized_ = false;
  ::Engine::Event<> initializedEvent_;
  ::Engine::Event<const FacebookLoginResult&> loginSuccess_;
  ::Engine::Event<> logoutSuccess_;
  ::Engine::Event<> inviteSuccess_;
  ::Engine::Event<> inviteFail_;
};

// The plug-ins service's social side: the desktop stand-in until a caller
// installs another.
class PluginsSocial : public ISocial {
 public:
  PluginsSocial();
  ~PluginsSocial() override;
  IFacebook* Facebook() override { return facebook_.get(); }

  // Installs another social network (tests, a platform build). Set it before
  // anything subscribes to the social network's events: handlers on the one
  // replaced go with it.
  void SetFacebook(std::unique_ptr<IFacebook> facebook);
  // The service is ready; only the desktop stand-in needs telling.
  void PluginsReady();

 private:
  std::unique_ptr<IFacebook> facebook_;
};

}  // namespace PM::CoreModule
