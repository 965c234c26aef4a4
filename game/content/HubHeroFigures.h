#pragma once
// The hub's hero figures: the menu fighter's template "Prefabs/Players/PlayerUI"
// (which the central state makes its hub hero views from), and the three
// stands of the "Main_Scene" builder that carry them. Once the game state is
// set up the stands get their figures and the party is logged: one line per
// hero (class, save id, power, worn items) and one for the team power.

#include <array>

#include "combat/records/MenuHero.h"

namespace Engine {
class GameObject;
}

namespace Quenthal {

// The template (and the layer its figures are drawn on).
void RegisterHubHeroFigures();
// A new figure from the template, not yet initialised; the central state
// makes its hub hero views with it.
MenuHeroView CreateHubHeroFigure();

// The stands, for party slots 1 to 3; stand 0 is the front one.
void SetUpHubHeroStands(const std::array<Engine::GameObject*, 3>& stands);

}  // namespace Quenthal
