// The client's reaction to failed requests: every request the builders make
// reports here (OPLUXRequests::errorDelegate). Only the codes that concern
// the whole client are handled; the sender handles the rest.
#include <map>
#include <string>

#include "core/logging/Log.h"
#include "data/datapoints/NetworkReachability.h"
#include "engine/json/JsonValue.h"
#include "net/server/Client.h"
#include "net/server/ErrorCodes.h"
#include "net/server/PlayerProfile.h"
#include "net/server/requests/LoggedRequestText.h"
#include "net/server/requests/WWWRequest.h"

namespace OPLUX {
namespace {

const char* ErrorTypeName(ErrorType type) {
  switch (type) {
    case ErrorType::Timeout:
      return "Timeout";
    case ErrorType::HTTP:
      return "HTTP";
    case ErrorType::OPLUX:
      return "OPLUX";
  }
  return "Unknown";
}

bool IsReachable() { return ::Orvandel::DataPoints::NetworkReachability::IsNetworkReachable(); }

std::string HeadersJson(const std::map<std::string, std::string>& headers) {
  ::Engine::JsonValue object = ::Engine::JsonValue::MakeObject();
  for (const auto& [name, value] : headers) object.Set(name, value);
  return object.ToJson();
}

}  // namespace

std::string Client::ErrorLine(ErrorType errorType, const std::string& msg, const Request<>& request) {
  std::string line = "OPLUX Request Failed:\nerror: " + msg + " " +
                     (errorType == ErrorType::OPLUX ? ErrorCodes::GetErrorMessage(msg) : std::string()) +
                     " , errorType: " + ErrorTypeName(errorType) + "\n" + LoggedRequestText(request.ToString());
  // The reply and its headers may carry the session or a signature.
  if (const auto* form = dynamic_cast<const WWWRequest*>(&request))
    line += "\n" + LoggedJsonText(form->response) + "\n" + LoggedJsonText(HeadersJson(form->responseHeaders));
  return line;
}

void Client::OnError(ErrorType errorType, const std::string& msg, const Request<>& request) {
  ::Orvandel::Log::Error(ErrorLine(errorType, msg, request));
  if (!IsReachable()) OnNetworkUnreachable();
  // The codes are compared whatever the error type: a transport text equal
  // to one of them gets the same reaction.
  if (msg == "105") {
    // The failed request is not repeated; the ones after it carry the new session.
    StartSessionRequest();
    return;
  }
  if (msg == "999" || msg == "998") {
    requestQueue.CancelAll();
    OnServerUnavailable();
  } else if (msg == "300") {
    requestQueue.CancelAll();
    GetGuestIdRequest(PlayerProfile::myNickname());
  } else if (msg == BannedPlayerErrorCode) {
    requestQueue.Block();
    PlayerBanned.Raise();
  }
}

void Client::TryAgain() {
  if (!IsReachable()) {
    OnNetworkUnreachable();
    return;
  }
  requestQueue.MakeRequestFromQueue();
}

void Client::OnServerUnavailable() {
  initializationRetryTime = 900;
  ServerUnavailable.Raise();
}

}  // namespace OPLUX
