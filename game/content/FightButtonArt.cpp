/*
 * Stacks the button's layers as sibling children of one scaled node and returns pointers to them,
 * so callers need not look them up by name.
 */
#include "game/content/FightButtonArt.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "game/content/UIParts.h"

namespace Quenthal {

FightButtonArt AddFightButtonArt(Engine::Transform* button) {
  constexpr const char* kL = "League";
  Engine::GameObject* art = UIChild("Art", button, {0, 0, 0});
  // The sizes below halve on the button: the 560 x 150 face covers 280 x 75 units.
  art->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
  Engine::Transform* a = art->GetTransform();
  FightButtonArt parts{};
  parts.background = AddUISlicedSprite(UIChild("Background", a, {0, 0, 0}), kL, "leagueButtonFight", 560, 150, 24);
  parts.outline = AddUISlicedSprite(UIChild("Outline", a, {0, 0, -0.1f}), kL, "leagueButtonFightOutline", 586, 172, 24);
  parts.mask = AddUISlicedSprite(UIChild("Mask", a, {0, 0, -0.3f}), kL, "leagueButtonFightMask", 560, 150, 24);
  parts.maskOutline =
      AddUISlicedSprite(UIChild("MaskOutline", a, {0, 0, -0.2f}), kL, "leagueButtonFightMaskOutline", 586, 172, 24);
  // Smaller z lies nearer, so the label sits before the mask's outline (-0.2) but behind the mask
  // (-0.3), which covers it while opaque.
  parts.label = LabelAt("Label", a, {0, 4, -0.25f}, 72, 480, 100);
  parts.label->SetText("ID_PVP_FIGHT");
  return parts;
}

}  // namespace Quenthal
