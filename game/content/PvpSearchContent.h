#pragma once
// The real-time PvP session on the managers object, with its search
// overlay "PvpSearch/Overlay" under the UI camera (hidden at start): the dimming
// background, the world map of the "Pvp" atlas with its ping spots and
// ping effects, the title and the cancel button "ButtonCancel". Built after
// the popup managers; building again adds nothing.

namespace Engine {
class GameObject;
}

namespace Quenthal {

void BuildPvpSearchContent(Engine::GameObject& managers);

}  // namespace Quenthal
