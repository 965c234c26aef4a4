#pragma once
// The social network's graph calls and friend-request dialog as requests of
// the client's queue, through the social plug-in of the core. A call that
// does not answer within the connection monitor's time is cancelled; a
// failed one logs "FB Error: " with its text and fails its request. Main
// thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/IPluginsService.h"
#include "engine/json/JsonValue.h"
#include "net/server/requests/AsyncRequest.h"
#include "net/server/requests/Request.h"

namespace OPLUX {

// The social plug-in's network; none without plug-ins or a social module.
PM::CoreModule::IFacebook* SocialNetwork();

// One graph call; the reply is its JSON object (null for anything else).
class FacebookGraphRequest : public Request<::Engine::JsonValue> {
 public:
  FacebookGraphRequest(std::string graphRequest, ::Engine::Delegate<void(const ::Engine::JsonValue&)> onSucceeded,
                       ErrorHandler onFailed);

  std::string ToString() const override { return "facebook " + graphRequest; }
  void Send(Handler handler) override;
  using Request<::Engine::JsonValue>::Send;
  // Success when the error is empty; the response is the result when it is
  // an object.
  static void RequestCallback(const std::string& error, const ::Engine::JsonValue& result, const Handler& handler);

  std::string graphRequest;
};

class FBRequests {
 public:
  static constexpr int32_t maxRecipients = 10;
  static constexpr const char* FriendSelectorTitle = "Select friend to challenge";
  static constexpr const char* FriendSelectorMessage = "Derp";
  static constexpr const char* FriendSelectorData = "{}";

  using Names = std::map<std::string, std::string>;

  static std::shared_ptr<FacebookGraphRequest> GetMyName(std::function<void(const std::string&)> callback);
  static std::shared_ptr<FacebookGraphRequest> GetFriendName(const std::string& id,
                                                             std::function<void(const std::string&)> callback);
  // The friends who play, in the list's order, and their names.
  static std::shared_ptr<FacebookGraphRequest> GetFriends(
      std::function<void(const std::vector<std::string>&, const Names&)> callback);
  // Friends who can be invited: names and picture addresses by id.
  static std::shared_ptr<FacebookGraphRequest> GetInvitableFriends(
      std::function<void(const Names&, const Names&)> callback);
  // The friend-request dialog; the callback always hears an array.
  static std::shared_ptr<AsyncRequest<::Engine::JsonValue>> FriendSelector(
      const std::vector<std::string>& excludedIds, std::function<void(const std::vector<std::string>&)> callback);
  // The chosen ids of the dialog's reply: "to" as a text split at "," or
  // as a list; none without "to".
  static std::vector<std::string> OnFriendsSelected(const ::Engine::JsonValue& reply);
  static void OnError(ErrorType type, const std::string& error, const Request<>& request);
};

}  // namespace OPLUX
