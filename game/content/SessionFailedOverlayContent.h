#pragma once
// The overlay of failed starts: a full-screen dimmer that takes every touch,
// a panel with the no-internet (or maintenance) message, the offline gold
// line and the play-offline button; for a damaged cloud save, its message
// with play-offline and new-game buttons, and the new game's question with
// back and start buttons. Built hidden, in front of whatever else
// its parent holds; the scene manager's copy sits in front of the popups and
// the transitions, and the splash may hold a second one.

namespace Engine {
class Transform;
}

namespace Quenthal {

class SessionFailedIndicatorController;

SessionFailedIndicatorController* BuildSessionFailedOverlay(Engine::Transform* parent);

}  // namespace Quenthal
