#pragma once
// A web request as one step of a routine: `co_await SendAndWait(request)`
// sends it and resumes on the main thread once its answer (or failure) is
// in request->Response. A routine stopped on the way (its owner gone)
// aborts the transfer, so nothing answers into a gone owner.

#include <memory>

#include "core/web/WebRequest.h"
#include "engine/core/Routine.h"

namespace Orvandel::Web {

::Engine::Routine SendAndWait(std::shared_ptr<WebRequest> request);

}  // namespace Orvandel::Web
