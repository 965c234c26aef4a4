/*
 * Builds the contents of the popup that offers free diamonds for watching a video. Registration
 * pairs a titled panel with a finishing step, which adds the controller to the panel's root,
 * builds the pieces on the panel and stores the ones to be driven later in the controller's
 * fields. Pieces for states that do not hold yet, such as the ad-unavailable button, start
 * switched off, so a change of state is a matter of toggling and filling what already exists.
 */
#include "game/content/ShopIncentivePopupContent.h"

#include "app/popups/PopupController.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/shop/ShopIncentivePopupController.h"

namespace Quenthal {
namespace {

using Label = ShopIncentivePopupController::Label;

constexpr const char* kChests = "Chests";
constexpr const char* kIcons = "FreeRewards";
constexpr float kWidth = 700, kHeight = 460;
constexpr float kButtonWidth = 260, kButtonHeight = 74;

// The picture and the tap area are both 220 by 60 and are sized by separate calls, so a change of
// size belongs in both. The tap area is returned because that is what the controller holds as its
// button.
Engine::UIItem* LinkButton(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* key) {
  Engine::GameObject* button = UIChild(name, parent, at);
  AddUISlicedSprite(button, kChests, "buttonSlicedBigGreen", 220, 60, 14);
  AddUILabel(UIChild("Label", button->GetTransform(), {0, 2, -0.1f}), 22, 200, 40)->SetText(key);
  return AddTapArea(button, 220, 60);
}

void FinishShopIncentive(Engine::GameObject& root) {
  auto* c = root.AddComponent<ShopIncentivePopupController>();
  auto* popup = root.GetComponent<PopupController>();
  // The panel must already have put a PopupController with its Content on the root. If either is
  // absent nothing is built, and the controller added above keeps its fields unset.
  if (!popup || !popup->Content) return;
  Engine::Transform* panel = popup->Content->GetTransform();

  LabelAt("Body", panel, {0, 120, -0.2f}, 26, kWidth - 120, 40)->SetText("ID_SHOP_INCENTIVE_BODY");
  Engine::GameObject* offer = UIChild("Offer", panel, {0, 45, -0.2f});
  c->spriteFreeDiamondsIcon = AddUISprite(UIChild("DiamondsIcon", offer->GetTransform(), {-45, 0, -0.1f}), kIcons,
                                          "iconCurrencyDiamond", 84, 84);
  c->labelFreeDiamondQuantity = LabelAt("Quantity", offer->GetTransform(), {40, 0, -0.1f}, 44, 140, 60);
  Engine::GameObject* sparkles = UIChild("ParticlesFreeDiamonds", offer->GetTransform(), {-45, 0, -0.2f});
  sparkles->SetActive(false);
  c->particlesFreeDiamonds = sparkles;
  // Counted from the offer, the mask at z -0.3 lies in front of the icon and the quantity at -0.1
  // and the sparkles at -0.2, so switching it on dims them all together.
  Engine::GameObject* mask = UIChild("AdUnavailableMask", offer->GetTransform(), {0, 0, -0.3f});
  AddUISprite(mask, kChests, "chestButtonDimmer", 260, 96)->SetAlpha(0.6f);
  mask->SetActive(false);
  c->containerFreeDiamondsAdUnavailableMask = mask;

  Engine::GameObject* watch = UIChild("ButtonWatchAd", panel, {0, -55, -0.3f});
  c->spriteButtonAdBackground = AddUISlicedSprite(watch, kChests, "buttonSlicedBigYellow", kButtonWidth, kButtonHeight, 14);
  Engine::Sprite* icon = AddUISprite(UIChild("Icon", watch->GetTransform(), {-70, 0, -0.1f}), kChests, "iconVideoAd");
  icon->GetGameObject()->AddComponent<SpriteGrayscale>();
  c->spriteIconButtonAd = icon;
  c->labelButtonAdWatch = LabelAt("Label", watch->GetTransform(), {25, 2, -0.1f}, 28, 150, 44);
  c->labelButtonAdWatch->SetText("ID_BOOST_WATCH_AD");
  c->buttonWatchAd = AddTapArea(watch, kButtonWidth, kButtonHeight);
  // The x counts from the button's middle: 260 / 2 + 50 = 180, which is 50 past its right edge. As
  // a child of the button, the points disappear with it.
  Engine::GameObject* vip = UIChild("VipPoints", watch->GetTransform(), {kButtonWidth / 2 + 50, 0, -0.1f});
  AddUISprite(UIChild("Icon", vip->GetTransform(), {-22, 0, 0}), "Icons", "iconCurrencyVipPoints", 36, 36);
  c->labelVipPointsAmount = LabelAt("Amount", vip->GetTransform(), {16, 0, 0}, 24, 60, 32);
  vip->SetActive(false);
  c->containerVipPoints = vip;

  // Stands exactly where the watch button stands, so the two are alternatives and only one should
  // be on at a time.
  Engine::GameObject* unavailable = UIChild("ButtonAdUnavailable", panel, {0, -55, -0.3f});
  AddUISlicedSprite(unavailable, kChests, "buttonSlicedBigBW", kButtonWidth + 60, kButtonHeight, 14);
  LabelAt("Label", unavailable->GetTransform(), {0, 14, -0.1f}, 20, kButtonWidth + 40, 28)
      ->SetText("ID_SHOP_INCENTIVE_NO_VIDEOS");
  c->labelTimeToNextDay = LabelAt("TimeToNextDay", unavailable->GetTransform(), {12, -16, -0.1f}, 22, 160, 28);
  Engine::Sprite* clock = AddUISprite(UIChild("Icon", unavailable->GetTransform(), {-40, -16, -0.1f}), kChests,
                                      "iconVideoAdBW", 26, 26);
  // The countdown's text changes width, so the clock's place is worked out from the label's text
  // mesh; the x of -40 above is only where it starts.
  auto* placer = clock->GetGameObject()->AddComponent<UIObjectPositionToTextMesh>();
  placer->label = c->labelTimeToNextDay->TextMesh();
  placer->tSprite = clock->GetTransform();
  placer->offsetValue = 4;
  c->timeToNextDayIconPlacer = placer;
  c->buttonAdUnavailable = AddTapArea(unavailable, kButtonWidth + 60, kButtonHeight);
  unavailable->SetActive(false);

  c->buttonFacebookLike = LinkButton("ButtonFacebookLike", panel, {-125, -150, -0.3f}, "ID_JOIN_OUR_COMMUNITY");
  c->buttonRateGame = LinkButton("ButtonRateGame", panel, {125, -150, -0.3f}, "ID_RATE_US");
}

}  // namespace

void RegisterShopIncentivePopupTemplate() {
  RegisterPopupTemplate("VARNPopupShopIncentive", TitledPanel("ID_FREE_DIAMONDS", kWidth, kHeight, true),
                        FinishShopIncentive);
}

}  // namespace Quenthal
