#pragma once
// The command line's quick-match bot fight: the sandbox's hero meets a
// generated quick-match bot, both played by the computer.

namespace Quenthal {

// Builds the bot against the sandbox's hero and loads the fight; false (with
// an error line) when the central state or the sandbox's hero is missing.
bool StartQuickBotFight();

}  // namespace Quenthal
