#pragma once
// The central state's own screen pieces, built on its object in the first
// scene and kept across scene changes with it, all on the UI layer in front
// of the popups and transitions:
//  - the toast: a dark strip and an outlined white label, hidden until shown;
//  - the clan waiting overlay: a full-screen dimmer that takes every tap,
//    the waiting icon (scaled in and out) and the cancel button that shows
//    after a while;
//  - the small loading indicator of purchases, with its cancel button.
// Sets the state's references and wires the cancel buttons.

namespace Engine {
class GameObject;
}

namespace Quenthal {

class SharedManager;

void BuildSharedManagerContent(SharedManager& shared, Engine::GameObject& managers);

}  // namespace Quenthal
