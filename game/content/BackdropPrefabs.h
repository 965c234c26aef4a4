#pragma once
// Templates of the self-running widgets large screens place:
//  - "Zuli2/UIPrefabs/UIWovenBackground": the woven full-screen backdrop,
//    6 rows of 10 diamond tiles between a coloured sheet, a dimmer and a
//    vignette, transparent until shown;
//  - "Zuli2/UIPrefabs/UILoadingIcon": the swinging axe over its round
//    background, hidden until a screen shows it;
//  - "Zuli2/UIPrefabs/UIClock": the ticking clock.

namespace Engine {
class Transform;
}

namespace Quenthal {

class PopupController;
class UIWovenBackgroundController;

inline constexpr const char* kWovenBackgroundTemplate = "Zuli2/UIPrefabs/UIWovenBackground";
inline constexpr const char* kLoadingIconTemplate = "Zuli2/UIPrefabs/UILoadingIcon";
inline constexpr const char* kClockTemplate = "Zuli2/UIPrefabs/UIClock";

void RegisterBackdropTemplates();

// The woven backdrop made a screen's whole background: the popup frame's
// panel clear, its title hidden, its overlay never shown, and the backdrop
// behind everything under root. Its controller; without the template, null
// and the popup left as it was.
UIWovenBackgroundController* AddWovenScreenBackdrop(PopupController* popup, Engine::Transform* root);

}  // namespace Quenthal
