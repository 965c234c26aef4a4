#pragma once
// The league screens' Fight button: its face, the outline and the mask
// with its outline that flash as it lands, and its "ID_PVP_FIGHT" label,
// drawn at half of its pictures' size on an "Art" child of the button.
// The flash layers start as drawn; the screens' entrances set their alphas.

namespace Engine {
class SlicedSprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

struct FightButtonArt {
  Engine::SlicedSprite* background;
  Engine::SlicedSprite* outline;
  Engine::SlicedSprite* mask;
  Engine::SlicedSprite* maskOutline;
  Orvandel::Localization::TextMeshOutline* label;
};

FightButtonArt AddFightButtonArt(Engine::Transform* button);

}  // namespace Quenthal
