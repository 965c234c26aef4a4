#pragma once
// A game-server call: a form posted (with re-sends) to the server's API
// address for one endpoint, whose reply is the envelope
//   {"Ss": true, "Data": {...} or null}   success, Data the payload
//   {"Ss": false, "Err": "105"}           failure, Err the server's code
// An empty body fails with "no response"; anything else that is not such
// an envelope (not JSON, no boolean "Ss", a "Data" that is neither object
// nor null, a failure without a text "Err") fails with "oplux server
// unavailable". A success without "Data" counts as "Data" null. Every
// request reports one outcome; a success handler that throws is logged and
// the remaining events and the completion still run.
//
// One successful call raises, in this order: the typed event of
// TypedOPLUXRequest<T>, RequestSucceeded(payload), the text-level and
// untyped success events, the completion (the queue's turn-over). Envelopes
// are logged at information level with any "sessid" shown as "***".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonValue.h"
#include "net/server/api/AnonymousWWWFormBase.h"
#include "net/server/requests/WWWRequest.h"

namespace Orvandel {
class PropertyTree;
}

namespace OPLUX {

class OPLUXRequest : public WWWRequest {
 public:
  using PayloadHandler = ::Engine::Delegate<void(const ::Engine::JsonValue&)>;

  // The form is encoded at once; the success handler hears the payload (an
  // object, or null).
  OPLUXRequest(std::string adress, const AnonymousWWWFormBase& form, PayloadHandler onSucceeded = {},
               ErrorHandler onFailed = {});
  // A success handler that does not look at the payload.
  OPLUXRequest(std::string adress, const AnonymousWWWFormBase& form, ::Engine::Delegate<void()> onSucceeded,
               ErrorHandler onFailed = {});
  // Debt: a request the game queues by name before its endpoint builds a
  // form for it; whoever answers it ends it (Fail).
  OPLUXRequest();

  // Configuration::ServerUrl() + "/api/" + the endpoint's name.
  static std::string GetURL(std::string_view endpoint);

  // The request id "r" read back from the start of the encoded body; none
  // when the first field is not "r" (a plain ghost-store form).
  std::optional<std::string> GetR() const;
  std::optional<std::string> r() const { return GetR(); }

  // Reads an envelope that a proxy channel delivered as a property tree:
  // a success raises the payload events, a failure tells the failure
  // events; no completion is reported. Nothing here sends through a proxy.
  void OnProxyResponse(const ::Orvandel::PropertyTree& tree);
  void SendThroughProxy() {}

  // Ends a request from outside, as a failure; nothing once it has ended.
  void Fail(ErrorType type, const std::string& message);

  // The payload of a success: an object, or null.
  ::Engine::Event<const ::Engine::JsonValue&> RequestSucceeded;
  // The error type, the message (the server's code for OPLUX) and the request.
  ::Engine::Event<ErrorType, const std::string&, const OPLUXRequest&> RequestFailed;
  // The request's form fields, kept for logging.
  std::vector<AnonymousWWWFormBase::Field> parameters;

  // Raised with the request's text (secrets hidden) and the failure when a
  // payload does not fit its model.
  static inline ::Engine::Event<const std::string&, const std::string&> ParsingFailed;
  static void OnParsingFailed(const std::string& request, const std::string& failure);

  // The envelope text as it may be logged: every "sessid" value is "***".
  static std::string LoggedEnvelope(std::string_view text);

 protected:
  // Reads the envelope of the deciding exchange.
  void OnDone(const WebExchange& exchange, const Handler& handler) override;
  // Called with the payload of a success before RequestSucceeded.
  virtual void OnSuccess(const ::Engine::JsonValue& payload);
  void RaiseFailed(ErrorType errorType, const std::string& error) override;

 private:
  static inline ::Engine::RunWide runWide_{ParsingFailed};
};

}  // namespace OPLUX
