#pragma once
// The connectivity monitor on the managers object, with its blinking
// no-internet mark in the top left corner under the UI camera, in front of
// the popups and hidden at start. Built after the popup managers.

namespace Engine {
class GameObject;
}

namespace Quenthal {

void BuildConnectivityContent(Engine::GameObject& managers);

}  // namespace Quenthal
