#pragma once
// Templates of the self-running widgets large screens place:
//  - "Zuli2/UIPrefabs/UIWovenBackground": the woven full-screen backdrop,
//    6 rows of 10 diamond tiles between a coloured sheet, a dimmer and a
//    vignette, transparent until shown;
//  - "Zuli2/UIPrefabs/UILoadingIcon": the swinging axe over its round
//    background, hidden until a screen shows it;
//  - "Zuli2/UIPrefabs/UIClock": the ticking clock.

namespace Quenthal {

inline constexpr const char* kWovenBackgroundTemplate = "Zuli2/UIPrefabs/UIWovenBackground";
inline constexpr const char* kLoadingIconTemplate = "Zuli2/UIPrefabs/UILoadingIcon";
inline constexpr const char* kClockTemplate = "Zuli2/UIPrefabs/UIClock";

void RegisterBackdropTemplates();

}  // namespace Quenthal
