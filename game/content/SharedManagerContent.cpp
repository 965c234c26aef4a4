/*
 * Builds the toast, the clan waiting overlay and the small loading indicator under the central
 * state's object and stores them in its fields. The pieces start hidden, and inner parts that show
 * separately have their own switch. Once the references are in place, the state and the plugin
 * binding are switched off and on again so that they pick up the new cancel buttons.
 */
#include "game/content/SharedManagerContent.h"

#include "config/binding/PluginManagerBinding.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/SceneTransitions.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// World depths in front of the popups (0 to -275) and the scene change's
// overlay and indicators (down to -310); the toast in front of all.
constexpr float kOverlayDepth = -320;
// Smaller z is nearer. Parts shift their children by 2 at most, so layers 5 apart keep their
// order: the clan dimmer ends at -320 + 2 = -318, still in front of -310, and the toast's strip at
// -330 + 1 = -329, in front of the indicator's button at -326.
constexpr float kIndicatorDepth = -325;
constexpr float kToastDepth = -330;
constexpr float kToastY = -180;
// Larger than any screen, so the dimmer covers every shape.
constexpr float kDimmerSize = 4000;

void BuildToast(SharedManager& shared, Engine::Transform* root) {
  Engine::GameObject* toast = UIChild("Message", root, {0, kToastY, kToastDepth});
  Engine::GameObject* strip = UIChild("MessageBackground", toast->GetTransform(), {0, 0, 1});
  Engine::Sprite* background = AddUISprite(strip, kUICollection, "popupOverlay", 900, 70);
  background->SetColor(Engine::Color::black().WithAlpha(0));
  auto* label = AddUILabel(UIChild("MessageLabel", toast->GetTransform(), {0, 0, 0}), 34, 860, 56);
  label->SetColor(Engine::Color::white());
  // The strip and the label are switched off one by one while their parent stays on, so showing a
  // toast means switching on both and raising the strip's alpha from 0.
  strip->SetActive(false);
  label->GetGameObject()->SetActive(false);
  shared.MessageBackground = background;
  shared.MessageLabel = label;
}

void BuildClanLoading(SharedManager& shared, Engine::Transform* root) {
  Engine::GameObject* container = UIChild("LoadingContainer", root, {0, 0, kOverlayDepth});
  Engine::Transform* c = container->GetTransform();

  Engine::GameObject* dimmerObject = UIChild("LoadingDimmer", c, {0, 0, 2});
  Engine::Sprite* dimmer = AddUISprite(dimmerObject, kUICollection, "popupOverlay", kDimmerSize, kDimmerSize);
  dimmer->SetColor(Engine::Color::black().WithAlpha(0));
  // While the overlay is up nothing behind it takes a tap.
  AddTapArea(dimmerObject, kDimmerSize, kDimmerSize);

  Engine::GameObject* icon = UIChild("LoadingIcon", c, {0, 20, 0});
  AddUISprite(UIChild("Background", icon->GetTransform(), {0, 0, 0.2f}), kUICollection, "loadingIconBackground");
  AddUISprite(UIChild("Axe", icon->GetTransform(), {0, 0, 0}), kUICollection, "loadingAxe", 90, 90);

  Engine::GameObject* button = UIChild("LoadingCloseButton", c, {0, -150, -1});
  AddUISprite(button, kUICollection, "buttonBlue", 220, 80);
  auto* cancel = AddTapArea(button, 220, 80);
  AddUILabel(UIChild("Label", button->GetTransform(), {0, 0, -0.5f}), 30, 190, 60)->SetText("ID_CANCEL");
  button->SetActive(false);

  // Hidden on its own as well as with the container: switching on the container alone shows the
  // icon without dimming or blocking taps.
  dimmerObject->SetActive(false);
  container->SetActive(false);
  shared.LoadingContainer = container;
  shared.LoadingDimmer = dimmer;
  shared.LoadingObjects = {icon};
  shared.LoadingCloseButton = button;
  shared.buttonClanLoadingCancel = cancel;
}

Engine::UIItem* BuildLoadingIndicator(SharedManager& shared, Engine::Transform* root) {
  Engine::GameObject* indicator = UIChild("LoadingIndicator", root, {0, 0, kIndicatorDepth});
  AddUISprite(UIChild("Ring", indicator->GetTransform(), {0, 0, 0}), kScenesAtlas, "loadingIndicator");
  Engine::GameObject* button = UIChild("LoadingIndicator_CancelButton", indicator->GetTransform(), {0, -100, -1});
  AddUISprite(button, kUICollection, "buttonClose", 64, 64);
  auto* cancel = AddTapArea(button, 64, 64);
  button->SetActive(false);
  indicator->SetActive(false);
  shared.LoadingIndicator = indicator;
  shared.LoadingIndicator_CancelButton = button;
  return cancel;
}

}  // namespace

void BuildSharedManagerContent(SharedManager& shared, Engine::GameObject& managers) {
  Engine::Transform* root = shared.GetTransform();
  // The label doubles as the mark of a finished build, so BuildToast has to set it.
  if (shared.MessageLabel) return;  // built already
  BuildToast(shared, root);
  BuildClanLoading(shared, root);
  Engine::UIItem* indicatorCancel = BuildLoadingIndicator(shared, root);
  // Buttons are heard from each one's next enable on.
  shared.SetEnabled(false);
  shared.SetEnabled(true);
  if (auto* binding = managers.GetComponent<PluginManagerBinding>()) {
    binding->SetEnabled(false);
    // Replaced while the binding is off, so the old reference is still in place when it is
    // disabled and the new one when it is enabled.
    binding->buttonCancellAllRequests = indicatorCancel;
    binding->SetEnabled(true);
  }
}

}  // namespace Quenthal
