/*
 * Hangs a hidden mark under the UI camera and adds the monitor that holds its sprite to the
 * managers object.
 */
#include "game/content/ConnectivityContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/SceneTransitions.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"
#include "screens/hub/InternetReachabilityManager.h"

namespace Quenthal {
namespace {

// In front of every popup (0 down to -275), so the mark shows over them.
constexpr float kIndicatorDepth = -290;
// Measured from both screen edges to the mark's position.
constexpr float kCornerMargin = 50;

}  // namespace

void BuildConnectivityContent(Engine::GameObject& managers) {
  Engine::Transform* camera = UICameraOf(managers, "BuildConnectivityContent");
  // Without a UI camera nothing is built, not even the monitor.
  if (!camera) return;
  Engine::GameObject* mark =
      UIChild("NoInternetIndicator", camera,
              {-kUIHalfWidth + kCornerMargin, kUIHalfHeight - kCornerMargin, kUICameraDistance + kIndicatorDepth});
  Engine::Sprite* sprite = AddUISprite(mark, kScenesAtlas, "noInternetIndicator");
  // Hidden before the monitor exists, so the mark starts unseen.
  mark->SetActive(false);
  auto* monitor = managers.AddComponent<InternetReachabilityManager>();
  monitor->noInternetIndicator = sprite;
}

}  // namespace Quenthal
