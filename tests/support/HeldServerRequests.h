#pragma once
// A game-server client whose queue holds every request the game makes,
// unsent, for tests that look at what a screen asks the server rather than
// at the exchange: Of lists the requests to an endpoint with their form
// fields, and a test ends one as the server would (Answer with a typed
// reply, Succeed for a reply without data, or the request's own Fail).
// The client's object lives on the test's host and goes with it; when the
// game starts a client of its own in its place, that one is held from then
// on.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "net/server/Client.h"
#include "net/server/api/OPLUXRequest.h"
#include "net/server/api/TypedOPLUXRequest.h"

namespace Quenthal::Testing {

class HeldServerRequests {
 public:
  HeldServerRequests() { Current(); }

  // The held requests to the endpoint, oldest first.
  std::vector<std::shared_ptr<OPLUX::OPLUXRequest>> Of(std::string_view endpoint) const {
    std::vector<std::shared_ptr<OPLUX::OPLUXRequest>> found;
    const std::string suffix = "/api/" + std::string(endpoint);
    for (const auto& request : Current().requestQueue.Requests()) {
      auto held = std::dynamic_pointer_cast<OPLUX::OPLUXRequest>(request);
      if (held && held->adress.size() >= suffix.size() &&
          held->adress.compare(held->adress.size() - suffix.size(), suffix.size(), suffix) == 0)
        found.push_back(std::move(held));
    }
    return found;
  }
  // The held requests to any of the endpoints, in queue order.
  std::vector<std::shared_ptr<OPLUX::OPLUXRequest>> OfAny(std::initializer_list<std::string_view> endpoints) const {
    std::vector<std::shared_ptr<OPLUX::OPLUXRequest>> found;
    for (const auto& request : Current().requestQueue.Requests())
      if (auto held = std::dynamic_pointer_cast<OPLUX::OPLUXRequest>(request))
        for (std::string_view endpoint : endpoints)
          if (Endpoint(*held) == endpoint) found.push_back(held);
    return found;
  }
  // The endpoint a request posts to: its address after "/api/".
  static std::string Endpoint(const OPLUX::OPLUXRequest& request) {
    const size_t at = request.adress.rfind("/api/");
    return at == std::string::npos ? std::string() : request.adress.substr(at + 5);
  }
  // A form field's value; empty when the form has none.
  static std::string Field(const OPLUX::OPLUXRequest& request, std::string_view name) {
    for (const auto& [key, value] : request.parameters)
      if (key == name) return value;
    return {};
  }
  static bool Has(const OPLUX::OPLUXRequest& request, std::string_view name) {
    for (const auto& field : request.parameters)
      if (field.first == name) return true;
    return false;
  }
  // The server's reply, bound, reaches the request's success handlers.
  template <class T>
  static void Answer(OPLUX::OPLUXRequest& request, const T& reply) {
    auto* typed = dynamic_cast<OPLUX::TypedOPLUXRequest<T>*>(&request);
    ASSERT_NE(typed, nullptr) << "the request's reply is of another type";
    typed->RequestSucceeded.Raise(reply);
  }
  // A reply without data.
  static void Succeed(OPLUX::OPLUXRequest& request) {
    request.RequestSucceeded.Raise(::Engine::JsonValue());
  }
  // Drops what is held; later requests are held again.
  void Clear() { Current().requestQueue.Block(); }

 private:
  // The running client, held; made when none runs.
  OPLUX::Client& Current() const {
    if (!client_) {
      OPLUX::Client* client = OPLUX::Client::Instance();
      if (!client) client = ::Engine::GameObject::Create(OPLUX::Client::ObjectName)->AddComponent<OPLUX::Client>();
      client_ = ::Engine::Handle<OPLUX::Client>(client);
      client->requestQueue.Block();
    }
    return *client_.Get();
  }
  mutable ::Engine::Handle<OPLUX::Client> client_;
};

}  // namespace Quenthal::Testing
