#pragma once
// The central state's run-wide neighbours that no scene object owns: the
// reachability check, the game server's new-day flag, league hand-over and
// boss rewards, and the hub's small progress widgets; for the day change the
// hub hero's rig, the VIP daily bonus, analytics, and the game server's day,
// state and flag reset. Registered once at
// start-up, for the rest of the run; each call finds its owner at that moment.
// Main thread.

namespace Quenthal {

void RegisterStateServices();

// The same for each outward-facing part of the central state, one file each
// (game/StateServices<Topic>.cpp); RegisterStateServices calls them.
void RegisterArenaProgressServices();
void RegisterMessagesServices();
void RegisterNotificationsServices();
void RegisterServerServices();
void RegisterAliasesServices();

}  // namespace Quenthal
