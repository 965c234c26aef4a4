/*
 * Maps error codes to fixed English texts, which replies store and log.
 */
#include "data/gamehost/GameHostRequestError.h"

namespace Orvandel::GameHost {

std::string GameHostRequestError::GetMessage(int32_t code) {
  switch (code) {
    case InvalidGameHostClientState: return "Invalid Game Host Client State. Cannot send requests at this time.";
    case WebRequestError: return "Web Request Error";
    case EstablishingSessionError: return "Session is being established. Cannot send requests.";
    case InvalidResponseFormat: return "Invalid Response Format";
    case InvalidRequestParameters: return "Invalid Request Parameters";
    case InvalidSession: return "Invalid session";
    case UnableToStartSession: return "Unable to start session";
    // An empty text, also given for code 0, tells GameHostResponse::UpdateErrorMessage to leave
    // the message alone and log nothing.
    default: return {};
  }
}

}  // namespace Orvandel::GameHost
