#include "combat/items/ArmorEffect_Lightning.h"

#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Sprite.h"

// Stand-in until the pieces land.
namespace Quenthal {

void ArmorEffect_Lightning::SetEffect(Engine::Sprite* target, float, float) { sprite = target; }

}  // namespace Quenthal
