#pragma once
// The session-start form: only "r" and "auth", the digest made with the
// client's session secret (the "OPLUX" node's "sessionSecret") instead of
// the application code, so it proves that secret; no "Ap", "sessid" or "P".
//   auth = MD5("a:" + sessionSecret + ":" + r)

#include "net/server/api/AnonymousWWWFormBase.h"

namespace OPLUX {

class StartSessionParams : public AnonymousWWWFormBase {
 public:
  StartSessionParams();
};

}  // namespace OPLUX
