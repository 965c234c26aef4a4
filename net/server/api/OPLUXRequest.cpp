/*
 * Sends a form to the game server and turns the JSON envelope of the answer into a success with a
 * payload or a failure with a message. An envelope holds the bool "Ss" and then either "Data" or
 * the error text "Err". Answers arrive by two paths, OnDone for a web exchange and OnProxyResponse
 * for a proxy's property tree, and both rely on ReadEnvelope for the same rules. On success
 * OnSuccess runs first, then the RequestSucceeded handlers. Answers are logged through
 * LoggedEnvelope, which masks session ids.
 */
#include "net/server/api/OPLUXRequest.h"

#include <algorithm>
#include <utility>

#include "core/json/Json.h"
#include "core/logging/Log.h"
#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/json/JsonReader.h"
#include "net/server/api/Configuration.h"

namespace OPLUX {
namespace {

constexpr const char* Unavailable = "oplux server unavailable";

// The envelope's payload when it is well-formed: an object, or null (also
// for a success without "Data"); none when the envelope is not one.
struct Envelope {
  // Set last in ReadEnvelope, so each early return there counts as malformed. Test it before the
  // other members: success may already be true in an envelope that is not valid.
  bool valid = false;
  bool success = false;
  ::Engine::JsonValue payload;
  std::string error;
};

// {"Ss":true} is valid without a payload, {"Ss":true,"Data":[1]} is not, and {"Ss":false} needs a
// string under "Err" to be valid.
Envelope ReadEnvelope(const ::Engine::JsonValue& root) {
  Envelope envelope;
  if (!root.IsObject()) return envelope;
  const ::Engine::JsonValue* ss = root.Find("Ss");
  if (!ss || !ss->IsBool()) return envelope;
  envelope.success = ss->AsBool();
  if (envelope.success) {
    if (const ::Engine::JsonValue* data = root.Find("Data")) {
      if (!data->IsObject() && !data->IsNull()) return envelope;
      envelope.payload = *data;
    }
  } else {
    const ::Engine::JsonValue* err = root.Find("Err");
    if (!err || !err->IsString()) return envelope;
    envelope.error = err->AsString();
  }
  envelope.valid = true;
  return envelope;
}

}  // namespace

OPLUXRequest::OPLUXRequest(std::string adress, const AnonymousWWWFormBase& form, PayloadHandler onSucceeded,
                           ErrorHandler onFailed)
    : WWWRequest(std::move(adress), form.ToHttpForm(), {}, std::move(onFailed)), parameters(form.fields()) {
  RequestSucceeded += std::move(onSucceeded);
  maxRetries = 2;
}

// Wraps the plain callback in one that ignores the payload. An empty callback becomes an empty
// handler, because a wrapper around it would pass as set and then call nothing.
OPLUXRequest::OPLUXRequest(std::string adress, const AnonymousWWWFormBase& form,
                           ::Engine::Delegate<void()> onSucceeded, ErrorHandler onFailed)
    : OPLUXRequest(std::move(adress), form,
                   onSucceeded ? PayloadHandler([onSucceeded](const ::Engine::JsonValue&) { onSucceeded(); })
                               : PayloadHandler(),
                   std::move(onFailed)) {}

OPLUXRequest::OPLUXRequest() : WWWRequest(std::string(), ::Engine::HttpForm()) { maxRetries = 2; }

// The endpoint is given without a leading slash, as "/api/" already ends in one.
std::string OPLUXRequest::GetURL(std::string_view endpoint) {
  return Configuration::ServerUrl() + "/api/" + std::string(endpoint);
}

// Takes the first non-empty pair of the encoded form: "&r=abc&S=5" gives "abc". A form that is
// empty or whose first pair has no "r=" gives none.
std::optional<std::string> OPLUXRequest::GetR() const {
  // "r" is the first field of every signed form; the first 100 bytes hold it.
  std::string head = wwwForm.UrlEncoded().substr(0, 100);
  size_t start = head.find_first_not_of('&');
  if (start == std::string::npos) return std::nullopt;
  // Without a second "&" the length is larger than what remains, and substr then stops at the end
  // of the head.
  std::string first = head.substr(start, head.find('&', start) - start);
  if (first.find("r=") == std::string::npos) return std::nullopt;
  for (size_t at = first.find("r="); at != std::string::npos; at = first.find("r=", at)) first.erase(at, 2);
  return first;
}

// Ends the request from outside an exchange, and does nothing once it is done or its result is
// ignored. The qualified call goes straight to the base's completion, past the envelope reading in
// OnDone below.
void OPLUXRequest::Fail(ErrorType type, const std::string& message) {
  if (done || ignoreResult) return;
  Request<std::string>::OnDone(false, std::string(), type, message);
}

// The base raises its own failure first; the handlers here also receive the request itself.
void OPLUXRequest::RaiseFailed(ErrorType errorType, const std::string& error) {
  WWWRequest::RaiseFailed(errorType, error);
  RaiseGuarded("OPLUX request failure handler", RequestFailed, errorType, error, *this);
}

// Copies the text with each quoted "sessid" value masked: {"sessid": "abc","n":1} becomes
// {"sessid": "***","n":1}. It scans plain text instead of parsing, so it also works on answers
// that are not valid JSON.
std::string OPLUXRequest::LoggedEnvelope(std::string_view text) {
  static constexpr std::string_view Key = "\"sessid\"";
  auto blanks = [&](size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    return at;
  };
  std::string out;
  // Everything before this position is already in out or was masked.
  size_t copied = 0;
  size_t key = text.find(Key);
  while (key != std::string_view::npos) {
    size_t at = blanks(key + Key.size());
    const bool named = at < text.size() && text[at] == ':';
    if (named) at = blanks(at + 1);
    // The word may also occur as a value or without a string after it; the search then moves on
    // and the text stays.
    if (!named || at >= text.size() || text[at] != '"') {
      key = text.find(Key, key + 1);
      continue;
    }
    // Starts behind the opening quote. A backslash skips two characters, so an escaped quote does
    // not end the value.
    size_t end = at + 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    // A cut text hides the rest of the value too.
    out.append(text.substr(copied, at - copied)).append("\"***\"");
    // A cut text can leave end at or past the size; without the limit the final substr would
    // throw.
    copied = std::min(end + 1, text.size());
    key = text.find(Key, copied);
  }
  return out.append(text.substr(copied));
}

// The checks run from the outside in: transport, empty text, envelope, the server's own verdict.
// Each path returns after reporting, so one exchange is not reported twice.
void OPLUXRequest::OnDone(const WebExchange& exchange, const Handler& handler) {
  if (!exchange.finished || exchange.error) {
    WWWRequest::OnDone(exchange, handler);
    return;
  }
  const std::string& text = exchange.text;
  if (text.empty()) {
    handler(false, text, ErrorType::OPLUX, "no response");
    return;
  }
  const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(text);
  // A parse failure gives a default envelope, which is invalid, so broken JSON and a wrong shape
  // share one branch.
  const Envelope envelope = read.ok ? ReadEnvelope(read.value) : Envelope{};
  if (!envelope.valid) {
    ::Orvandel::Log::Info([&] { return LoggedEnvelope(text); });
    handler(false, text, ErrorType::OPLUX, Unavailable);
    return;
  }
  if (!envelope.success) {
    ::Orvandel::Log::Info([&] { return "OPLUX Error!\n" + envelope.error; });
    handler(false, text, ErrorType::OPLUX, envelope.error);
    return;
  }
  ::Orvandel::Log::Info([&] { return "OPLUX Success!\n" + LoggedEnvelope(text); });
  // A handler that throws stops only itself: the request still succeeds and
  // the queue still turns over.
  ::Engine::Guarded("OPLUX request success handler", [&] { OnSuccess(envelope.payload); });
  RaiseGuarded("OPLUX request success handler", RequestSucceeded, envelope.payload);
  // Comes last, so OnSuccess and the handlers have run before the success is passed on.
  handler(true, text, ErrorType::Timeout, std::string());
}

// Writes the tree back to JSON text so the parser and envelope rules of OnDone apply unchanged.
// There is no completion handler here, so failures go directly to RaiseFailed.
void OPLUXRequest::OnProxyResponse(const ::Orvandel::PropertyTree& tree) {
  const std::string text = ::Orvandel::Serialization::Json::Json::GetJsonFromPropertyTree(tree);
  const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(text);
  const Envelope envelope = read.ok ? ReadEnvelope(read.value) : Envelope{};
  if (!envelope.valid) {
    ::Orvandel::Log::Info([&] { return LoggedEnvelope(text); });
    RaiseFailed(ErrorType::OPLUX, "proxy server unavailable");
  } else if (!envelope.success) {
    ::Orvandel::Log::Info([&] { return "OPLUX Error!\n" + envelope.error; });
    RaiseFailed(ErrorType::OPLUX, envelope.error);
  } else {
    ::Orvandel::Log::Info([&] { return "OPLUX Success!\n" + LoggedEnvelope(text); });
    ::Engine::Guarded("OPLUX request success handler", [&] { OnSuccess(envelope.payload); });
    RaiseGuarded("OPLUX request success handler", RequestSucceeded, envelope.payload);
  }
}

// Does nothing by default; both answer paths call it ahead of the RequestSucceeded handlers.
void OPLUXRequest::OnSuccess(const ::Engine::JsonValue&) {}

// Logs and then tells the ParsingFailed handlers; it does not itself turn the request into a
// failed one.
void OPLUXRequest::OnParsingFailed(const std::string& request, const std::string& failure) {
  ::Engine::Debug::LogError("OnParsingFailed: " + request + " \nException: " + failure + "\n\n\n\n");
  RaiseGuarded("parsing failure handler", ParsingFailed, request, failure);
}

}  // namespace OPLUX
