#include "core/web/WebRequestRoutine.h"

#include "engine/core/ScopeExit.h"

namespace Orvandel::Web {

::Engine::Routine SendAndWait(std::shared_ptr<WebRequest> request) {
  // Shared with the send callback, which may come after a stopped routine.
  auto done = std::make_shared<bool>(false);
  ::Engine::ScopeExit abandon([&request, &done] {
    if (!*done) request->Abort();
  });
  request->Send([done] { *done = true; });
  while (!*done) co_await ::Engine::NextFrame{};
}

}  // namespace Orvandel::Web
