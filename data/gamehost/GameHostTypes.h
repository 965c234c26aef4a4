#pragma once

namespace Orvandel::GameHost {

// The game-host client as a plain core service, its transports and its
// configuration records.
void RegisterGameHostServices();
void RegisterGameHostConfiguration();

}  // namespace Orvandel::GameHost
