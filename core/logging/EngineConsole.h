#pragma once
// The engine console as the framework's logging sees it. Once the engine's
// own log is routed into Log, the console writes where the engine wrote
// before (its previous sink, or standard error), so the engine-console
// output never loops back into Log.

#include <string_view>

#include "engine/core/Debug.h"

namespace Engine {
class Object;
}

namespace Orvandel {

class EngineConsole {
 public:
  static void Write(Engine::LogType type, std::string_view message, const Engine::Object* context = nullptr);
  static void Info(std::string_view message) { Write(Engine::LogType::Info, message); }
  static void Warning(std::string_view message) { Write(Engine::LogType::Warning, message); }
  static void Error(std::string_view message) { Write(Engine::LogType::Error, message); }

  // Sends the engine's log lines (Engine::Debug) through Log, with the
  // category "Engine"; exceptions become errors.
  static void RouteEngineLogIntoLog();
  // Gives the engine its previous sink back.
  static void StopRoutingEngineLog();
  static bool IsRoutingEngineLog();
};

}  // namespace Orvandel
