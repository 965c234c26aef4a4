#include "game/content/CinematicViewContent.h"

#include "combat/presentation/CinematicViewController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"

namespace Quenthal {

namespace {
// Each band's picture hangs outward from its slid point, with its inner edge
// at the screen's edge while the band rests at its hidden height: the slide
// brings exactly its 30 units into sight and takes them all out again: a thin
// film frame that leaves the screen under it in view.
constexpr float kBandInnerEdge = kUIHalfHeight - CinematicViewController::HiddenY;
// Reaches well past the screen's edge, and wide enough for the widest screens.
constexpr float kBandHeight = 90;
constexpr float kBandWidth = 3 * kUIHalfWidth;
// Behind every popup (0 down to -275) and in front of the fight.
constexpr float kBarsDepth = 20;
}  // namespace

void BuildCinematicViewContent(Engine::GameObject& managers) {
  Engine::Transform* camera = UICameraOf(managers, "BuildCinematicViewContent");
  if (!camera) return;
  Engine::GameObject* container = UIChild("CinematicView", camera, {0, 0, kUICameraDistance + kBarsDepth});
  auto* bars = container->AddComponent<CinematicViewController>();
  bars->container = container;
  bars->size = kBandHeight;
  // `outward` is +1 for the top band, -1 for the bottom one.
  const auto band = [&](const char* name, float outward) {
    Engine::GameObject* object =
        UIChild(name, container->GetTransform(), {0, outward * CinematicViewController::HiddenY, 0});
    Engine::GameObject* picture =
        UIChild("Band", object->GetTransform(), {0, outward * (kBandInnerEdge + kBandHeight / 2), 0});
    AddUISlicedSprite(picture, kFightCollection, "cinematicBand", kBandWidth, kBandHeight);
    return object;
  };
  bars->top = band("Top", 1);
  bars->bottom = band("Bottom", -1);
  container->SetActive(false);
}

}  // namespace Quenthal
