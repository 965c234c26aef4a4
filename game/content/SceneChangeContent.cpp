#include "game/content/SceneChangeContent.h"

#include "app/scenes/VARNScenesManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/SceneTransitions.h"
#include "game/content/SessionFailedOverlayContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"
#include "screens/hub/DownloadIndicatorController.h"
#include "screens/hub/LoadingIndicatorController.h"
#include "screens/hub/SessionFailedIndicatorController.h"

namespace Quenthal {
namespace {

// In front of the transitions' overlay, so progress shows on a covered screen.
constexpr float kIndicatorsDepth = -310;
constexpr float kCornerMargin = 70;

}  // namespace

void BuildSceneChangeContent(Engine::GameObject& managers) {
  auto* scenes = managers.GetComponent<VARNScenesManager>();
  Engine::Transform* camera = managers.GetTransform()->Find(kUICamera);
  if (!scenes || !camera) {
    ::Orvandel::Log::Error("BuildSceneChangeContent: build the popup managers and the transitions first");
    return;
  }
  Engine::GameObject* root = UIChild("SceneChange", camera, {0, 0, kUICameraDistance + kIndicatorsDepth});
  Engine::Transform* parent = root->GetTransform();

  scenes->LeftAnchor = UIChild("LeftAnchor", parent, {-kUIHalfWidth, 0, 0});
  scenes->RightAnchor = UIChild("RightAnchor", parent, {kUIHalfWidth, 0, 0});
  scenes->TopAnchor = UIChild("TopAnchor", parent, {0, kUIHalfHeight, 0});
  scenes->BottomAnchor = UIChild("BottomAnchor", parent, {0, -kUIHalfHeight, 0});

  // The start-up's waiting note, in the bottom right corner until the first
  // change begins; its text sits a margin in from the corner.
  Engine::GameObject* waiting = UIChild("LoadingContainer", parent, {0, 0, 0});
  auto* note = AddUILabel(UIChild("Waiting", waiting->GetTransform(), {-2 * kCornerMargin, kCornerMargin, 0}), 28,
                          240, 36);
  note->SetText("ID_WAITING");
  scenes->LoadingContainer = waiting;
  scenes->setLoadingIndicatorOnPlace();

  // The ring shown while a change (or a server wait) runs, in the same corner.
  Engine::GameObject* loading =
      UIChild("LoadingIndicator", parent, {kUIHalfWidth - kCornerMargin, -kUIHalfHeight + kCornerMargin, 0});
  auto* loadingController = loading->AddComponent<LoadingIndicatorController>();
  Engine::GameObject* ring = UIChild("Ring", loading->GetTransform(), {0, 0, 0});
  loadingController->indicator = AddUISprite(ring, kScenesAtlas, "loadingIndicator");
  ring->SetActive(false);

  // The download bar, low in the middle of the screen. Its controller stays
  // outside the container it hides.
  Engine::GameObject* download = UIChild("DownloadIndicator", parent, {0, -250, 0});
  auto* downloadController = download->AddComponent<DownloadIndicatorController>();
  Engine::GameObject* container = UIChild("Container", download->GetTransform(), {0, 0, 0});
  downloadController->container = container;
  downloadController->background =
      AddUISprite(UIChild("Background", container->GetTransform(), {0, 0, 0}), kScenesAtlas, "downloadBarBack");
  Engine::GameObject* fill = UIChild("Fill", container->GetTransform(), {0, 0, -0.5f});
  auto* fillSprite = fill->AddComponent<Engine::ClippedSprite>();
  if (auto atlas = Engine::SpriteCollection::Get(kScenesAtlas)) fillSprite->SetSprite(atlas, "downloadBarFill");
  auto* bar = fill->AddComponent<Engine::UIProgressBar>();
  bar->clippedSpriteBar = fillSprite;
  downloadController->progressBar = bar;
  auto* title = AddUILabel(UIChild("Title", container->GetTransform(), {0, 45, -1}), 34, 600, 44);
  title->SetColor(Engine::Color::FromBytes(255, 243, 212, 255));
  title->SetOutlineColor(Engine::Color::FromBytes(86, 30, 40, 255));
  downloadController->titleLabel = title;
  auto* percent = AddUILabel(UIChild("Percent", container->GetTransform(), {0, 0, -1}), 26, 200, 30);
  downloadController->percentLabel = percent->TextMesh();
  container->SetActive(false);
  scenes->downloadIndicatorController = downloadController;

  // The overlay of failed starts, in front of everything the scene manager
  // shows; hidden until a start fails.
  SessionFailedIndicatorController* failedController = BuildSessionFailedOverlay(parent);
  scenes->SessionFailedIndicator = failedController;
}

}  // namespace Quenthal
