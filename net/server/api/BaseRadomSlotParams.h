#pragma once
// The base of the random-opponent forms. After the signed fields: "FBot" =
// "1" when the cloud connection is down or a bot is asked for; then, when
// the profile knows both its regions and a preferred one, "LoR" = the
// regions joined with "," and "PReg" = the preferred region.

#include "net/server/api/SignedWWWForm.h"

namespace OPLUX {

// "LoR" and "PReg" from the profile, when it knows both.
void AddPlayerRegions(AnonymousWWWFormBase& form);

class BaseRadomSlotParams : public SignedWWWForm {
 protected:
  // Only the endpoint forms are made.
  explicit BaseRadomSlotParams(bool forceBot);
};

}  // namespace OPLUX
