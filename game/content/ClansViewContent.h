#pragma once
// The hub's clan side panel "ClansView" at the screen's left edge: the
// screen's dimmer, the sliding container with the panel, its title, the
// chat view and the handle that closes it, and the tap area right of the
// panel that closes it too. The chat view is handed to the run's clan
// manager.

namespace Engine {
class Transform;
}

namespace Quenthal {

class ClansViewManager;

ClansViewManager* BuildClansView(Engine::Transform& hubRoot);

}  // namespace Quenthal
