#include "game/content/ShopPopupContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/MotionAnchors.h"
#include "game/content/UIParts.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/ShopPopupTweens.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Engine::GameObject;
using Engine::Transform;

// The list's frame fills the screen under the top bar's row; the close
// button sits in that row at the right.
constexpr float kFrameWidth = 1180, kFrameHeight = 600, kFrameY = -36, kFrameBorder = 40;
constexpr float kCloseAnchorX = 540, kTopEdge = 360;
constexpr float kCloseSize = 84;
constexpr float kRefreshWidth = 270, kRefreshHeight = 76;
constexpr float kScrollWidth = 760, kScrollThumbWidth = 200, kScrollHeight = 12;
const Engine::Color kCaptionColor = Engine::Color::FromBytes(255, 243, 212, 255);
const Engine::Color kOutlineColor = Engine::Color::FromBytes(42, 24, 50, 255);

Label* Caption(Transform* parent, const char* name, Engine::Vector3 at, int pixels, float width, float height) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, height);
  label->SetColor(kCaptionColor);
  label->SetOutlineColor(kOutlineColor);
  return label;
}

Engine::UIItem* RefreshButton(ShopPopupController& screen, Transform* frame) {
  GameObject* button = UIChild("ButtonRefreshDailyDeal", frame,
                               {kFrameWidth / 2 - kRefreshWidth / 2 - 40, -kFrameHeight / 2 + 62, -0.5f});
  Transform* t = button->GetTransform();
  AddUISlicedSprite(button, kShopCollection, "shopButtonRefresh", kRefreshWidth, kRefreshHeight, 24);
  AddUISprite(UIChild("Icon", t, {-kRefreshWidth / 2 + 34, 2, -0.1f}), kShopCollection, "shopIconRefresh", 40, 40);
  Label* caption = Caption(t, "Caption", {-8, 14, -0.2f}, 22, 150, 28);
  caption->SetText("ID_REFRESH_DEALS");
  GameObject* price = UIChild("Price", t, {-8, -16, -0.2f});
  AddUISprite(UIChild("Diamond", price->GetTransform(), {-30, 0, 0}), kShopCollection, "shopIconDiamond", 28, 28);
  screen.labelRefreshDailyDealCost = Caption(price->GetTransform(), "Cost", {14, 0, 0}, 24, 70, 28);
  return AddTapArea(button, kRefreshWidth, kRefreshHeight);
}

void BuildShopScreen(GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  // The shop moves its own parts; the panel behind them is not drawn, and
  // its overlay only keeps taps from what lies behind. The popup's entrance
  // moves nothing but still lasts its time, so a shop destroyed while it is
  // presented ends the presentation; its exit stays, so a shop closed by
  // someone else still shrinks away.
  popup->EnterAnimation = EnumEnterAnimation::SlideFromDown;
  popup->SlideUpAndDown_Value = 0;
  popup->OverlayShowAlpha = 0;
  popup->AddDefaultOverlayClick = false;
  Transform* content = popup->Content->GetTransform();
  if (auto* frame = popup->Content->GetComponent<Engine::SlicedSprite>()) frame->SetAlpha(0);
  if (Transform* bar = content->Find("TitleBar")) bar->GetGameObject()->SetActive(false);
  if (auto* title = popup->Title.Get()) title->GetGameObject()->SetActive(false);
  // Beside the popup's content, which its entrance scales.
  Transform* panel = UIChild("Screen", root.GetTransform(), {0, 0, -0.5f})->GetTransform();

  auto* screen = root.AddComponent<ShopPopupController>();
  auto* tweens = root.AddComponent<ShopPopupTweens>();
  screen->popupController = popup;
  screen->tweensController = tweens;
  tweens->shopPopupController = screen;

  // Over another screen: in front of the popup's overlay, behind the parts.
  GameObject* dimmer = UIChild("Dimmer", root.GetTransform(), {0, 0, 1});
  tweens->spriteBackground = AddUISprite(dimmer, kShopCollection, "shopDimmer", 4000, 4000);

  // Each moving part sits in an anchor placed so that its shown local place
  // is where the layout wants it; its hidden place is past the screen's edge.
  Transform* listAnchor = MotionAnchor("AnchorShopItems", panel, {0, kFrameY - tweens->ePosContainerShopItems, -1});
  GameObject* list = UIChild("ContainerShopItems", listAnchor, {0, tweens->ePosContainerShopItems, 0});
  Transform* frame = list->GetTransform();
  tweens->containerShopItems = frame;
  AddUISlicedSprite(UIChild("Frame", frame, {0, 0, 0}), kShopCollection, "shopFrame", kFrameWidth, kFrameHeight,
                    kFrameBorder);
  GameObject* plate = UIChild("TitlePlate", frame, {0, kFrameHeight / 2 - 44, -0.2f});
  AddUISprite(plate, kShopCollection, "shopTitlePlate", 320, 58);
  Caption(plate->GetTransform(), "Title", {0, 2, -0.1f}, 36, 260, 44)->SetText("ID_SHOP");
  // Where the list puts its sections.
  UIChild("ShopItems", frame, {0, 0, -0.3f});
  screen->buttonRefreshDailyDeal = RefreshButton(*screen, frame);

  GameObject* scroll = UIChild("ScrollPosition", frame, {0, -kFrameHeight / 2 + 20, -0.4f});
  tweens->spriteScrollPositionBackground =
      AddUISlicedSprite(UIChild("Background", scroll->GetTransform(), {0, 0, 0}), kShopCollection,
                        "shopScrollBackground", kScrollWidth, kScrollHeight, 6);
  tweens->spriteScrollPositionThumb =
      AddUISlicedSprite(UIChild("Thumb", scroll->GetTransform(), {-(kScrollWidth - kScrollThumbWidth) / 2, 0, -0.1f}),
                        kShopCollection, "shopScrollThumb", kScrollThumbWidth, kScrollHeight, 6);

  Transform* closeAnchor = MotionAnchor("AnchorButtonClose", panel, {kCloseAnchorX, kTopEdge, -2});
  GameObject* close = UIChild("ButtonClose", closeAnchor, {43, tweens->ePosButtonClose, 0});
  AddUISprite(close, kShopCollection, "shopButtonClose", kCloseSize, kCloseSize);
  screen->buttonClose = AddTapArea(close, kCloseSize, kCloseSize);
  tweens->buttonClose = close->GetTransform();

  tweens->PrepareScreen();
}

}  // namespace

PopupFrameSpec ShopScreenFrame() {
  PopupFrameSpec spec;
  spec.width = kFrameWidth;
  spec.height = kFrameHeight;
  spec.titleKey = "ID_SHOP";
  spec.withBody = false;
  return spec;
}

PopupFinish ShopScreenParts() { return [](GameObject& root) { BuildShopScreen(root); }; }

}  // namespace Quenthal
