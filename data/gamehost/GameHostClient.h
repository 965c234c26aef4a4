#pragma once
// The one client of the game-host server's API: turns an endpoint name and a
// form into a signed form POST, keeps the server session every request
// carries, retries failed exchanges after a delay, decodes the JSON reply
// envelope into a typed reply and reports session trouble through events.
// Every request is answered exactly once: by its reply, or with error 50
// when the client stops while it is under way or waiting for a retry.
// Everything runs on the main thread.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/ICoreService.h"
#include "data/gamehost/GameHostClientConfigNode.h"
#include "data/gamehost/GameHostRequest.h"
#include "data/gamehost/GameHostRequestArgs.h"
#include "data/gamehost/GameHostRequestParams.h"
#include "data/gamehost/GameHostResponse.h"
#include "data/gamehost/SessionState.h"
#include "data/gamehost/WebResponseData.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"

namespace Orvandel {
class IPluginsService;
namespace EngineHost {
class IEngineHostService;
}
}  // namespace Orvandel

namespace Orvandel::GameHost {

class GameHostClient : public virtual IAsyncCoreService {
 public:
  using ResponseFactory = std::function<std::shared_ptr<GameHostResponse>()>;
  using ResponseCallback = std::function<void(std::shared_ptr<GameHostResponse>)>;

  GameHostClient();
  ~GameHostClient() override;
  GameHostClient(const GameHostClient&) = delete;
  GameHostClient& operator=(const GameHostClient&) = delete;

  // --- service contract ---
  bool IsInitialized() const override { return isInitialized_; }
  void Initialize() override;
  void Deinitialize() override;
  ::Engine::Event<>& WillInitialize() override { return willInitialize_; }
  ::Engine::Event<>& InitializationSucceeded() override { return initializationSucceeded_; }
  ::Engine::Event<>& InitializationFailed() override { return initializationFailed_; }
  ::Engine::Event<>& WillDeinitialize() override { return willDeinitialize_; }
  ::Engine::Event<>& Deinitialized() override { return deinitialized_; }

  // --- requests ---
  template <class T>
  void SendRequest(std::shared_ptr<GameHostRequestArgs> args, std::function<void(std::shared_ptr<T>)> callback) {
    static_assert(std::is_base_of_v<GameHostResponse, T>, "replies are game-host replies");
    std::shared_ptr<SessionState> session =
        args && args->useSeparateSession ? std::make_shared<SessionState>() : sessionState;
    SendRequest<T>(std::move(args), std::move(session), std::move(callback));
  }
  template <class T>
  void SendRequest(std::shared_ptr<GameHostRequestArgs> args, std::shared_ptr<SessionState> session,
                   std::function<void(std::shared_ptr<T>)> callback) {
    static_assert(std::is_base_of_v<GameHostResponse, T>, "replies are game-host replies");
    ResponseCallback erased;
    if (callback)
      erased = [callback = std::move(callback)](std::shared_ptr<GameHostResponse> reply) {
        callback(std::static_pointer_cast<T>(std::move(reply)));
      };
    SendRequestErased(std::move(args), std::move(session), [] { return std::make_shared<T>(); }, std::move(erased));
  }
  void SendRequestErased(std::shared_ptr<GameHostRequestArgs> args, std::shared_ptr<SessionState> session,
                         ResponseFactory responseType, ResponseCallback callback);

  void StartSession() { StartSession(sessionState, {}); }
  void StartSession(std::function<void(bool)> callback) { StartSession(sessionState, std::move(callback)); }
  void StartSession(std::shared_ptr<SessionState> session, std::function<void(bool)> callback);

  void ValidateSession() { ValidateSession(std::function<void(bool, int32_t)>{}); }
  void ValidateSession(std::function<void(bool)> callback);
  void ValidateSession(std::function<void(bool isValid, int32_t errorCode)> callback);

  void AbortRequest();

  bool IsStartingSession() const { return sessionState->isStartingSession; }
  bool IsValidatingSession() const { return isValidatingSession_; }
  const std::optional<WebResponseData>& LastFailedWebRequestData() const { return lastFailedWebRequestData_; }
  const std::shared_ptr<SessionState>& OwnSession() const { return sessionState; }
  // The section's two endpoint names; empty while no section is loaded.
  static std::string StartSessionRequestName();
  static std::string ValidateSessionRequestName();
  // The loaded section (null while not initialized).
  static std::shared_ptr<Configuration::GameHostClientConfigNode> ConfigNode() { return config_; }
  // Retries scheduled and not yet sent.
  size_t ScheduledRetryCount() const { return retryRequests.size(); }

