/*
 * Answers by comparing the cloud client's user id with the loaded profile's player id.
 */
#include "net/social/CloudAccount.h"

#include "net/cloud/CloudClient.h"
#include "net/server/PlayerProfile.h"

namespace Zuli2Social {

bool CloudRunsForThisPlayer() { return ::TarvoskCloud::Client::userId() == ::OPLUX::PlayerProfile::playerId(); }

}  // namespace Zuli2Social
