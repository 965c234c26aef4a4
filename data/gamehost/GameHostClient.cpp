#include "data/gamehost/GameHostClient.h"

#include "core/Core.h"
#include "core/IEngineHostService.h"
#include "core/services/IPluginsService.h"
#include "core/config/Config.h"
#include "core/json/InvalidJsonFormatException.h"
#include "core/json/Json.h"
#include "core/logging/Log.h"
#include "core/logging/TextDigest.h"
#include "core/utility/Exceptions.h"
#include "core/reflection/ReflectionUtility.h"
#include "core/utility/SystemExceptions.h"
#include "data/gamehost/GameHostRequestError.h"
#include "data/gamehost/GameHostRequestParameter.h"
#include "data/gamehost/GzipDownloadHandler.h"

namespace Orvandel::GameHost {
namespace {

std::shared_ptr<GameHostResponse> MakeError(const GameHostClient::ResponseFactory& responseType, int32_t code,
                                            std::string message) {
  auto reply = responseType();
  reply->isSuccessful = false;
  reply->error = code;
  reply->errorMessage = std::move(message);
  return reply;
}

}  // namespace

GameHostClient::GameHostClient() {
  // Handlers left behind in other services' events by a client dropped
  // without Deinitialize find it gone and do nothing.
  resumeHandler_ = guard_.Wrap([this] { OnResume(); });
  pauseHandler_ = guard_.Wrap([this](bool paused) { OnApplicationPause(paused); });
}

GameHostClient::~GameHostClient() = default;

std::string GameHostClient::StartSessionRequestName() {
  return config_ ? config_->startSessionEndpointConfiguration.endpointName : std::string();
}

std::string GameHostClient::ValidateSessionRequestName() {
  return config_ ? config_->validateSessionEndpointConfiguration.endpointName : std::string();
}

// --- life cycle --------------------------------------------------------------

void GameHostClient::Initialize() {
  if (isInitialized_) return;
  willInitialize_.Raise();
  engineHost_ = Core::GetService<EngineHost::IEngineHostService>();
  plugins_ = Core::GetService<IPluginsService>();

  std::shared_ptr<Configuration::GameHostClientConfigNode> section;
  if (auto config = Core::Config())
    section = config->GetDeserializedPropertyTree<Configuration::GameHostClientConfigNode>(
        Configuration::GameHostClientConfigNode::ConfigKey);
  if (!section) section = std::make_shared<Configuration::GameHostClientConfigNode>();
  section->UpgradeVersion();
  section->Validate();
  config_ = section;

  auto transport = Utility::ReflectionUtility::CreateInstance<IWebRequest>(section->webRequestType);
  if (!transport) Log::Error("Invalid Web Request Type '" + section->webRequestType + "'");
  request = std::make_shared<GameHostRequest>(section->randomStringLength, section->authenticationStringFormat,
                                              section->authenticationSecretKey, std::move(transport));
  GzipDownloadHandler::IsSupported();

  if (section->startSessionOnInitialize) {
    StartSession(sessionState, guard_.Wrap([this](bool success) {
      if (success) {
        isInitialized_ = true;
        initializationSucceeded_.Raise();
      } else {
        initializationFailed_.Raise();
      }
    }));
    return;
  }
  isInitialized_ = true;
  initializationSucceeded_.Raise();
}

void GameHostClient::Deinitialize() {
  if (!isInitialized_) return;
  willDeinitialize_.Raise();
  if (request) request->Abort();
  config_.reset();
  request.reset();
  isInitialized_ = false;
  UnsubscribeResumeHandler();
  plugins_ = nullptr;
  if (engineHost_)
    for (auto& [args, retry] : retryRequests) engineHost_->CancelInvokeAfter(retry.call);
  retryRequests.clear();
  // The client may be dropped right after this: the callers hear now.
  AnswerOpenRequests();
  deinitialized_.Raise();
}

GameHostClient::ResponseCallback GameHostClient::TrackUntilAnswered(const ResponseFactory& responseType,
                                                                   ResponseCallback callback) {
  if (!callback) return callback;
  const uint64_t number = ++nextRequestNumber_;
  const auto once = ::Engine::Delegate<void(std::shared_ptr<GameHostResponse>)>(std::move(callback)).Once();
  (*openRequests_)[number] = {responseType, [once](std::shared_ptr<GameHostResponse> reply) { once(std::move(reply)); }};
  std::weak_ptr<OpenRequests> open = openRequests_;
  return [open, number, once](std::shared_ptr<GameHostResponse> reply) {
    if (auto requests = open.lock()) requests->erase(number);
    once(std::move(reply));
  };
}

void GameHostClient::AnswerOpenRequests() {
  OpenRequests open = std::move(*openRequests_);
  openRequests_->clear();
  for (auto& [number, entry] : open)
    entry.answer(MakeError(entry.responseType, GameHostRequestError::WebRequestError, "The request was aborted."));
}

// --- requests -------------------------------------------------------------------

void GameHostClient::SendRequestErased(std::shared_ptr<GameHostRequestArgs> args,
                                       std::shared_ptr<SessionState> session, ResponseFactory responseType,
                                       ResponseCallback callback) {
  if (!isInitialized_) {
    Log::Info("Game Host Client cannot send request while it's not initialized.");
    if (callback)
      callback(MakeError(responseType, GameHostRequestError::InvalidGameHostClientState,
                         GameHostRequestError::GetMessage(GameHostRequestError::InvalidGameHostClientState)));
    return;
  }
  if (!args) {
    Exceptions::Throw(ArgumentNullException("requestArgs"));
    return;
  }
  if (args->EndpointName().empty()) {
    Exceptions::Throw(ArgumentException("The endpoint name is empty.", "requestArgs.EndpointName"));
    return;
  }
  if (!args->parameters) {
    Exceptions::Throw(ArgumentException("The request has no form.", "requestArgs.parameters"));
    return;
  }
  if (!session) session = sessionState;
  if (!session->sessionId.empty()) {
    SendWithSession(args, session, std::move(responseType), std::move(callback));
    return;
  }
  if (sessionState->isStartingSession) {
    startSessionQueuedRequests.push_back({args, std::move(responseType), std::move(callback)});
    return;
  }
  StartSession(session, guard_.Wrap([this, args, session, responseType, callback](bool success) {
    if (success) {
      SendWithSession(args, session, responseType, callback);
    } else if (callback) {
      callback(MakeError(responseType, GameHostRequestError::UnableToStartSession,
                         GameHostRequestError::GetMessage(GameHostRequestError::UnableToStartSession)));
    }
  }));
}

void GameHostClient::SendWithSession(const std::shared_ptr<GameHostRequestArgs>& args,
                                     const std::shared_ptr<SessionState>& session, ResponseFactory responseType,
                                     ResponseCallback callback) {
  args->parameters->AddField(GameHostRequestParameter::SessionId, session->sessionId);
  SendRequestInternal(args, true, std::move(responseType), std::move(callback));
}

bool GameHostClient::SendRequestInternal(const std::shared_ptr<GameHostRequestArgs>& args, bool retryOnFailure,
                                         ResponseFactory responseType, ResponseCallback callback) {
  if (!request || !config_) {
    Log::Error("Calling GameHostRequest '" + args->EndpointName() +
               "' after it was deinitialized. This should never happen.");
    return false;
  }
  if (sessionState->isStartingSession) {
    Log::Warning("Cannot send request '" + args->EndpointName() + "' while session is being started");
    if (callback)
      callback(MakeError(responseType, GameHostRequestError::EstablishingSessionError,
                         GameHostRequestError::GetMessage(GameHostRequestError::EstablishingSessionError)));
    return false;
  }
  // Every attempt is the caller's form, then the custom fields, "r" and
  // "auth" once each: a retry replaces the fields of the attempt before.
  if (!args->attemptBase) args->attemptBase = args->parameters ? *args->parameters : ::Engine::HttpForm();
  args->parameters = *args->attemptBase;
  for (const auto& parameter : config_->customParameters) args->parameters->AddField(parameter.key, parameter.value);
  args->endpointConfiguration = config_->defaultEndpointConfiguration.MergeEndpointConfiguration(args->endpointConfiguration);
  args->requestApiUrlFormat = config_->serverEndpointUrlFormat;
  if (!request->HasTransport()) {
    // Logged when the client was made. Nothing can carry the request; the
    // caller hears so instead of waiting for ever.
    if (callback)
      callback(MakeError(responseType, GameHostRequestError::WebRequestError, "No web request transport is configured."));
    return false;
  }
  callback = TrackUntilAnswered(responseType, std::move(callback));
  request->Send(args, guard_.Wrap([this, args, retryOnFailure, responseType, callback](IWebRequest& transport) {
    HandleReply(args, retryOnFailure, responseType, callback, transport);
  }));
  return true;
}

void GameHostClient::Schedule(const std::shared_ptr<GameHostRequestArgs>& args, float delaySeconds,
                              std::function<void()> retry) {
  DropRetry(args.get());
  const GameHostRequestArgs* key = args.get();
  ::Engine::Delegate<void()> call = guard_.Wrap([this, key, retry = std::move(retry)] {
    // Keeps the arguments alive while the retry runs.
    auto it = retryRequests.find(key);
    if (it == retryRequests.end()) return;
    auto args = it->second.args;
    retryRequests.erase(it);
    retry();
  });
  retryRequests[key] = {args, call};
  if (engineHost_) engineHost_->InvokeAfterRealtime(call, delaySeconds);
}

void GameHostClient::DropRetry(const GameHostRequestArgs* args) {
  auto it = retryRequests.find(args);
  if (it == retryRequests.end()) return;
  if (engineHost_) engineHost_->CancelInvokeAfter(it->second.call);
  retryRequests.erase(it);
}

void GameHostClient::HandleReply(const std::shared_ptr<GameHostRequestArgs>& args, bool retryOnFailure,
                                 const ResponseFactory& responseType, const ResponseCallback& callback,
                                 IWebRequest& transport) {
  const std::string endpoint = args->EndpointName();
  std::shared_ptr<GameHostResponse> reply;
  if (transport.IsNetworkError() || transport.IsHttpError()) {
    const auto& effective = args->endpointConfiguration;
    if (isInitialized_ && retryOnFailure && effective.retryRequestOnFailure) {
      // Counted per request, so one failing request cannot use up the
      // retries of another.
      ++args->webRequestErrorRetryCounter;
      if (effective.retryLimit == 0 || args->webRequestErrorRetryCounter < effective.retryLimit) {
        willAutoretryRequest_.Raise(endpoint);
        Schedule(args, effective.retryDelaySeconds, [this, args, responseType, callback] {
          Log::InfoFormat("Retry request '{0}'", args->EndpointName());
          SendRequestInternal(args, true, responseType, callback);
        });
        return;
      }
      args->webRequestErrorRetryCounter = 0;
      DropRetry(args.get());
    }
    reply = MakeError(responseType, GameHostRequestError::WebRequestError, transport.Error().value_or(""));
  } else {
    args->webRequestErrorRetryCounter = 0;
    DropRetry(args.get());
    const std::string contentType = transport.GetResponseHeader("Content-Type").value_or("");
    const std::string text = transport.ResponseText();
    if (contentType.find("application/json") == std::string::npos) {
      // Replies may quote saved contents: a digest identifies one without showing it.
      Log::ErrorFormat("Invalid response content type '{0}'. Response text is: {1}.", contentType, TextDigest(text));
    } else {
      try {
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) throw FormatException("The reply is empty.");
        // A reply cut short (a dropped connection, a truncated body) must
        // not pass for a whole one.
        auto tree = Serialization::Json::Json::GetPropertyTreeFromCompleteJson(text);
        if (!tree) throw FormatException("The reply is not a JSON object.");
        reply = responseType();
        reply->Deserialize(tree);
        reply->errorMessage = GameHostRequestError::GetMessage(reply->error);
      } catch (const Serialization::Json::InvalidJsonFormatException&) {
        // The parser's message quotes the text around the fault.
        Log::ErrorFormat("Unable to decode the reply of '{0}': malformed JSON of {1}.", endpoint, TextDigest(text));
        reply.reset();
      } catch (const std::exception& e) {
        Log::Error(std::string("Unable to decode the reply of '") + endpoint + "': " + e.what());
        reply.reset();
      }
    }
    if (!reply)
      reply = MakeError(responseType, GameHostRequestError::InvalidResponseFormat,
                        GameHostRequestError::GetMessage(GameHostRequestError::InvalidResponseFormat));
  }
  const auto transportError = transport.Error();
  if ((transportError && !transportError->empty()) || reply->error != 0)
    lastFailedWebRequestData_ = WebResponseData{transport.IsHttpError(), transport.IsNetworkError(),
                                                transport.ResponseCode(), transportError.value_or(""),
                                                transport.ResponseText()};
  const int32_t error = reply->error;
  if (callback) callback(reply);
  if (error == GameHostRequestError::InvalidSession) sessionExpired_.Raise(endpoint);
  if (error == GameHostRequestError::WebRequestError) webRequestError_.Raise(endpoint);
}

