#pragma once
// Declarations of the screens' types for headers that only name them; the
// defining header is named beside each.

namespace Quenthal {

class MenuManager;                        // screens/hub/MenuManager.h
class DownloadIndicatorController;        // screens/hub/DownloadIndicatorController.h
class SessionFailedIndicatorController;  // screens/hub/SessionFailedIndicatorController.h
class LoadingIndicatorController;         // screens/hub/LoadingIndicatorController.h
class ProfileDetailsController;           // screens/heroes/ProfileDetailsController.h
class TutorialManager;                    // screens/tutorial/TutorialManager.h

}  // namespace Quenthal
