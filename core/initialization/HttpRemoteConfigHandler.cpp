/*
 * Fetches a configuration patch over the web and applies it, then reports completion through one
 * callback. The request's answer may arrive on a worker thread, so it is passed through a
 * ThreadFix component, whose update runs RespondToRequest. Every outcome, whether a skipped
 * address, a failed request or an applied patch, ends in FinishInitialization.
 */
#include "core/initialization/HttpRemoteConfigHandler.h"

#include <algorithm>
#include <cctype>

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/config/ConfigTools.h"
#include "core/initialization/ThreadFix.h"
#include "core/logging/Log.h"
#include "core/web/WebRequest.h"
#include "engine/core/GameObject.h"

namespace Orvandel::HttpRemoteConfig {
namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

// Removes the helper object when the handler goes away before an answer was processed.
HttpRemoteConfigHandler::~HttpRemoteConfigHandler() {
  if (auto* object = threadFixObject_.Get()) ::Engine::Object::Destroy(object);
}

void HttpRemoteConfigHandler::Initialize(std::function<void()> configDownloadedCallback) {
  initializationCallback = std::move(configDownloadedCallback);
  auto config = Core::Config();
  auto section = config ? config->GetDeserializedPropertyTree<HttpRemoteConfigConfig>(HttpRemoteConfigConfig::ConfigKey)
                        : nullptr;
  if (!section) section = std::make_shared<HttpRemoteConfigConfig>();
  if (section->requestUrl.empty()) {
    // Runs the callback before Initialize returns; start-up goes on without a patch.
    FinishInitialization();
    return;
  }
  const bool secure = StartsWithNoCase(section->requestUrl, "https://");
  const bool allowedPlain = section->allowInsecureHttp && StartsWithNoCase(section->requestUrl, "http://");
  if (!secure && !allowedPlain) {
    Log::Error("Refusing to fetch config from " + section->requestUrl +
               ": only https addresses are allowed (set allowInsecureHttp for local testing).");
    FinishInitialization();
    return;
  }

  ::Engine::GameObject* object = ::Engine::GameObject::Create(ObjectName);
  threadFixObject_ = object;
  threadFixComponent = object->AddComponent<ThreadFix>();
  webRequest = std::make_shared<Web::WebRequest>(section->requestUrl);
  // Subscribed before Send so that a quick answer is not missed.
  webRequest->Executed() += guard_.Wrap([this] { RequestOnExecuted(); });
  webRequest->Timeout = section->timeout;
  webRequest->Send();
}

void HttpRemoteConfigHandler::RequestOnExecuted() {
  // May run on the request's worker thread: only hands the answer over.
  if (ThreadFix* fix = threadFixComponent.Get()) fix->AddUpdated(guard_.Wrap([this] { RespondToRequest(); }));
}

void HttpRemoteConfigHandler::RespondToRequest() {
  // The helper has done its job once this single answer is in.
  if (auto* object = threadFixObject_.Get()) ::Engine::Object::Destroy(object);
  threadFixObject_ = nullptr;
  if (webRequest && webRequest->HasResponse()) {
    const Web::WebResponse& response = *webRequest->Response;
    if (response.success) {
      ::Orvandel::Config::ConfigTools::ApplyPatch(response.Text.value_or(""), true);
    } else {
      Log::Error("Failure during fetching config from " + webRequest->Url + ".\nError: " +
                 response.message.value_or(""));
    }
  } else {
    Log::Error("Failed to get response from server");
  }
  FinishInitialization();
}

void HttpRemoteConfigHandler::FinishInitialization() {
  // The callback is moved out and the request released first, so the callback meets a finished
  // handler. RespondToRequest must be done with its response reference by now.
  auto callback = std::exchange(initializationCallback, nullptr);
  webRequest.reset();
  threadFixComponent = nullptr;
  if (callback) callback();
}

void HttpRemoteConfigHandler::Deinitialize(std::function<void()> callback) {
  if (callback) callback();
}

}  // namespace Orvandel::HttpRemoteConfig
