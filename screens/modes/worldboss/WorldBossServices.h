#pragma once
// Fills the world boss state's neighbours (WorldBossNeighbours): the game
// server's requests, the damage reward table and the mailbox. Called once at
// start-up; the entries live for the rest of the run. Main thread.

namespace Quenthal {

void RegisterWorldBossServices();

}  // namespace Quenthal
