/*
 * Builds the woven backdrop, the loading icon and the clock from code and registers each builder
 * as a template. Every builder creates a root on the UI layer, hangs the pictures under it and
 * stores them in the fields of the component that animates them. Depth sets what covers what: the
 * larger z lies farther back. AddWovenScreenBackdrop instantiates the woven template under a
 * screen and quiets the popup's own frame, so RegisterBackdropTemplates has to run before it.
 */
#include "game/content/BackdropPrefabs.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/indicators/UIClockTweens.h"
#include "app/widgets/indicators/UILoadingIconTweens.h"
#include "app/widgets/woven/UIWovenBackgroundController.h"
#include "app/widgets/woven/UIWovenRow.h"
#include "app/widgets/woven/UIWovenTile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"

namespace Quenthal {
namespace {

constexpr int kRows = 6;
constexpr int kTilesPerRow = 10;
// Distance between tile centres, both across and down.
constexpr float kTileStep = 132;
// A little beyond the 1280 x 720 screen, so no edge shows while it breathes.
constexpr float kSheetWidth = 1400;
constexpr float kSheetHeight = 800;

// From back to front the sheets lie at depth 4 (dimmer), 3 (background), 2 (tiles) and 1
// (vignette), so the vignette darkens the tiles as well. The dimmer and the background share one
// picture and differ by colour.
Engine::GameObject* BuildWovenBackground() {
  Engine::GameObject* root = Engine::GameObject::Create("UIWovenBackground");
  root->SetLayer(kUILayer);
  auto* woven = root->AddComponent<UIWovenBackgroundController>();
  Engine::Transform* r = root->GetTransform();
  woven->spriteDimmer =
      AddUISlicedSprite(UIChild("Dimmer", r, {0, 0, 4}), kUICollection, "wovenSheet", kSheetWidth, kSheetHeight);
  woven->spriteBackground =
      AddUISlicedSprite(UIChild("Background", r, {0, 0, 3}), kUICollection, "wovenSheet", kSheetWidth, kSheetHeight);
  Engine::GameObject* grid = UIChild("Rows", r, {0, 0, 2});
  // Half the span between the first and last centres, which centres the grid on the root: 132 * 9
  // / 2 = 594, so an unshifted row runs from -594 to 594. Down the sheet, 132 * 5 / 2 = 330 gives
  // rows from 330 to -330.
  const float left = -kTileStep * (kTilesPerRow - 1) * 0.5f;
  const float top = kTileStep * (kRows - 1) * 0.5f;
  for (int row = 0; row < kRows; ++row) {
    Engine::GameObject* rowObject =
        UIChild(("Row" + std::to_string(row)).c_str(), grid->GetTransform(), {0, top - kTileStep * row, 0});
    auto* wovenRow = rowObject->AddComponent<UIWovenRow>();
    // Every other row shifted by half a tile, as in a weave.
    const float shift = row % 2 == 0 ? 0.0f : kTileStep * 0.5f;
    // An odd row moves right by 66, so its centres run from -528 to 660.
    for (int tile = 0; tile < kTilesPerRow; ++tile) {
      Engine::GameObject* tileObject =
          UIChild(("Tile" + std::to_string(tile)).c_str(), rowObject->GetTransform(), {left + shift + kTileStep * tile, 0, 0});
      AddUISprite(tileObject, kUICollection, "wovenTile");
      // Tiles are stored left to right and rows top to bottom, so an index in either list also
      // tells the place on the sheet.
      wovenRow->tiles.emplace_back(tileObject->AddComponent<UIWovenTile>());
    }
    woven->rows.emplace_back(wovenRow);
  }
  woven->spriteVignette =
      AddUISlicedSprite(UIChild("Vignette", r, {0, 0, 1}), kUICollection, "wovenVignette", kSheetWidth, kSheetHeight);
  woven->colorDimmerStart = Engine::Color::black();
  // The background gets two colours, a purple start and a blue end, while the dimmer and the
  // vignette are given only a start.
  woven->colorBgStart = Engine::Color::FromBytes(58, 30, 92, 255);
  woven->colorBgEnd = Engine::Color::FromBytes(28, 46, 110, 255);
  woven->colorVignetteStart = Engine::Color::FromBytes(24, 8, 36, 255);
  // Transparent until a screen shows it.
  woven->BackgroundHide();
  return root;
}

// The root is returned inactive, so whoever instantiates the icon has to activate it to show it.
Engine::GameObject* BuildLoadingIcon() {
  Engine::GameObject* root = Engine::GameObject::Create("UILoadingIcon");
  root->SetLayer(kUILayer);
  auto* loading = root->AddComponent<UILoadingIconTweens>();
  Engine::Transform* r = root->GetTransform();
  loading->bg = AddUISprite(UIChild("Background", r, {0, 0, 0.2f}), kUICollection, "loadingIconBackground");
  // The trail is a ClippedSprite, so it is put together here by hand. If the collection cannot be
  // had, it stays without a picture but is still handed to the component.
  auto* trail = UIChild("Trail", r, {0, 0, 0.1f})->AddComponent<Engine::ClippedSprite>();
  if (auto atlas = Engine::SpriteCollection::Get(kUICollection)) trail->SetSprite(atlas, "loadingAxeTrail");
  loading->spriteAxeTrail = trail;
  Engine::GameObject* axe = UIChild("Axe", r, {0, 0, 0});
  // The handle's foot on the pivot, so the blade swings round the centre.
  Engine::Sprite* blade = AddUISprite(UIChild("Blade", axe->GetTransform(), {0, 40, 0}), kUICollection, "loadingAxe", 90, 90);
  // The field takes the empty parent, not the blade: turning the parent carries the blade round at
  // 40 units from the centre.
  loading->spriteAxe = axe->GetTransform();
  // Only the blade and the trail are listed; the background is reached through its own field.
  loading->assets = {Engine::Handle<Engine::Sprite>(blade), Engine::Handle<Engine::Sprite>(trail)};
  root->SetActive(false);
  return root;
}

// Unlike the loading icon, the clock is returned active. The pointer hangs under the hand's
// transform, so turning the hand turns the picture.
Engine::GameObject* BuildClock() {
  Engine::GameObject* root = Engine::GameObject::Create("UIClock");
  root->SetLayer(kUILayer);
  Engine::GameObject* face = UIChild("Face", root->GetTransform(), {0, 0, 0.1f});
  AddUISprite(face, kUICollection, "clockFace");
  Engine::GameObject* hand = UIChild("Hand", root->GetTransform(), {0, 0, 0});
  AddUISprite(UIChild("Pointer", hand->GetTransform(), {0, 0, 0}), kUICollection, "clockHand");
  // Fields first: the clock starts when enabled.
  root->SetActive(false);
  auto* clock = root->AddComponent<UIClockTweens>();
  // Both transforms must be set while the root is still inactive, since SetActive(true) below
  // enables the component.
  clock->spriteClock = face->GetTransform();
  clock->spriteHand = hand->GetTransform();
  root->SetActive(true);
  return root;
}

}  // namespace

void RegisterBackdropTemplates() {
  Engine::Templates::Register(kWovenBackgroundTemplate, BuildWovenBackground);
  Engine::Templates::Register(kLoadingIconTemplate, BuildLoadingIcon);
  Engine::Templates::Register(kClockTemplate, BuildClock);
}

// The popup may be null or have no Content; the backdrop is then still added and returned. A null
// result means that nothing on the popup was changed.
UIWovenBackgroundController* AddWovenScreenBackdrop(PopupController* popup, Engine::Transform* root) {
  // The backdrop first: without it the screen keeps its own frame, title and
  // dimmer rather than showing the world through an empty panel.
  Engine::GameObject* woven = Engine::Templates::Instantiate(kWovenBackgroundTemplate, root);
  if (!woven) return nullptr;
  woven->SetLayer(kUILayer);
  // Added to the sheets' own depths, this puts them from 2 (vignette) to 5 (dimmer), behind
  // whatever stands at the root's depth 0.
  woven->GetTransform()->SetLocalPosition({0, 0, 1});
  if (popup && popup->Content) {
    Engine::Transform* panel = popup->Content->GetTransform();
    // The frame is made transparent rather than switched off, because it sits on Content itself
    // and deactivating that object would hide the whole panel.
    if (auto* frame = popup->Content->GetComponent<Engine::SlicedSprite>()) frame->SetColor(Engine::Color::clear());
    // A panel lacking either part is fine: only those found are hidden.
    for (const char* part : {"TitleBar", "Title"})
      if (Engine::Transform* t = panel->Find(part)) t->GetGameObject()->SetActive(false);
  }
  // Set even when the popup has no Content, as the backdrop brings its own dimmer.
  if (popup) popup->OverlayShowAlpha = 0;
  return woven->GetComponent<UIWovenBackgroundController>();
}

}  // namespace Quenthal
