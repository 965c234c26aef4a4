#pragma once

namespace TarvoskCloud {

// Registers the cloud client's modules, in the order the core starts them:
// chat, friends, mailbox, matchmaking, proxy.
void RegisterCloudModuleTypes();

}  // namespace TarvoskCloud
