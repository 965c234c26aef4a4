#pragma once
// The program's side of the real-time relay: `--relay-server PORT` runs the
// relay alone (no game) until interrupted; `--relay host:port`, or the
// environment's QUENTHAL_REALTIME_RELAY, points the game's real-time layer
// at one, and a seeded headless run then paces its frames to the wall clock
// so two games and the relay keep one time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace Quenthal {

// Runs the relay on 127.0.0.1 until SIGINT or SIGTERM; the exit code.
int RunRelayServer(uint16_t port);

// The relay address from the option, else from the environment; an empty
// option and environment give none. False when a given address is not
// "host:port".
bool ChooseRelayAddress(const std::string& option, std::optional<std::string>& address);
// Gives the real-time layer a relay client for this address.
void UseRelay(const std::string& address);

// A frame clock for a run that keeps time by frames and yet shares it with
// other processes: each frame advances exactly what the loop waits, and the
// wait lasts until the wall clock has caught up.
std::unique_ptr<Engine::IClock> MakeWallPacedFrameClock();

}  // namespace Quenthal