// --- sessions ---------------------------------------------------------------------

void GameHostClient::StartSession(std::shared_ptr<SessionState> session, std::function<void(bool)> callback) {
  if (!session) session = sessionState;
  auto args = std::make_shared<GameHostRequestArgs>();
  if (config_) args->endpointConfiguration = config_->startSessionEndpointConfiguration;
  args->parameters.emplace();
  if (session->isStartingSession) {
    Log::Warning("Cannot start session while it's being started.");
    if (callback) callback(false);
    return;
  }
  Log::Info("Game Host Client will start session.");
  if (session == sessionState) {
    willStartSession_.Raise();
    if (session->sessionId.empty()) SubscribeResumeHandler();
  }
  SendStartSessionAttempt(args, session, std::move(callback));
}

void GameHostClient::SendStartSessionAttempt(const std::shared_ptr<GameHostRequestArgs>& args,
                                             const std::shared_ptr<SessionState>& session,
                                             std::function<void(bool)> callback) {
  ResponseCallback onReply = guard_.Wrap([this, args, session, callback](std::shared_ptr<GameHostResponse> reply) {
    OnStartSessionReply(args, session, callback, std::static_pointer_cast<StartSessionResponse>(reply));
  });
  const bool handedOver =
      SendRequestInternal(args, false, [] { return std::make_shared<StartSessionResponse>(); }, std::move(onReply));
  // Marked after the hand-over: the sending step refuses requests while the
  // own session starts.
  if (handedOver) session->isStartingSession = true;
}

