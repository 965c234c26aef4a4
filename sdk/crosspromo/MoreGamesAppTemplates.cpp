/*
 * Builds the list entries and the banner strip of the more-games window out of plain objects, with
 * sizes and positions in code. Child places an object on the overlay layer, Picture and Title give
 * it something to draw, and BuildIcon assembles an entry from them for either orientation.
 * Register offers BuildIcon as two templates, while BuildBannerStrip is called directly. Child
 * order and z values both matter: the first is how the stars are addressed, the second decides
 * what covers what.
 */
#include "sdk/crosspromo/MoreGamesAppTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UILayoutElement.h"
#include "sdk/crosspromo/AppBanner.h"
#include "sdk/crosspromo/AppIcon.h"
#include "sdk/crosspromo/VelmoCameraScript.h"

namespace PM {

namespace {

constexpr int kLayer = VelmoCameraScript::Layer;
constexpr float kStarSize = 30;
constexpr float kStarSpacing = 34;

::Engine::GameObject* Child(const char* name, ::Engine::Transform* parent, ::Engine::Vector3 at) {
  ::Engine::GameObject* object = ::Engine::GameObject::Create(name, parent);
  object->SetLayer(kLayer);
  object->GetTransform()->SetLocalPosition(at);
  return object;
}

// SpriteKind is Sprite for ordinary pictures and ClippedSprite for those that are cut to a part.
// The collection holds unit quads, so the scale is the size in units.
template <class SpriteKind>
SpriteKind* Picture(::Engine::GameObject* object, const char* sprite, float width, float height) {
  auto* picture = object->AddComponent<SpriteKind>();
  picture->SetSprite(MoreGamesAppTemplates::Collection(), sprite);
  picture->SetScale({width, height, 1});
  return picture;
}

::Engine::TextMesh* Title(::Engine::GameObject* object, int pixels, float wrapWidth) {
  auto* mesh = object->AddComponent<::Engine::TextMesh>();
  mesh->SetFont(::Engine::FontRegistry::Default());
  mesh->SetFontSize(pixels);
  // Ten at character size 1 makes one font pixel one unit.
  mesh->SetCharacterSize(10);
  mesh->SetAnchor(::Engine::TextAnchor::MiddleCenter);
  mesh->SetAlignment(::Engine::TextAlignment::Center);
  mesh->SetWrapWidth(wrapWidth);
  mesh->SetColor(::Engine::Color::FromBytes(40, 34, 60, 255));
  object->AddComponent<::Engine::MeshRenderer>();
  return mesh;
}

// Nearer is a smaller z: shadow behind the backing, everything else before it.
::Engine::GameObject* BuildIcon(bool landscape) {
  const float width = MoreGamesAppTemplates::IconWidth(landscape);
  const float height = MoreGamesAppTemplates::IconHeight(landscape);
  const float picture = landscape ? 140.0f : 150.0f;
  ::Engine::GameObject* root = Child("App", nullptr, {});
  ::Engine::Transform* frame = Child("Frame", root->GetTransform(), {})->GetTransform();

  // 24 units larger than the backing and 6 lower, so it shows 12 at each side, 6 above and 18
  // below.
  auto* shadow = Picture<::Engine::Sprite>(Child("Shadow", frame, {0, -6, 2}), "shadow", width + 24, height + 24);
  Picture<::Engine::Sprite>(Child("Backing", frame, {0, 0, 1}), "frame", width, height);
  // Leaves 20 units between the picture and the top edge. Landscape: 125 - 20 - 70 = 35; portrait:
  // 130 - 20 - 75 = 35, so the centre is at the same height in both.
  auto* icon = Child("Icon", frame, {0, height / 2 - 20 - picture / 2, 0})->AddComponent<::Engine::RawImage>();
  icon->SetSize({picture, picture});
  // Measured up from the bottom edge: y is -47 in landscape and -52 in portrait. The wrap width
  // leaves 15 units free at each side.
  auto* title = Title(Child("Title", frame, {0, -height / 2 + 78, 0}), landscape ? 24 : 26, width - 30);

  // Both marks share this spot in the top right corner and would overlap if shown together. In
  // landscape it is (116, 91), which leaves a 44-unit mark 12 units from either edge.
  const ::Engine::Vector3 mark{width / 2 - 34, height / 2 - 34, -1};
  Picture<::Engine::Sprite>(Child("HasApp", frame, mark), "hasApp", 44, 44);
  Picture<::Engine::Sprite>(Child("DontHaveApp", frame, mark), "dontHaveApp", 44, 44);

  ::Engine::Transform* stars = Child("Stars", frame, {0, -height / 2 + 34, 0})->GetTransform();
  // The kind is the outer loop so that all empty stars come before all full ones among the
  // children; swapping the loops would interleave them and break access by index.
  for (int full = 0; full < 2; ++full) {
    for (int k = 0; k < AppIcon::StarCount; ++k) {
      // Subtracting 2 centres a row of five: -68, -34, 0, 34, 68. Stars of 30 units leave gaps of
      // 4.
      const float x = (static_cast<float>(k) - 2) * kStarSpacing;
      ::Engine::GameObject* star = Child(full ? "StarFull" : "StarEmpty", stars, {x, 0, full ? -0.5f : 0.0f});
      if (full) Picture<::Engine::ClippedSprite>(star, "starFull", kStarSize, kStarSize);
      else Picture<::Engine::Sprite>(star, "starEmpty", kStarSize, kStarSize);
    }
  }

  // Covers the backing only; the shadow's margin takes no touches.
  auto* area = root->AddComponent<::Engine::UIHitArea>();
  area->SetSize({width, height, 0});
  auto* made = root->AddComponent<AppIcon>();
  made->icon = icon;
  made->shadow = shadow;
  made->appName = title;
  return root;
}

::Engine::GameObject* BuildLandscapeIcon() { return BuildIcon(true); }
::Engine::GameObject* BuildPortraitIcon() { return BuildIcon(false); }

std::string IconPath(const char* suffix) { return std::string(MoreGamesAppTemplates::IconTemplatePath) + suffix; }

}  // namespace

std::shared_ptr<const ::Engine::SpriteCollection> MoreGamesAppTemplates::Collection() {
  // A collection already registered under this name wins, so repeated calls share one.
  if (auto held = ::Engine::SpriteCollection::Get(SpriteCollectionName)) return held;
  std::vector<::Engine::SpriteDefinition> definitions;
  for (const char* name : {"frame", "hasApp", "dontHaveApp", "starEmpty", "starFull", "shadow", "close", "dimmer"})
    definitions.push_back(::Engine::SpriteDefinition::Centered(name, 1, 1));
  auto made = std::make_shared<::Engine::SpriteCollection>(SpriteCollectionName, std::move(definitions));
  ::Engine::SpriteCollection::Register(made);
  return made;
}

AppBanner* MoreGamesAppTemplates::BuildBannerStrip(::Engine::Transform* parent, float width) {
  // Reuses a layout element the parent already has, but resets its minimum height to 0. With no
  // parent this step is skipped and the strip is built all the same.
  if (parent) ::Engine::GetOrAddComponent<::Engine::UILayoutElement>(*parent->GetGameObject())->minHeight = 0;
  ::Engine::GameObject* strip = Child("Banner", parent, {});
  auto* rect = strip->AddComponent<::Engine::UILayout>();
  // Centred on the origin with no height: a width of 600 spans -300 to 300. The hit area below
  // starts equally flat.
  rect->bMin = {-width / 2, 0, 0};
  rect->bMax = {width / 2, 0, 0};
  ::Engine::GameObject* root = Child("BannerImages", strip->GetTransform(), {});
  root->AddComponent<::Engine::UILayout>();
  root->SetActive(false);
  auto* area = strip->AddComponent<::Engine::UIHitArea>();
  area->SetSize({width, 0, 0});
  // Added last, when the layout, the inactive image root and the hit area are in place.
  return strip->AddComponent<AppBanner>();
}

void MoreGamesAppTemplates::Register() {
  ::Engine::Templates::Register(IconPath(LandscapeSuffix), &BuildLandscapeIcon);
  ::Engine::Templates::Register(IconPath(PortraitSuffix), &BuildPortraitIcon);
}

void MoreGamesAppTemplates::Unregister() {
  ::Engine::Templates::Unregister(IconPath(LandscapeSuffix));
  ::Engine::Templates::Unregister(IconPath(PortraitSuffix));
}

}  // namespace PM
