/*
 * Builds the overlay camera and the cross-promotion view in code and registers the two builders
 * under their template paths. BuildView makes three quads through BuildQuad, which takes their
 * pictures from the shared collection, and then hands their colliders to the view component.
 * Camera and quads meet only through kLayer: the camera draws that layer alone, so an object left
 * off it would not show.
 */
#include "sdk/crosspromo/CrossPromoTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "sdk/crosspromo/DisableFogPerCamera.h"
#include "sdk/crosspromo/PMCameraControler.h"
#include "sdk/crosspromo/PMCrossPromoObject.h"
#include "sdk/crosspromo/VelmoCameraScript.h"
#include "sdk/gui/ObserverColliderPMGUI.h"

namespace PM {

namespace {

constexpr int kLayer = VelmoCameraScript::Layer;
constexpr float kCameraDepth = 100;
// Far from the immediate-mode GUI, which draws layer 31 around the origin.
constexpr ::Engine::Vector3 kCameraPosition{-20000, 20000, 0};
constexpr float kDimmerAlpha = 0.7f;

// Made on first use and then found by name in the registry, so every quad shares one collection.
std::shared_ptr<const ::Engine::SpriteCollection> Collection() {
  if (auto held = ::Engine::SpriteCollection::Get(CrossPromoTemplates::SpriteCollectionName)) return held;
  // These names are the ones BuildView passes to BuildQuad, so a rename has to happen in both
  // places.
  auto made = std::make_shared<::Engine::SpriteCollection>(
      CrossPromoTemplates::SpriteCollectionName,
      std::vector<::Engine::SpriteDefinition>{::Engine::SpriteDefinition::Centered("crossPromoCreative", 1, 1),
                                              ::Engine::SpriteDefinition::Centered("crossPromoClose", 1, 1),
                                              ::Engine::SpriteDefinition::Centered("crossPromoDimmer", 1, 1)});
  ::Engine::SpriteCollection::Register(made);
  return made;
}

::Engine::GameObject* BuildCamera() {
  ::Engine::GameObject* object = ::Engine::GameObject::Create(PMCameraControler::CameraName);
  object->SetLayer(kLayer);
  object->GetTransform()->SetLocalPosition(kCameraPosition);
  auto* camera = object->AddComponent<::Engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(static_cast<float>(VelmoCameraScript::TargetSize()));
  // The mask has one bit per layer, hence the shift rather than the layer number itself.
  camera->SetCullingMask(1 << kLayer);
  camera->SetDepth(kCameraDepth);
  object->AddComponent<DisableFogPerCamera>();
  object->AddComponent<VelmoCameraScript>();
  return object;
}

ObserverColliderPMGUI* BuildQuad(::Engine::GameObject& view, const char* name, const char* sprite, float z,
                                 ::Engine::Color color) {
  ::Engine::GameObject* quad = ::Engine::GameObject::Create(name, view.GetTransform());
  quad->SetLayer(kLayer);
  quad->GetTransform()->SetLocalPosition({0, 0, z});
  // A zero scale keeps the quad invisible until something sizes it.
  quad->GetTransform()->SetLocalScale({0, 0, 0});
  auto* picture = quad->AddComponent<::Engine::Sprite>();
  picture->SetSprite(Collection(), sprite);
  picture->SetColor(color);
  // One unit square like the sprite's definition, so the quad's scale sizes the picture and its
  // touch area together.
  quad->AddComponent<::Engine::BoxCollider>(::Engine::Vector2{}, ::Engine::Vector2{1, 1});
  return quad->AddComponent<ObserverColliderPMGUI>();
}

::Engine::GameObject* BuildView() {
  ::Engine::GameObject* object = ::Engine::GameObject::Create("CrossPromo");
  object->SetLayer(kLayer);
  // Nearer is a smaller z: the cross over the creative over the dimmer.
  ObserverColliderPMGUI* getIt = BuildQuad(*object, "GetIt", "crossPromoCreative", 0, ::Engine::Color::white());
  ObserverColliderPMGUI* close = BuildQuad(*object, "Close", "crossPromoClose", -1, ::Engine::Color::white());
  ObserverColliderPMGUI* dimness =
      BuildQuad(*object, "Dimness", "crossPromoDimmer", 1, ::Engine::Color{0, 0, 0, kDimmerAlpha});
  // Added once the quads exist. Its collider fields are assigned after AddComponent returns, so
  // code that runs during the adding cannot rely on them.
  auto* view = object->AddComponent<PMCrossPromoObject>();
  view->getItCollider = getIt;
  view->closeCollider = close;
  view->dimnessCollider = dimness;
  return object;
}

}  // namespace

// Hands over the builder functions without calling them; no camera or view is created here. A path
// added here needs its counterpart in Unregister.
void CrossPromoTemplates::Register() {
  ::Engine::Templates::Register(VelmoCameraScript::TemplatePath, &BuildCamera);
  ::Engine::Templates::Register(PMCrossPromoObject::TemplatePath, &BuildView);
}

void CrossPromoTemplates::Unregister() {
  ::Engine::Templates::Unregister(VelmoCameraScript::TemplatePath);
  ::Engine::Templates::Unregister(PMCrossPromoObject::TemplatePath);
}

}  // namespace PM
