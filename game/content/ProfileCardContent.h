#pragma once
// The hub's profile card of another player: the panel over a dimmer, hidden
// until a profile opens, which the central state keeps as its card; and its
// parts, which the card's popup form shares.

namespace Engine {
class Transform;
}

namespace Quenthal {

class ProfileDetailsController;

// The card's identity, clan, party and buttons on `panel` (960 x 600), and
// the clan card it opens, under `root`.
void BuildProfileCardParts(ProfileDetailsController& card, Engine::Transform& panel, Engine::Transform& root);
// Builds the card under the hub's root and hands it to the central state.
ProfileDetailsController* BuildProfileCard(Engine::Transform& hubRoot);

}  // namespace Quenthal
