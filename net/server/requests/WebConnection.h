#pragma once
// The persistent host of the game-server transport: one object named
// "OPLUXWebConnection", made on first use and kept across scene loads, whose
// routines post forms and watch outside calls. Completions come on the main
// thread, in the frame loop; waits use the runtime's unscaled clock. A post
// is never aborted, even when nobody wants its reply any more.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/StdFunction.h"
#include "engine/net/HttpForm.h"
#include "net/server/requests/Request.h"
#include "net/server/requests/WebExchange.h"

namespace OPLUX {

class WebConnection {
 public:
  // Seconds: the limit of a post given none, and the watchdog's wait.
  static constexpr int32_t timeout = 10;

  using Completion = std::function<void(const WebExchange&)>;
  // Posts the URL-encoded form with a limit in whole seconds (none:
  // timeout) and calls back once when the exchange ends.
  static void Send(Completion completion, const std::string& adress, std::optional<int32_t> timeLimit,
                   const ::Engine::HttpForm& form);
  // After timeout seconds of real time, cancels the request (it then ignores
  // its result) unless it is done by then.
  static void MonitorRequest(std::shared_ptr<Request<>> request);
  // Runs a routine on the host.
  static ::Engine::RoutineHandle StartRoutine(::Engine::Routine routine);
};

}  // namespace OPLUX
