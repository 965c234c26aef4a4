#pragma once
// The fight's countdown: the word FIGHT of five letter pictures with their
// glow copies, the blurred word, the lightning with its frames, the
// full-screen vignette and the spark and glow particles, on the UI layer
// in the screen's middle, in front of the fight's HUD, its controls and the
// arena. Built inactive: the fight's start activates it and shows it.

namespace Engine {
class Transform;
}

namespace Quenthal {

class StartCounterController;

StartCounterController* BuildFightCountdown(Engine::Transform& parent);

}  // namespace Quenthal
