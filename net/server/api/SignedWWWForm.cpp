/*
 * Adds the player's id after the base constructor's fields, unless it is empty.
 */
#include "net/server/api/SignedWWWForm.h"

#include "net/server/api/Configuration.h"

namespace OPLUX {

SignedWWWForm::SignedWWWForm() {
  if (!Configuration::PlayerId().empty()) AddField("P", Configuration::PlayerId());
}

}  // namespace OPLUX
