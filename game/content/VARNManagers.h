#pragma once
// The object "VARNManagers" that holds the managers living for the whole run
// and survives scene loads: the audio manager with its five sources
// (children named after their part) and the built-in clip table; the popup
// manager with its popups parent under the UI camera, its preload lists and
// keep flags; the back-key manager; the scene manager with the content of
// its transitions and of its changes (loading and download indicators,
// screen anchors); the connectivity monitor with its no-internet mark; the
// analytics event layer. Built by the first scene; building again
// finds the object and adds nothing.

namespace Engine {
class GameObject;
class Transform;
}

namespace Quenthal {

inline constexpr const char* kVARNManagers = "VARNManagers";
inline constexpr const char* kUICamera = "UICamera";
inline constexpr const char* kPopupsParent = "PopupsParent";
inline constexpr const char* kItemIconPool = "ItemIconPool";
// Half the UI's height in units: one unit is one pixel of a 720p screen.
inline constexpr float kUIHalfHeight = 360;
inline constexpr float kUICameraDistance = 500;

Engine::GameObject* BuildVARNManagers();
// The popup and back-key managers with the UI camera, on the managers object.
void BuildPopupManagers(Engine::GameObject& managers);
// The UI camera's object under the managers; null, with an error line naming
// the builder, when the popup managers are not built yet.
Engine::Transform* UICameraOf(Engine::GameObject& managers, const char* builder);

}  // namespace Quenthal
