/*
 * Builds requests to Facebook and turns their JSON replies into names, ids and picture addresses.
 * Sending finds the network through SocialNetwork, and RequestCallback passes the outcome to the
 * request's handler. Replies are read through Member and TextOf, which accept absent or unexpected
 * values, so a sparse reply gives empty results instead of an error. Failures go to one shared
 * handler that logs them.
 */
#include "net/server/facebook/FBRequests.h"

#include <utility>

#include "core/Core.h"
#include "core/logging/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"
#include "net/server/requests/WebConnection.h"

namespace OPLUX {
namespace {

using ::Engine::JsonValue;

// Other kinds become their JSON text, so an id sent as the number 42 reads the same as one sent as
// "42".
std::string TextOf(const JsonValue& value) {
  if (value.IsString()) return value.AsString();
  if (value.IsNull()) return {};
  return ::Engine::JsonWriter::Write(value);
}

// A member of an object; null when absent.
const JsonValue* Member(const JsonValue& object, std::string_view key) {
  // Null for a non-object lets lookups be chained on whatever the reply holds. The pointer found
  // leads into the object and is good only while that lives.
  if (!object.IsObject()) return nullptr;
  for (const auto& member : object.Members())
    if (member.key == key) return &member.value;
  return nullptr;
}

std::string NameOf(const JsonValue& reply) {
  const JsonValue* name = Member(reply, "name");
  return name ? TextOf(*name) : std::string();
}

const ErrorHandler& LoggedErrors() {
  static const ErrorHandler handler(&FBRequests::OnError);
  return handler;
}

}  // namespace

// Null when any step on the way is absent, so callers must test it at each use.
PM::CoreModule::IFacebook* SocialNetwork() {
  if (!::Engine::Runtime::Current()) return nullptr;
  auto* plugins = ::Orvandel::Core::Plugins();
  auto* social = plugins ? plugins->Social() : nullptr;
  return social ? social->Facebook() : nullptr;
}

FacebookGraphRequest::FacebookGraphRequest(std::string path,
                                           ::Engine::Delegate<void(const ::Engine::JsonValue&)> onSucceeded,
                                           ErrorHandler onFailed)
    : Request<::Engine::JsonValue>(std::move(onSucceeded), std::move(onFailed)), graphRequest(std::move(path)) {}

void FacebookGraphRequest::Send(Handler handler) {
  PM::CoreModule::IFacebook* network = SocialNetwork();
  if (!network) {
    // Fails the request at once, so the handler runs before Send returns.
    handler(false, JsonValue(), ErrorType::HTTP, "no social network");
    return;
  }
  network->GraphRequest(graphRequest, [handler](const std::string& error, const JsonValue& result) {
    RequestCallback(error, result, handler);
  });
  // Needs the request to be owned by a shared_ptr, as the functions below make it; without such an
  // owner shared_from_this throws.
  WebConnection::MonitorRequest(shared_from_this());
}

void FacebookGraphRequest::RequestCallback(const std::string& error, const JsonValue& result,
                                           const Handler& handler) {
  // The error text alone decides success. A result that is no object is replaced by null but stays
  // a success, so the reply handlers have to cope with null.
  const bool ok = error.empty();
  handler(ok, result.IsObject() ? result : JsonValue(), ErrorType::HTTP, error);
}

void FBRequests::OnError(ErrorType, const std::string& error, const Request<>&) {
  ::Orvandel::Log::Error("FB Error: " + error);
}

std::shared_ptr<FacebookGraphRequest> FBRequests::GetMyName(std::function<void(const std::string&)> callback) {
  return std::make_shared<FacebookGraphRequest>(
      "me?fields=name", [callback](const JsonValue& reply) { if (callback) callback(NameOf(reply)); }, LoggedErrors());
}

std::shared_ptr<FacebookGraphRequest> FBRequests::GetFriendName(const std::string& id,
                                                                std::function<void(const std::string&)> callback) {
  return std::make_shared<FacebookGraphRequest>(
      "/" + id + "?field=name", [callback](const JsonValue& reply) { if (callback) callback(NameOf(reply)); },
      LoggedErrors());
}

// The ids keep the reply's order and repeats, while the names are keyed by id. An item without an
// id is skipped; one without a name gets an empty name. A reply without a "data" array still calls
// back, with both empty.
std::shared_ptr<FacebookGraphRequest> FBRequests::GetFriends(
    std::function<void(const std::vector<std::string>&, const Names&)> callback) {
  return std::make_shared<FacebookGraphRequest>(
      "/me/friends",
      [callback](const JsonValue& reply) {
        std::vector<std::string> ids;
        Names names;
        if (const JsonValue* data = Member(reply, "data"); data && data->IsArray())
          for (const JsonValue& item : data->Items()) {
            const JsonValue* id = Member(item, "id");
            if (!id) continue;
            ids.push_back(TextOf(*id));
            names[ids.back()] = NameOf(item);
          }
        ::Orvandel::Log::Info("liczba pobranych friendsow: " + std::to_string(ids.size()));
        if (callback) callback(ids, names);
      },
      LoggedErrors());
}

std::shared_ptr<FacebookGraphRequest> FBRequests::GetInvitableFriends(
    std::function<void(const Names&, const Names&)> callback) {
  return std::make_shared<FacebookGraphRequest>(
      "/me/invitable_friends",
      [callback](const JsonValue& reply) {
        Names names, pictures;
        if (const JsonValue* data = Member(reply, "data"); data && data->IsArray())
          for (const JsonValue& item : data->Items()) {
            const JsonValue* id = Member(item, "id");
            if (!id) continue;
            const std::string key = TextOf(*id);
            names[key] = NameOf(item);
            // The address sits at picture, data, url. If a level is absent the address is empty,
            // so pictures has the same keys as names.
            const JsonValue* picture = Member(item, "picture");
            const JsonValue* inner = picture ? Member(*picture, "data") : nullptr;
            const JsonValue* url = inner ? Member(*inner, "url") : nullptr;
            pictures[key] = url ? TextOf(*url) : std::string();
          }
        ::Orvandel::Log::Info("liczba pobranych friendsow: " + std::to_string(names.size()));
        if (callback) callback(names, pictures);
      },
      LoggedErrors());
}

std::shared_ptr<AsyncRequest<JsonValue>> FBRequests::FriendSelector(
    const std::vector<std::string>& excludedIds, std::function<void(const std::vector<std::string>&)> callback) {
  // The network is looked up when the action runs, not when the request is made. The excluded ids
  // are captured by copy because the caller's list may be gone by then.
  auto action = [excludedIds](AsyncRequest<JsonValue>::Handler handler) {
    PM::CoreModule::IFacebook* network = SocialNetwork();
    if (!network) {
      handler(false, JsonValue(), ErrorType::HTTP, "no social network");
      return;
    }
    network->AppRequest(FriendSelectorMessage, {}, FriendSelectorData, FriendSelectorTitle, excludedIds,
                        maxRecipients, [handler](const std::string& error, const JsonValue& result) {
                          FacebookGraphRequest::RequestCallback(error, result, handler);
                        });
  };
  return std::make_shared<AsyncRequest<JsonValue>>(
      std::move(action), [callback](const JsonValue& reply) { if (callback) callback(OnFriendsSelected(reply)); },
      LoggedErrors());
}

// Accepts "to" as an array or as text with commas. For "12,34" the comma at 2 gives "12" and moves
// start to 3, then the end at 5 gives "34". Without "to" the list is empty.
std::vector<std::string> FBRequests::OnFriendsSelected(const JsonValue& reply) {
  std::vector<std::string> ids;
  const JsonValue* to = Member(reply, "to");
  if (!to) return ids;
  if (to->IsString()) {
    const std::string text = to->AsString();
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
      if (i == text.size() || text[i] == ',') {
        ids.push_back(text.substr(start, i - start));
        start = i + 1;
      }
  } else if (to->IsArray()) {
    for (const JsonValue& item : to->Items()) ids.push_back(TextOf(item));
  }
  return ids;
}

}  // namespace OPLUX
