#pragma once
// The hub's friendly battle popup "FriendlyBattlePopup" under the hub's
// root, hidden at start: its dimmer, the body on the "Pvp" plate with the
// body text, the other player's name, the invitation's extra line, the PvP
// hero picker and the cancel and confirm buttons. And its request's popup
// form "VARNPopupFriendlyBattle", for a challenge made over another popup.

namespace Engine {
class Transform;
}

namespace Quenthal {

class FriendlyBattlePopupNew;

FriendlyBattlePopupNew* BuildFriendlyBattlePopup(Engine::Transform& hubRoot);
void RegisterFriendlyBattlePopupTemplate();

}  // namespace Quenthal
