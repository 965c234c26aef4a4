#pragma once
// The central state's popups as the game shows them: registered when the
// game builds its popup manager, for the rest of the run; each is shown by
// the popup manager of the moment and skipped when there is none.
// Main thread.

namespace Quenthal {

void RegisterStatePopups();

}  // namespace Quenthal
