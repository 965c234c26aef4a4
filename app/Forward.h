#pragma once
// Declarations of app's types for headers that only name them (a handle, a
// pointer, a reference); the defining header is named beside each.

#include <cstdint>

namespace Quenthal {

class PopupController;        // app/popups/PopupController.h
class VARNPopupManager;       // app/popups/VARNPopupManager.h
class VARNBackButtonManager;  // app/popups/VARNBackButtonManager.h
class VARNAudioManager;       // app/audio/VARNAudioManager.h
class VARNScenesManager;      // app/scenes/VARNScenesManager.h
class SceneChangeNeighbours;  // app/scenes/SceneChangeNeighbours.h
class ItemIcon;               // app/widgets/icons/ItemIcon.h
class VARNSaveLoadManager;    // app/save/VARNSaveLoadManager.h

// The scene state templates are preloaded for; app/popups/VARNPopupManager.h.
enum class EnumState : int32_t;

}  // namespace Quenthal
