#include "game/content/NewSpecialOfferPopupContent.h"

#include <array>

#include "app/popups/PopupController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/ShopPopupContent.h"
#include "game/content/UIParts.h"
#include "screens/shop/NewSpecialOfferPopupController.h"
#include "screens/shop/NewSpecialOfferPopupTweens.h"
#include "screens/shop/UIShopItemsController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;

// The outline is sized in the card's plate units, drawn at the plates' scale.
constexpr float kPlateScale = 0.31f;
// Above the card's top edge: the close button settles on its corner, clear of the discount badge.
constexpr float kCardTop = 205;
// Where the card stands once in, a little above the middle.
constexpr float kShownHeight = 10;

Engine::ParticleSystem* Emitter(const char* name, Transform* parent, float rate, bool loop) {
  auto* ps = UIChild(name, parent, {0, 0, 0})->AddComponent<Engine::ParticleSystem>();
  ps->SetLoop(loop);
  ps->SetRateOverTime(rate);
  ps->SetStartLifetime(loop ? 1.2f : 0.6f);
  ps->SetUseUnscaledTime(true);
  ps->SetPlayOnAwake(loop);
  return ps;
}

// A burst that plays when asked.
Engine::ParticleSystem* Burst(const char* name, Transform* parent) {
  Engine::ParticleSystem* ps = Emitter(name, parent, 60, false);
  ps->SetDuration(0.3f);
  return ps;
}

void FinishNewSpecialOfferPopup(GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  // The screen animates itself; of the frame only the overlay that keeps
  // taps from the hub stays: its panel and title bar are not drawn.
  HandMotionToScreen(popup);
  if (GameObject* panel = popup ? popup->Content.Get() : nullptr) {
    if (auto* plate = panel->GetComponent<Engine::SlicedSprite>()) plate->SetColor(Engine::Color::white().WithAlpha(0));
    for (const char* part : {"TitleBar", "Title"})
      if (Transform* bar = panel->GetTransform()->Find(part)) bar->GetGameObject()->SetActive(false);
  }
  Transform* t = root.GetTransform();
  auto* controller = root.AddComponent<NewSpecialOfferPopupController>();
  controller->popupController = popup;
  controller->specialOfferTemplate = UIShopItemsController::SpecialOfferTemplate;
  controller->eventSpecialOfferTemplate = UIShopItemsController::EventOfferTemplate;

  // Over the whole screen, behind the card: its alpha darkens the hub.
  Engine::Sprite* background =
      AddUISprite(UIChild("SpriteBackground", t, {0, 0, 1}), kShopCollection, "specialOfferPopupBackground", 4000, 2300);
  background->SetColor(Engine::Color::white().WithAlpha(0));

  GameObject* container = UIChild("ContainerSpecialOffer", t, {0, -535, 0});
  Transform* c = container->GetTransform();
  GameObject* plates = UIChild("OutlinePlates", c, {0, 0, 0.2f});
  plates->GetTransform()->SetLocalScale({kPlateScale, kPlateScale, 1});
  Engine::SlicedSprite* outline = AddUISlicedSprite(UIChild("SpriteSpecialOfferOutline", plates->GetTransform(),
                                                            {0, 0, 0}),
                                                    kShopCollection, "specialOfferOutline", 1238, 329, 160);
  controller->spriteSpecialOfferOutline = outline;
  controller->parentShopItemsGroupSpecialOffers = UIChild("ShopItemsGroupSpecialOffers", c, {0, 0, -0.1f})->GetTransform();

  // Three frames of three emitters round the card, one for each card width.
  const std::array<GameObject*, 3> frames{UIChild("ParticlesContainerSize1", c, {0, 0, -0.2f}),
                                          UIChild("ParticlesContainerSize2", c, {0, 0, -0.2f}),
                                          UIChild("ParticlesContainerSize3", c, {0, 0, -0.2f})};
  using Slot = Engine::Handle<Engine::ParticleSystem> NewSpecialOfferPopupController::*;
  const std::array<std::array<Slot, 3>, 3> slots{
      {{&NewSpecialOfferPopupController::psSize1Emiter1, &NewSpecialOfferPopupController::psSize1Emiter2,
        &NewSpecialOfferPopupController::psSize1Emiter3},
       {&NewSpecialOfferPopupController::psSize2Emiter1, &NewSpecialOfferPopupController::psSize2Emiter2,
        &NewSpecialOfferPopupController::psSize2Emiter3},
       {&NewSpecialOfferPopupController::psSize3Emiter1, &NewSpecialOfferPopupController::psSize3Emiter2,
        &NewSpecialOfferPopupController::psSize3Emiter3}}};
  for (size_t f = 0; f < frames.size(); ++f) {
    Transform* frame = frames[f]->GetTransform();
    controller->*slots[f][0] = Emitter("Emiter1", frame, 12, true);
    controller->*slots[f][1] = Emitter("Emiter2", frame, 8, true);
    controller->*slots[f][2] = Emitter("Emiter3", frame, 4, true);
    frames[f]->SetActive(false);
  }
  controller->particlesContainerSize1 = frames[0];
  controller->particlesContainerSize2 = frames[1];
  controller->particlesContainerSize3 = frames[2];

  // The close button rides on the card's top edge; its x follows the card's width.
  GameObject* anchor = UIChild("AnchorButtonClose", c, {0, kCardTop, -0.5f});
  GameObject* close = UIChild("ButtonClose", anchor->GetTransform(), {43, 120, -3.5f});
  AddUISprite(close, kShopCollection, "shopButtonClose", 64, 64);
  controller->buttonClose = AddTapArea(close, 64, 64);

  // Flies from the middle to the hub's special-offer button.
  GameObject* icon = UIChild("SpriteSpecialOfferIcon", t, {0, 0, -5});
  Engine::Sprite* iconSprite = AddUISprite(icon, kShopCollection, "specialOfferIcon", 140, 140);
  GameObject* burstsAt = UIChild("ContainerParticles", t, {0, 0, -4});
  GameObject* end = UIChild("ContainerParticlesEnd", t, {0, 0, -6});

  auto* tweens = root.AddComponent<NewSpecialOfferPopupTweens>();
  controller->tweensController = tweens;
  tweens->popupController = controller;
  tweens->spriteBackground = background;
  tweens->spriteSpecialOfferOutline = outline;
  tweens->buttonClose = close->GetTransform();
  tweens->containerSpecialOffer = c;
  tweens->spriteSpecialOfferIcon = iconSprite;
  tweens->psTrailingSparks = Emitter("PsTrailingSparks", icon->GetTransform(), 40, true);
  tweens->psTrailingSparks->SetPlayOnAwake(false);
  tweens->psExplodeLight = Burst("PsExplodeLight", burstsAt->GetTransform());
  tweens->psExplodeSparks = Burst("PsExplodeSparks", burstsAt->GetTransform());
  tweens->containerParticlesEnd = end->GetTransform();
  tweens->psExplodeLightEnd = Burst("PsExplodeLightEnd", end->GetTransform());
  tweens->psExplodeSparksEnd = Burst("PsExplodeSparksEnd", end->GetTransform());
  tweens->ePosContainerSpecialOffer = kShownHeight;
}

}  // namespace

void RegisterNewSpecialOfferPopupTemplate() {
  PopupFrameSpec frame;
  frame.withBody = false;
  RegisterPopupTemplate("VARNPopupNewSpecialOffer", frame, FinishNewSpecialOfferPopup);
}

}  // namespace Quenthal
