#pragma once
// The menus' top bar as the hub builds it: the currency strip with its five
// counters (rubies and the shared event currency hidden until asked for), the
// settings button, the social buttons down the left edge with their badges,
// and the fly-in of currency gains under it, aimed at the counters. Every
// container starts at its hidden placement: the bar's animation brings it in.
//
// Layout, in the UI's units (a 1280 x 720 screen, y up, the top edge at 360):
// the bar's elements hang at y 262, so the strips' shown local y (currencies
// 58, additional buttons -39) put the counters' row just under the top edge
// and their hidden ones (240, 143) put it above the screen; the settings
// button rides in the additional-buttons strip, in the counters' row.

namespace Engine {
class Transform;
}

namespace Quenthal {

class MenuManager;

// Under the hub's root; returns the bar's facade (its TopHUD set).
MenuManager* BuildTopHud(Engine::Transform& hubRoot);

}  // namespace Quenthal
