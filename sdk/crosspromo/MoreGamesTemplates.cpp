/*
 * Builds the more-games window in code and registers one builder per orientation under the path
 * the window manager loads its template from. BuildCanvas sizes a canvas from the current screen,
 * places camera, dimmer, input catcher, banner strip, title, list and close button under one root,
 * and then hands those parts to the window component on that root. Register also fills the
 * platform engine's window hook, and Unregister takes back both templates and hook. The camera and
 * the catcher are left off, so a freshly made canvas neither draws nor takes presses.
 */
#include "sdk/crosspromo/MoreGamesTemplates.h"

#include <algorithm>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UILayoutElement.h"
#include "engine/ui/UIScrollArea.h"
#include "sdk/crosspromo/AppBanner.h"
#include "sdk/crosspromo/MoreGamesAppTemplates.h"
#include "sdk/crosspromo/VelmoCameraScript.h"
#include "sdk/crosspromo/VelmoMoreGamesWindowManager.h"
#include "sdk/manager/PlatformPluginManager.h"

namespace PM {
namespace {

using ::Engine::GameObject;
using ::Engine::Transform;
using ::Engine::Vector3;

constexpr int kLayer = VelmoCameraScript::Layer;
// Far from the overlay camera's views and from the immediate-mode GUI,
// which share the layer.
constexpr Vector3 kCanvasPosition{20000, -20000, 0};
// In front of the canvas camera, nearest first.
constexpr float kButtonZ = 10, kContentZ = 20, kCatcherZ = 40, kDimmerZ = 50;
constexpr float kCloseSize = 96, kCloseMargin = 24;
constexpr int kTitlePixels = 52;
constexpr float kListMargin = 40;
// The canvas's shorter side in units, whatever the screen: the list's
// constants (rows 270 apart, caps of 470 and 933) are made for it.
constexpr float kReferenceSide = 1080;

std::string CanvasPath(const char* suffix) { return std::string(VelmoMoreGamesWindowManager::TemplatePath) + suffix; }

// Sets the layer on the new object itself, because the canvas camera draws this one layer only.
// The position is relative to the parent; with a null parent, as for the root, it is the place in
// the world.
GameObject* Child(const char* name, Transform* parent, Vector3 at) {
  GameObject* object = GameObject::Create(name, parent);
  object->SetLayer(kLayer);
  object->GetTransform()->SetLocalPosition(at);
  return object;
}

::Engine::Sprite* Picture(GameObject* object, const char* sprite, float width, float height) {
  // The sprite's scale carries its size in canvas units, so width and height are given directly
  // and the object's own transform stays unscaled.
  auto* picture = object->AddComponent<::Engine::Sprite>();
  picture->SetSprite(MoreGamesAppTemplates::Collection(), sprite);
  picture->SetScale({width, height, 1});
  return picture;
}

::Engine::UIItem* TapArea(GameObject* object, float width, float height) {
  object->AddComponent<::Engine::UIHitArea>()->SetSize({width, height, 0});
  return object->AddComponent<::Engine::UIItem>();
}

// Places the title's look only; the object stays at the parent's origin here.
void Title(GameObject* object) {
  auto* mesh = object->AddComponent<::Engine::TextMesh>();
  mesh->SetFont(::Engine::FontRegistry::Default());
  mesh->SetFontSize(kTitlePixels);
  // Ten at character size 1 makes one font pixel one unit.
  mesh->SetCharacterSize(10);
  mesh->SetAnchor(::Engine::TextAnchor::MiddleCenter);
  mesh->SetAlignment(::Engine::TextAlignment::Center);
  mesh->SetColor(::Engine::Color::white());
  mesh->SetText("MORE GAMES");
  object->AddComponent<::Engine::MeshRenderer>();
}

GameObject* BuildCanvas(bool landscape) {
  // A size of 0 is raised to 1, as each side is a divisor below.
  const float screenWidth = static_cast<float>(std::max(1, ::Engine::Screen::Width()));
  const float screenHeight = static_cast<float>(std::max(1, ::Engine::Screen::Height()));
  // The shorter side gets 1080 units and the other follows the screen's ratio: 2400 x 1200 pixels
  // in landscape give 2160 x 1080 units, 1200 x 2400 in portrait give 1080 x 2160. The orientation
  // comes from the template chosen, not from comparing the two sides.
  const float width = landscape ? kReferenceSide * screenWidth / screenHeight : kReferenceSide;
  const float height = landscape ? kReferenceSide : kReferenceSide * screenHeight / screenWidth;
  GameObject* root = Child("VelmoMoreGamesCanvas", nullptr, kCanvasPosition);
  auto* rectangle = root->AddComponent<::Engine::UILayout>();
  rectangle->bMin = {-width / 2, -height / 2, 0};
  rectangle->bMax = {width / 2, height / 2, 0};
  Transform* canvas = root->GetTransform();

  auto* camera = Child("Canvas", canvas, {})->AddComponent<::Engine::Camera>();
  camera->SetOrthographic(true);
  // Half the height, since the view reaches that far above and below the centre; this makes one
  // world unit one canvas unit.
  camera->SetOrthographicSize(height / 2);
  camera->SetCullingMask(1 << kLayer);
  camera->SetDepth(MoreGamesTemplates::CanvasDepth);
  camera->SetEnabled(false);

  ::Engine::Sprite* dimmer = Picture(Child("Dimmer", canvas, {0, 0, kDimmerZ}), "dimmer", width, height);
  // The same 0.8 that ParseMoreGamesDimness gives for an empty setting.
  dimmer->SetColor(::Engine::Color{0, 0, 0, 0.8f});
  // Every press on the canvas ends here unless something of the window
  // takes it: the game beneath gets none while the window is open.
  GameObject* catcher = Child("EventSystem", canvas, {0, 0, kCatcherZ});
  TapArea(catcher, width, height);
  // An active catcher would swallow the game's presses, so it has to be switched on together with
  // the camera and off again with it.
  catcher->SetActive(false);

  GameObject* parent = Child("MoreGamesParent", canvas, {0, 0, kContentZ});
  // The strip's origin lies on the canvas's top edge, at y = 540 for a height of 1080.
  GameObject* bannerArea = Child("BannerArea", parent->GetTransform(), {0, height / 2, 0});
  AppBanner* banner = MoreGamesAppTemplates::BuildBannerStrip(bannerArea->GetTransform(), width);
  Title(Child("Title", parent->GetTransform(), {}));

  // Three icons across, the same count as MoreGamesLayout::IconsPerRow; change both together.
  const float listWidth = 3 * MoreGamesAppTemplates::IconWidth(landscape) + kListMargin;
  GameObject* scrollObject = Child("ScrollView", parent->GetTransform(), {});
  auto* layout = scrollObject->AddComponent<::Engine::UILayoutElement>();
  layout->minWidth = listWidth;
  auto* scroll = scrollObject->AddComponent<::Engine::UIScrollArea>();
  // One unit behind the content, so that a press on an icon reaches the icon, while a press
  // between icons still lands on the list and not on the catcher farther back.
  GameObject* background = Child("Background", scrollObject->GetTransform(), {0, 0, 1});
  scroll->backgroundUIItem = TapArea(background, listWidth, 1);
  scroll->contentContainer = Child("Content", scrollObject->GetTransform(), {})->GetTransform();

  // The margin is measured from the button's edge, so half its size is added: on a 1920 x 1080
  // canvas its centre is at (888, 468). It hangs from the canvas and not from MoreGamesParent, so
  // moving or hiding that object leaves the button in place.
  GameObject* close = Child("ExitButton", canvas,
                            {width / 2 - kCloseMargin - kCloseSize / 2, height / 2 - kCloseMargin - kCloseSize / 2,
                             kButtonZ});
  Picture(close, "close", kCloseSize, kCloseSize);
  ::Engine::UIItem* exit = TapArea(close, kCloseSize, kCloseSize);

  // The references are filled in only after the component exists, so code that runs while it is
  // being added must not count on them.
  auto* window = root->AddComponent<VelmoMoreGamesWindowManager>();
  window->VMMoreGamecCanvas = camera;
  window->ScrollView = scroll;
  window->MoreGamesListTransform = scroll->contentContainer;
  window->Dimmer = dimmer;
  window->EventSystem = catcher;
  window->MoreGamesParent = parent;
  window->ScrollViewLayout = layout;
  window->exitButton = exit;
  window->banner = banner;
  exit->OnClick += ::Engine::Delegate<void()>::Bind(window, &VelmoMoreGamesWindowManager::Exit);
  return root;
}

// Registration takes a plain function without arguments, hence one wrapper for each orientation.
GameObject* BuildLandscapeCanvas() { return BuildCanvas(true); }
GameObject* BuildPortraitCanvas() { return BuildCanvas(false); }

}  // namespace

void MoreGamesTemplates::Register() {
  ::Engine::Templates::Register(CanvasPath(LandscapeSuffix), &BuildLandscapeCanvas);
  ::Engine::Templates::Register(CanvasPath(PortraitSuffix), &BuildPortraitCanvas);
  // Filled while the templates are registered: the window, made from them
  // on first use.
  PlatformPluginManager::MoreGamesWindow = []() -> IMoreGamesWindow* { return VelmoMoreGamesWindowManager::Instance(); };
}

void MoreGamesTemplates::Unregister() {
  ::Engine::Templates::Unregister(CanvasPath(LandscapeSuffix));
  ::Engine::Templates::Unregister(CanvasPath(PortraitSuffix));
  // Cleared together with the templates, or a caller of the hook would ask for a window whose
  // templates are gone.
  PlatformPluginManager::MoreGamesWindow = nullptr;
}

}  // namespace PM