  // --- events ---
  ::Engine::Event<>& WillStartSession() { return willStartSession_; }
  ::Engine::Event<>& SessionStartSucceeded() { return sessionStartSucceeded_; }
  ::Engine::Event<>& SessionStartFailed() { return sessionStartFailed_; }
  ::Engine::Event<>& WillValidateSession() { return willValidateSession_; }
  ::Engine::Event<>& SessionValidationFinished() { return sessionValidationFinished_; }
  ::Engine::Event<const std::string&>& WillAutoretryRequest() { return willAutoretryRequest_; }
  ::Engine::Event<const std::string&>& SessionExpired() { return sessionExpired_; }
  ::Engine::Event<const std::string&>& WebRequestError() { return webRequestError_; }

 private:
  struct ScheduledRetry {
    std::shared_ptr<GameHostRequestArgs> args;
    ::Engine::Delegate<void()> call;
  };
  // A request handed to a transport and not answered yet.
  struct OpenRequest {
    ResponseFactory responseType;
    ResponseCallback answer;
  };
  using OpenRequests = std::map<uint64_t, OpenRequest>;

  // The callback, answering at most once, and kept until it has answered so
  // that stopping the client can answer it.
  ResponseCallback TrackUntilAnswered(const ResponseFactory& responseType, ResponseCallback callback);
  // Every open request ends with error 50, whatever its transport does later.
  void AnswerOpenRequests();

  void SendWithSession(const std::shared_ptr<GameHostRequestArgs>& args, const std::shared_ptr<SessionState>& session,
                       ResponseFactory responseType, ResponseCallback callback);
  // False when nothing was handed to a transport.
  bool SendRequestInternal(const std::shared_ptr<GameHostRequestArgs>& args, bool retryOnFailure,
                           ResponseFactory responseType, ResponseCallback callback);
  void HandleReply(const std::shared_ptr<GameHostRequestArgs>& args, bool retryOnFailure,
                   const ResponseFactory& responseType, const ResponseCallback& callback, IWebRequest& transport);
  void SendStartSessionAttempt(const std::shared_ptr<GameHostRequestArgs>& args,
                               const std::shared_ptr<SessionState>& session, std::function<void(bool)> callback);
  void OnStartSessionReply(const std::shared_ptr<GameHostRequestArgs>& args, const std::shared_ptr<SessionState>& session,
                           std::function<void(bool)> callback, const std::shared_ptr<StartSessionResponse>& reply);
  void ResolveQueue(bool success);
  void Schedule(const std::shared_ptr<GameHostRequestArgs>& args, float delaySeconds, std::function<void()> retry);
  void DropRetry(const GameHostRequestArgs* args);
  void OnResume();
  void OnApplicationPause(bool paused);
  void SubscribeResumeHandler();
  void UnsubscribeResumeHandler();

  static inline std::shared_ptr<Configuration::GameHostClientConfigNode> config_;

  std::shared_ptr<GameHostRequest> request;
  std::shared_ptr<SessionState> sessionState = std::make_shared<SessionState>();
  std::map<const GameHostRequestArgs*, ScheduledRetry> retryRequests;
  std::shared_ptr<OpenRequests> openRequests_ = std::make_shared<OpenRequests>();
  uint64_t nextRequestNumber_ = 0;
  std::deque<GameHostRequestParams> startSessionQueuedRequests;
  EngineHost::IEngineHostService* engineHost_ = nullptr;
  IPluginsService* plugins_ = nullptr;
  bool isInitialized_ = false;
  bool isValidatingSession_ = false;
  std::optional<WebResponseData> lastFailedWebRequestData_;

  ::Engine::Delegate<void()> resumeHandler_;
  ::Engine::Delegate<void(bool)> pauseHandler_;

  ::Engine::Event<> willInitialize_, initializationSucceeded_, initializationFailed_, willDeinitialize_, deinitialized_;
  ::Engine::Event<> willStartSession_, sessionStartSucceeded_, sessionStartFailed_, willValidateSession_,
      sessionValidationFinished_;
  ::Engine::Event<const std::string&> willAutoretryRequest_, sessionExpired_, webRequestError_;
  // Last: late transport completions and handlers left in other services'
  // events find the client gone before any other member goes.
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::GameHost
