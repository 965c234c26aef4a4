#pragma once
// The templates of a rig's damage display: a floating number
// "Prefabs/DamageIndicatorController" (an outlined label "DamageLabel" in
// the default font, hidden until shown), the blood burst
// "Effects/BoolHitEffect" (a short red particle burst that waits to be
// played) and the hit spark "Effects/GotDamageBlink" (a flip-book of the
// "HitEffects" atlas, seen only while it plays). Main thread.

#include <string>
#include <vector>

namespace Quenthal {

// Registers the three templates and returns their paths.
std::vector<std::string> RegisterDamageNumberTemplates();
void UnregisterDamageNumberTemplates();

}  // namespace Quenthal
