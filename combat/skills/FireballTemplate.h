#pragma once
// The built-in fireball, "Prefabs/Skills/Fireball": a trigger box of 50 x 50
// (wide enough that one frame's flight never steps over a body box) with the
// fireball's weapon and controller, and the children "FireballFly" (the
// looping flight clip), "FireballExplosion" (a six-frame clip at 20 fps,
// hidden, whose events at frame 2 end the damage and at frame 5 the
// fireball) and "FireballsParticles" (the trail, hidden). The pictures come
// from the "UI" collection. Main thread.

namespace Quenthal::FireballTemplate {

void Register();
// Registers it unless it already is (the first staff set up does it, so a
// mage can fight before the game's content is set up).
void EnsureRegistered();
void Unregister();

}  // namespace Quenthal::FireballTemplate
