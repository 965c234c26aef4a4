#include "game/content/SplashContent.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "game/content/SceneTransitions.h"
#include "game/content/SessionFailedOverlayContent.h"
#include "game/content/UIParts.h"
#include "screens/hub/SessionFailedIndicatorController.h"
#include "screens/hub/SplashController.h"

namespace Quenthal {
namespace {

bool gNavigates = true;
// A run that names its scene switches the road off; the next test's run starts with it on.
::Engine::RunWide gNavigatesRunWide{gNavigates};

// Behind every popup, transition and overlay, like the other scenes' backdrops.
constexpr float kSplashDepth = 200;
// From black to the picture's own colours.
constexpr float kFadeInSeconds = 0.6f;
// The splash's own failed-start overlay: in front of the popups (0 down to
// -275), behind the transitions (-300).
constexpr float kOverlayDepth = -295;

}  // namespace

void SetSplashNavigates(bool navigates) { gNavigates = navigates; }

void BuildSplash() {
  Engine::GameObject* splash = UIChild("Splash", nullptr, {0, 0, kSplashDepth});
  Engine::Sprite* picture = AddUISprite(splash, kScenesAtlas, "splash", 1600, 900);
  auto* title = AddUILabel(UIChild("Title", splash->GetTransform(), {0, 250, -1}), 72, 900, 100);
  title->SetTextDirectly("QUENTHAL");
  title->SetColor(Engine::Color::FromBytes(255, 243, 212, 255));
  title->SetOutlineColor(Engine::Color::FromBytes(86, 30, 40, 255));
  if (!gNavigates) return;

  auto* controller = splash->AddComponent<SplashController>();
  controller->SceneToLoad = kSplashTarget;
  controller->noInternetIndicator =
      BuildSessionFailedOverlay(UIChild("SplashOverlay", nullptr, {0, 0, kOverlayDepth})->GetTransform());
  // The controller picks its sprite when it starts; until then the picture
  // is black, where the fade begins.
  picture->SetColor(Engine::Color::black());
  Engine::Handle<SplashController> held(controller);
  Engine::Tweens::To([] { return 1.0f; },
                     [held](float value) {
                       if (SplashController* c = held.Get()) c->changeSplashColor(value);
                     },
                     0, kFadeInSeconds)
      .SetTarget(splash);
}

}  // namespace Quenthal