void GameHostClient::OnStartSessionReply(const std::shared_ptr<GameHostRequestArgs>& args,
                                         const std::shared_ptr<SessionState>& session,
                                         std::function<void(bool)> callback,
                                         const std::shared_ptr<StartSessionResponse>& reply) {
  session->isStartingSession = false;
  const auto startConfiguration =
      config_ ? config_->startSessionEndpointConfiguration : Configuration::EndpointConfiguration();
  if (isInitialized_ && !reply->isSuccessful && startConfiguration.retryRequestOnFailure) {
    ++session->startSessionRetryCounter;
    if (startConfiguration.retryLimit == 0 || session->startSessionRetryCounter < startConfiguration.retryLimit) {
      willAutoretryRequest_.Raise(args->EndpointName());
      Schedule(args, startConfiguration.retryDelaySeconds, [this, args, session, callback] {
        Log::Info("Retry StartSession request");
        SendStartSessionAttempt(args, session, callback);
      });
      return;
    }
  }
  DropRetry(args.get());
  session->startSessionRetryCounter = 0;

  const bool success = reply->isSuccessful;
  if (success) session->sessionId = reply->sessionId;
  if (callback) callback(success);
  if (session == sessionState) {
    ResolveQueue(success);
    if (success) {
      sessionStartSucceeded_.Raise();
    } else {
      sessionStartFailed_.Raise();
    }
  }
}

