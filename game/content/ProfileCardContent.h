#pragma once
// The hub's profile card of another player: the panel over a dimmer, hidden
// until a profile opens, which the central state keeps as its card.

namespace Engine {
class Transform;
}

namespace Quenthal {

class ProfileDetailsController;

// Builds the card under the hub's root and hands it to the central state.
ProfileDetailsController* BuildProfileCard(Engine::Transform& hubRoot);

}  // namespace Quenthal
