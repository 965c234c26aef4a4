#pragma once
// The values that address and sign every game-server request: the server of
// the chosen environment, its application id and code, the session id of the
// last session start and the player's server id. Memory only, never stored.
// Debt: a least form; the client's start-up sets them once it lands, tests
// set them now. Main thread.

#include <string>
#include <utility>

#include "engine/core/RunWide.h"

namespace OPLUX {

class Configuration {
 public:
  // Empty means none.
  static const std::string& ServerUrl() { return serverUrl_; }
  static const std::string& AppId() { return appId_; }
  static const std::string& Code() { return code_; }
  static const std::string& SessionId() { return sessionId_; }
  static const std::string& PlayerId() { return playerId_; }

  // Stores the three values; one trailing "/" of the address is dropped.
  static void SetEnviroment(std::string serverUrl, std::string appId, std::string code);
  static void SetSessionId(std::string sessionId) { sessionId_ = std::move(sessionId); }
  static void SetPlayerId(std::string playerId) { playerId_ = std::move(playerId); }
  static void Clear();

 private:
  static inline std::string serverUrl_;
  static inline std::string appId_;
  static inline std::string code_;
  static inline std::string sessionId_;
  static inline std::string playerId_;
  static inline ::Engine::RunWide runWide_{serverUrl_, appId_, code_, sessionId_, playerId_};
};

}  // namespace OPLUX