void GameHostClient::ResolveQueue(bool success) {
  auto queued = std::move(startSessionQueuedRequests);
  startSessionQueuedRequests.clear();
  for (auto& entry : queued) {
    if (!entry.responseType) {
      Log::Warning("Queued invalid request.");
      continue;
    }
    if (success) {
      SendWithSession(entry.gameHostRequestArgs, sessionState, entry.responseType, entry.callback);
    } else if (entry.callback) {
      entry.callback(MakeError(entry.responseType, GameHostRequestError::UnableToStartSession,
                               GameHostRequestError::GetMessage(GameHostRequestError::UnableToStartSession)));
    }
  }
}

void GameHostClient::ValidateSession(std::function<void(bool)> callback) {
  if (!callback) {
    ValidateSession(std::function<void(bool, int32_t)>{});
    return;
  }
  ValidateSession(std::function<void(bool, int32_t)>([callback](bool valid, int32_t) { callback(valid); }));
}

void GameHostClient::ValidateSession(std::function<void(bool, int32_t)> callback) {
  willValidateSession_.Raise();
  if (isValidatingSession_ || sessionState->isStartingSession) {
    Log::Warning(isValidatingSession_ ? "Cannot validate session while it's being validated."
                                      : "Cannot validate session while it's being started.");
    if (callback) callback(false, GameHostRequestError::InvalidGameHostClientState);
    sessionValidationFinished_.Raise();
    return;
  }
  isValidatingSession_ = true;
  auto args = std::make_shared<GameHostRequestArgs>();
  if (config_) args->endpointConfiguration = config_->validateSessionEndpointConfiguration;
  args->parameters.emplace();
  SendRequest<ValidateSessionResponse>(
      args, sessionState, guard_.Wrap([this, callback](std::shared_ptr<ValidateSessionResponse> reply) {
        isValidatingSession_ = false;
        if (callback) callback(reply->isSessionActive, reply->error);
        sessionValidationFinished_.Raise();
        if (!reply->isSessionActive && reply->error != GameHostRequestError::WebRequestError)
          sessionExpired_.Raise(ValidateSessionRequestName());
      }));
}

void GameHostClient::AbortRequest() {
  if (request) request->Abort();
}

// --- resume -----------------------------------------------------------------------

void GameHostClient::SubscribeResumeHandler() {
  UnsubscribeResumeHandler();
  if (plugins_ && plugins_->System()) {
    plugins_->System()->BackFromBackground() += resumeHandler_;
  } else if (engineHost_) {
    engineHost_->ApplicationPause() += pauseHandler_;
  }
}

void GameHostClient::UnsubscribeResumeHandler() {
  if (plugins_ && plugins_->System()) plugins_->System()->BackFromBackground() -= resumeHandler_;
  if (engineHost_) engineHost_->ApplicationPause() -= pauseHandler_;
}

void GameHostClient::OnApplicationPause(bool paused) {
  if (!paused) OnResume();
}

void GameHostClient::OnResume() {
  if (isInitialized_ && !sessionState->isStartingSession && !isValidatingSession_) ValidateSession();
}

}  // namespace Orvandel::GameHost
