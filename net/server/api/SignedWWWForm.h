#pragma once
// A form that also names the player: the anonymous fields, then "P" = the
// player's server id once the player is registered (absent before). Every
// per-endpoint form derives from it and adds its own fields after these.

#include "net/server/api/AnonymousWWWForm.h"

namespace OPLUX {

class SignedWWWForm : public AnonymousWWWForm {
 public:
  SignedWWWForm();
};

}  // namespace OPLUX
