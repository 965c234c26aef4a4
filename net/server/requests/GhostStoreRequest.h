#pragma once
// A plain post to the ghost store at an address that a server reply named.
// Only an http or https address is used: any other (a file, another scheme)
// fails the request with one error line and is never opened.

#include <string>

#include "net/server/requests/WWWRequest.h"

namespace OPLUX {

class GhostStoreRequest : public WWWRequest {
 public:
  using WWWRequest::WWWRequest;

  void Send(Handler handler) override;
  using WWWRequest::Send;

  // Whether the address is http or https, the scheme in any case.
  static bool IsWebAddress(const std::string& address);
};

}  // namespace OPLUX
