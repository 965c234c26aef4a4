#include "game/content/SceneChangeContent.h"

#include "app/scenes/VARNScenesManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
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

using Orvandel::Localization::TextMeshOutline;

// In front of the transitions' overlay, so progress shows on a covered screen.
constexpr float kIndicatorsDepth = -310;
constexpr float kCornerMargin = 70;
// The tip sits low in the middle; the download bar lies in the bottom band,
// its label over it, and the tip moves up out of its way while it shows.
constexpr float kTipY = -190;
constexpr float kDownloadBarY = -kUIHalfHeight + 26;

// The overlay's labels start clear: the overlay fades them in.
TextMeshOutline* OverlayLabel(const char* name, Engine::Transform* parent, Engine::Vector3 at, int pixels,
                              float width, float height, Engine::TextAnchor anchor = Engine::TextAnchor::MiddleCenter,
                              bool wrap = false) {
  TextMeshOutline* label = AddUILabel(UIChild(name, parent, at), pixels, width, height, wrap);
  label->TextMesh()->SetAnchor(anchor);
  if (anchor == Engine::TextAnchor::LowerLeft) label->TextMesh()->SetAlignment(Engine::TextAlignment::Left);
  if (anchor == Engine::TextAnchor::LowerRight) label->TextMesh()->SetAlignment(Engine::TextAlignment::Right);
  label->SetColor(Engine::Color::white().WithAlpha(0));
  return label;
}

// The loading overlay, hidden until the first change: the loading text in
// the bottom right corner, the player id and the build label small in the
// bottom left one (all within the loading background's lower band), and the
// tip (title over text on a dark panel) low in the middle.
void BuildLoadingOverlay(Engine::Transform* parent) {
  Engine::GameObject* overlay = UIChild("LoadingIndicator", parent, {0, kTipY, 0});
  auto* controller = overlay->AddComponent<LoadingIndicatorController>();
  Engine::Transform* at = overlay->GetTransform();
  const float bottom = -kUIHalfHeight - kTipY;

  controller->labelLoading = OverlayLabel("Loading", at, {kUIHalfWidth - 40, bottom + 12, 0}, 28, 360, 36,
                                          Engine::TextAnchor::LowerRight);
  controller->labelLoading->SetText("ID_LOADING");
  controller->labelPlayerId =
      OverlayLabel("PlayerId", at, {-kUIHalfWidth + 24, bottom + 28, 0}, 16, 420, 20, Engine::TextAnchor::LowerLeft);
  controller->labelGameVersion =
      OverlayLabel("GameVersion", at, {-kUIHalfWidth + 24, bottom + 8, 0}, 16, 420, 20, Engine::TextAnchor::LowerLeft);

  Engine::GameObject* tip = UIChild("Tip", at, controller->initTipPosition);
  AddUISlicedSprite(UIChild("Panel", tip->GetTransform(), {0, 0, 1}), kScenesAtlas, "loadingTipPanel", 760, 120, 24);
  controller->labelTipTitle = OverlayLabel("Title", tip->GetTransform(), {0, 34, 0}, 26, 700, 32);
  controller->labelTipTitle->SetText("ID_TIP_TITLE");
  controller->labelTipBody = OverlayLabel("Body", tip->GetTransform(), {0, -14, 0}, 22, 700, 60,
                                          Engine::TextAnchor::MiddleCenter, true);
  controller->containerTip = tip->GetTransform();
  // Hidden until a change shows it; the tip stays hidden until one is set.
  tip->SetActive(false);
  overlay->SetActive(false);
}

// The download bar: "Downloading... n%" over a framed bar whose fill grows
// from the left. The controller stays outside the bar's object it hides.
DownloadIndicatorController* BuildDownloadBar(Engine::Transform* parent) {
  Engine::GameObject* download = UIChild("DownloadIndicator", parent, {0, kDownloadBarY, 0});
  auto* controller = download->AddComponent<DownloadIndicatorController>();
  Engine::GameObject* bar = UIChild("ProgressBar", download->GetTransform(), {0, 0, 0});
  controller->ProgressBarObject = bar;

  Engine::SlicedSprite* back =
      AddUISlicedSprite(UIChild("Background", bar->GetTransform(), {0, 0, 0}), kScenesAtlas, "downloadBarBack", 600,
                        40, 18);
  back->SetAlpha(0);
  controller->progressBGSprite = back;
  Engine::GameObject* fillObject = UIChild("Fill", bar->GetTransform(), {-292, 0, -0.5f});
  Engine::SlicedSprite* fill = AddUISlicedSprite(fillObject, kScenesAtlas, "downloadBarFill", 584, 24, 12);
  fill->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  fill->SetAlpha(0);
  controller->progressFillSprite = fill;
  auto* progress = fillObject->AddComponent<Engine::UIProgressBar>();
  progress->slicedSpriteBar = fill;
  progress->slicedFullWidth = 584;
  controller->progressBar = progress;

  TextMeshOutline* label = AddUILabel(UIChild("Label", bar->GetTransform(), {0, 48, -1}), 28, 600, 36);
  label->SetColor(Engine::Color::FromBytes(255, 243, 212, 0));
  controller->labelDownload = label;
  bar->SetActive(false);
  return controller;
}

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

  BuildLoadingOverlay(parent);
  scenes->downloadIndicatorController = BuildDownloadBar(parent);

  // The overlay of failed starts, in front of everything the scene manager
  // shows; hidden until a start fails.
  SessionFailedIndicatorController* failedController = BuildSessionFailedOverlay(parent);
  scenes->SessionFailedIndicator = failedController;
}

}  // namespace Quenthal
