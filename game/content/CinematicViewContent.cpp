#include "game/content/CinematicViewContent.h"

#include "combat/presentation/CinematicViewController.h"
#include "core/logging/Log.h"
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
  Engine::Transform* camera = managers.GetTransform()->Find(kUICamera);
  if (!camera) {
    ::Orvandel::Log::Error("BuildCinematicViewContent: build the popup managers first");
    return;
  }
  Engine::GameObject* container = UIChild("CinematicView", camera, {0, 0, kUICameraDistance + kBarsDepth});
  auto* bars = container->AddComponent<CinematicViewController>();
  bars->container = container;
  bars->size = kBandHeight;
  bars->hiddenY = CinematicViewController::HiddenY;
  Engine::GameObject* top = UIChild("Top", container->GetTransform(), {0, CinematicViewController::HiddenY, 0});
  AddUISlicedSprite(top, kFightCollection, "cinematicBand", kBandWidth, kBandHeight);
  Engine::GameObject* bottom =
      UIChild("Bottom", container->GetTransform(), {0, -CinematicViewController::HiddenY, 0});
  AddUISlicedSprite(bottom, kFightCollection, "cinematicBand", kBandWidth, kBandHeight);
  bars->top = top;
  bars->bottom = bottom;
  container->SetActive(false);
}

}  // namespace Quenthal
