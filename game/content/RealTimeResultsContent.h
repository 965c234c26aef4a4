#pragma once
// The live fight's result banner, the template "VARNPopupRealTimeResults":
// a dimmer, the result container with the victory banner (ribbon, flags,
// crown, light rays, confetti) and the defeat banner (ribbon, flags, skull
// and bones), and the next button bound to the controller's Click.
// Pictures are the "Pvp" collection (resources/Sprites/Pvp/).

namespace Engine {
class GameObject;
}

namespace Quenthal {

// The template's builder: a new banner object at the scene's root.
Engine::GameObject* BuildRealTimeResultsPopup();
void RegisterRealTimeResultsTemplate();

}  // namespace Quenthal
