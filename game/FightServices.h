#pragma once
// The fight scene manager's run-wide neighbours (combat/fight/FightNeighbours.h):
// registered once at start-up, for the rest of the run; each call finds its
// owner at that moment. One file per group (game/FightServices<Topic>.cpp).
// Main thread.

namespace Quenthal {

void RegisterFightServices();

void RegisterFightStartServices();
void RegisterFightTeamServices();
void RegisterFightSkillServices();
void RegisterFightArenaServices();
void RegisterFightAutoBattleServices();
void RegisterFightResultServices();
void RegisterMatchStarterServices();
// The real-time session's and fight's neighbours (game/FightServicesRealtime.cpp).
void RegisterRealtimeServices();

}  // namespace Quenthal
