#pragma once

#include "engine/core/StdFunction.h"
// Restarts the module core (stop, then start with new service instances)
// for the data service, which is itself one of the services stopped. The
// stop begins on the next frame, so that no service is destroyed under the
// call that asked for it, and the start follows one frame after the stop, so
// that the stopped core's objects are gone first.


namespace Orvandel::Data {

class CoreRestart {
 public:
  // The callback runs once the core has started again (whatever the result).
  static void Request(std::function<void()> callback);
};

}  // namespace Orvandel::Data
