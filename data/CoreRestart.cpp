/*
 * Chains the stop and the start of the core through the main thread's queue, one posted step for
 * each.
 */
#include "data/CoreRestart.h"

#include "core/Core.h"
#include "core/logging/Log.h"
#include "engine/core/Runtime.h"

namespace Orvandel::Data {

namespace {
void OnNextFrame(std::function<void()> work) {
  if (auto* runtime = ::Engine::Runtime::Current()) {
    runtime->MainThread().Post(std::move(work));
  } else {
    // Without a runtime there is no queue, so the step runs inside the caller's own call.
    work();
  }
}

void Guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& e) {
    Log::Error(std::string("The module core could not be restarted: ") + e.what());
  }
}
}  // namespace

void CoreRestart::Request(std::function<void()> callback) {
  OnNextFrame([callback] {
    Guarded([callback] {
      Core::Deinitialize([callback] {
        OnNextFrame([callback] {
          // The outer guard has already returned when this posted step runs, so the start needs
          // its own.
          Guarded([callback] {
            Core::Initialize([callback](bool) {
              if (callback) callback();
            });
          });
        });
      });
    });
  });
}

}  // namespace Orvandel::Data
