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
// Tall enough that a band shown at 275 still reaches past the screen's edge
// (360), and wide enough for the widest screens.
constexpr float kBandHeight = 180;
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
  const auto band = [&](const char* name, float y) {
    Engine::GameObject* object = UIChild(name, container->GetTransform(), {0, y, 0});
    AddUISlicedSprite(object, kFightCollection, "cinematicBand", kBandWidth, kBandHeight);
    return object;
  };
  bars->top = band("Top", CinematicViewController::HiddenY);
  bars->bottom = band("Bottom", -CinematicViewController::HiddenY);
  container->SetActive(false);
}

}  // namespace Quenthal
