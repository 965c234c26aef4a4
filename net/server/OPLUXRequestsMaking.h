#pragma once
// What the builders' sources share (OPLUXRequests*.cpp only): making a
// request on its endpoint with the error handlers of the moment, and the
// endpoint of a slot or league builder.

#include <memory>
#include <utility>

#include "engine/core/Guarded.h"
#include "net/server/OPLUXRequests.h"

namespace OPLUX::Making {

// The handlers as they stand now go with the request; each is guarded on
// its own so that one that throws leaves the others to run.
inline void GiveErrorHandlers(Request<std::string>& request) {
  if (OPLUXRequests::errorDelegate.Empty()) return;
  request.RequestFailed += ErrorHandler(
      [handlers = OPLUXRequests::errorDelegate](ErrorType type, const std::string& message, const Request<>& failed) {
        handlers.RaiseEach([](const auto& call) { ::Engine::Guarded("OPLUX error handler", call); }, type, message,
                           failed);
      });
}

template <class T>
OPLUXRequests::Typed<T> Make(API::URL url, const AnonymousWWWFormBase& form, OPLUXRequests::Callback<T> callback) {
  auto request = std::make_shared<TypedOPLUXRequest<T>>(OPLUXRequests::Address(url), form, std::move(callback));
  GiveErrorHandlers(*request);
  return request;
}

inline OPLUXRequests::Plain Make(API::URL url, const AnonymousWWWFormBase& form,
                                 OPLUXRequests::PlainCallback callback) {
  auto request = std::make_shared<OPLUXRequest>(OPLUXRequests::Address(url), form, std::move(callback));
  GiveErrorHandlers(*request);
  return request;
}

// A slot builder's endpoint: the forced one or the plain slot.
inline API::URL Slot(bool force, API::URL slot, API::URL forced) { return force ? forced : slot; }

// A league builder's endpoint: the named-league one under alphaAPI.
inline API::URL League(API::URL plain, API::URL named) { return OPLUXRequests::alphaAPI ? named : plain; }

}  // namespace OPLUX::Making
