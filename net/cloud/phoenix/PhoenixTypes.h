#pragma once
// The Phoenix Channels client's records and the three things it is handed:
// a WebSocket (through a factory), a logger and a delayed executor for its
// timers. Frames are JSON objects {"topic","event","payload","ref"}; a reply
// is the event "phx_reply" whose payload is {"status","response"} and whose
// ref names the push it answers. Main thread only: the WebSocket's callbacks
// and the executor's actions arrive there.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/StdFunction.h"
#include "engine/json/JsonValue.h"

namespace Phoenix {

inline constexpr const char* kJoinEvent = "phx_join";
inline constexpr const char* kLeaveEvent = "phx_leave";
inline constexpr const char* kReplyEvent = "phx_reply";
inline constexpr const char* kErrorEvent = "phx_error";
inline constexpr const char* kCloseEvent = "phx_close";
inline constexpr const char* kHeartbeatTopic = "phoenix";
inline constexpr const char* kHeartbeatEvent = "heartbeat";

struct Message {
  std::string topic;
  std::string event;
  std::optional<std::string> ref;
  ::Engine::JsonValue payload = ::Engine::JsonValue::MakeObject();

  std::string ToJson() const;
  // None when the text is no JSON object with a text "topic" and "event".
  static std::optional<Message> FromJson(std::string_view text);
};

enum class ReplyStatus { ok = 0, error = 1, timeout = 2 };

struct Reply {
  ReplyStatus status = ReplyStatus::ok;
  ::Engine::JsonValue response = ::Engine::JsonValue::MakeObject();
};

enum class LogLevel { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4 };

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Log(LogLevel level, const std::string& source, const std::string& message) = 0;
};

// Runs an action once after a delay, on the main thread.
class IDelayedExecutor {
 public:
  virtual ~IDelayedExecutor() = default;
  // The id of the timer, never 0.
  virtual uint32_t Execute(std::function<void()> action, double seconds) = 0;
  // A timer that fired or was cancelled already is ignored.
  virtual void Cancel(uint32_t id) = 0;
};

class IWebsocket;

struct WebsocketConfiguration {
  std::string uri;
  std::function<void(IWebsocket&)> onOpenCallback;
  std::function<void(IWebsocket&, uint16_t code, const std::string& reason)> onCloseCallback;
  std::function<void(IWebsocket&, const std::string& message)> onErrorCallback;
  std::function<void(IWebsocket&, const std::string& data)> onMessageCallback;
};

class IWebsocket {
 public:
  virtual ~IWebsocket() = default;
  virtual void Connect() = 0;
  virtual void Send(const std::string& text) = 0;
  virtual void Close(std::optional<uint16_t> code = std::nullopt, std::optional<std::string> reason = std::nullopt) = 0;
};

class IWebsocketFactory {
 public:
  virtual ~IWebsocketFactory() = default;
  virtual std::unique_ptr<IWebsocket> Build(WebsocketConfiguration config) = 0;
};

struct SocketOptions {
  double timeout = 10;              // seconds a push waits for its reply
  double heartbeatInterval = 30;    // seconds between heartbeats
  double rejoinAfter = 1;           // seconds before an errored channel joins again
  std::shared_ptr<ILogger> logger;  // none: nothing is logged
  std::shared_ptr<IDelayedExecutor> delayedExecutor;
};

}  // namespace Phoenix
