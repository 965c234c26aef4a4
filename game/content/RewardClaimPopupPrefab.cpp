/*
 * Builds the full-screen popup in which a player claims one reward. The root carries three linked
 * components: the base popup, the controller, which gets the displays and texts, and the tweens,
 * which get the groups, glows, masks and particles to animate. The reward displays are stacked at
 * one spot and start hidden, and several glows start fully transparent, so the fresh popup shows
 * little until those components act. The card displays come from other templates, which must be
 * registered by the time this one is instantiated.
 */
#include "game/content/RewardClaimPopupPrefab.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardClaimPopupTweens.h"
#include "app/widgets/UILightRaysAnimation.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleLooks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Orvandel::Localization::TextMeshOutline;

// A card template placed as one of the reward displays, hidden.
template <class Card>
Card* Display(const char* templatePath, Transform* parent, float scale) {
  // A template that can't be instantiated gives null here, and the controller's field for that
  // kind of reward then stays empty while the rest of the popup is still built.
  GameObject* object = Engine::Templates::Instantiate(templatePath, parent);
  if (!object) return nullptr;
  object->SetLayer(kUILayer);
  object->GetTransform()->SetLocalPosition({0, 0, 0});
  object->GetTransform()->SetLocalScale({scale, scale, 1});
  // Hidden after it is placed and scaled, so showing a display later takes no more than activating
  // its object.
  object->SetActive(false);
  return object->GetComponent<Card>();
}

// Shared by the two looping effects and the claim burst; the loop flag also decides how an effect
// starts and how long its cycle is.
Engine::ParticleSystem* Particles(const char* name, Transform* parent, float z, bool loop, float rate, float speed,
                                  float size, int max) {
  GameObject* object = UIChild(name, parent, {0, 0, z});
  auto* particles = object->AddComponent<Engine::ParticleSystem>();
  // Stars thrown out round the claimed reward; the values below are the claim's own.
  Engine::ParticleLooks::Apply(*particles, Engine::ParticleLookKind::Star);
  // Set after the star look is applied, so these values win over any the look gave to the same
  // properties.
  particles->SetLoop(loop);
  // A looping effect waits for an explicit start, while a one-shot burst plays by itself once it
  // wakes.
  particles->SetPlayOnAwake(!loop);
  particles->SetDuration(loop ? 1.5f : 0.6f);
  particles->SetRateOverTime(rate);
  particles->SetStartSpeed(speed);
  particles->SetStartSize(size);
  particles->SetStartLifetime(1.2f);
  // The cap has to exceed rate times lifetime or emission stalls. Radial lines keep about 6 * 1.2
  // = 7 alive under a cap of 12, sparks about 18 * 1.2 = 22 under 40.
  particles->SetMaxParticles(max);
  return particles;
}

// A mask is hidden twice over, by a zero alpha and by an inactive object, so a flash has to
// activate it and raise its alpha.
Engine::Sprite* Mask(GameObject* object, const char* name, float width, float height) {
  Engine::Sprite* mask = AddUISprite(object, kUICollection, name, width, height);
  mask->SetColor(Color(1, 1, 1, 0));
  object->SetActive(false);
  return mask;
}

GameObject* BuildRewardClaimPopup() {
  GameObject* root = GameObject::Create("VARNPopupRewardClaim");
  root->SetLayer(kUILayer);
  Transform* rootT = root->GetTransform();
  auto* popup = root->AddComponent<PopupController>();
  // The popup animates its own groups; the base only shows and hides it.
  popup->EnterAnimation = EnumEnterAnimation::None;
  popup->ExitAnimation = EnumExitAnimation::None;
  // The default overlay click is switched off because this popup brings a dimmer of its own, and a
  // stray tap there should not count as a dismissal.
  popup->AddDefaultOverlayClick = false;
  popup->DestroyOnHide = true;

  auto* controller = root->AddComponent<RewardClaimPopupController>();
  auto* tweens = root->AddComponent<RewardClaimPopupTweens>();
  // Controller and tweens point at each other, so both links are set here, before any part is
  // handed out.
  controller->popupController = popup;
  controller->tweensController = tweens;
  tweens->rewardClaimPopupController = controller;

  // Dark over the whole screen, and catching every tap so none reaches the hub behind.
  GameObject* dimmer = UIChild("Background", rootT, {0, 0, 5});
  auto* background = AddUISlicedSprite(dimmer, kUICollection, "popupOverlay", 4000, 4000);
  // Starts fully transparent for the fade-in, yet the hit area below is present from the start and
  // takes taps during the fade as well. At z 5 it is behind everything else, the claim button
  // included.
  background->SetColor(Color::black().WithAlpha(0));
  dimmer->AddComponent<Engine::UIHitArea>()->SetSize({4000, 4000, 1});
  tweens->spriteBackground = background;

  // ---- Reward group ---------------------------------------------------------------
  GameObject* reward = UIChild("ContainerReward", rootT, {0, 0, 0});
  tweens->containerReward = reward->GetTransform();
  Transform* rewardT = reward->GetTransform();

  // The halo: two bright inner rings and two wide faint ones.
  const struct {
    const char* name;
    float size;
    Color color;
  } halo[] = {{"RadialDimmer1", 360, Color::FromBytes(255, 255, 255, 0)},
              {"RadialDimmer2", 300, Color::FromBytes(255, 236, 170, 0)},
              {"RadialDimmer3", 520, Color::FromBytes(255, 214, 120, 0)},
              {"RadialDimmer4", 680, Color::FromBytes(255, 255, 255, 0)}};
  // Lists the tweens' fields in the same order as the halo table, so one loop can fill both. A
  // ring added to one array needs its partner in the other and a higher loop bound.
  Engine::Handle<Engine::Sprite>* haloRefs[] = {&tweens->spriteRadialDimmer1, &tweens->spriteRadialDimmer2,
                                                &tweens->spriteRadialDimmer3, &tweens->spriteRadialDimmer4};
  for (int i = 0; i < 4; ++i) {
    // Depths run 4.0, 3.9, 3.8, 3.7, which fixes the order in which the overlapping rings are
    // drawn.
    GameObject* ring = UIChild(halo[i].name, rewardT, {0, 0, 4.0f - i * 0.1f});
    Engine::Sprite* sprite = AddUISprite(ring, kUICollection, "rewardHalo", halo[i].size, halo[i].size);
    sprite->SetColor(halo[i].color);
    *haloRefs[i] = sprite;
  }
  // Light rays turning over the halo, behind the sparks and the card.
  GameObject* fan = UIChild("LightRays", rewardT, {0, 20, 3.6f});
  // Inactive while it is filled, so that the animation wakes with all six rays already in its
  // list.
  fan->SetActive(false);
  auto* rays = fan->AddComponent<UILightRaysAnimation>();
  for (int i = 0; i < 6; ++i) {
    // The rays step forward by 0.01 each, from 3.6 to 3.55, which still leaves them behind the
    // radial lines at 3.5.
    GameObject* ray = UIChild("Ray", fan->GetTransform(), {0, 0, -i * 0.01f});
    AddUISprite(ray, kUICollection, "lightRay")->SetColor(rays->colorBase.ToColor());
    rays->allRays.push_back(ray->GetTransform());
  }
  fan->SetActive(true);
  tweens->psRadialLines = Particles("RadialLines", rewardT, 3.5f, true, 6, 40, 260, 12);
  tweens->psSparks = Particles("Sparks", rewardT, 3, true, 18, 120, 10, 40);

  GameObject* icon = UIChild("ContainerRewardIcon", rewardT, {0, 20, 0});
  tweens->containerRewardIcon = icon->GetTransform();
  Transform* iconT = icon->GetTransform();
  // The scales bring cards of different sizes to a similar width: a 140-unit currency card at 1.3
  // is 182 wide, a 150-unit skin card at 1.2 is 180.
  controller->containerRewardItem = Display<ItemIcon>(kItemIconTemplate, iconT, 1.1f);
  controller->containerRewardSkin = Display<ItemIconSkin>(kItemIconSkinTemplate, iconT, 1.2f);
  controller->containerRewardCurrency = Display<ItemIconCurrency>(kItemIconCurrencyTemplate, iconT, 1.3f);
  controller->containerRewardResource = Display<ItemIconResource>(kItemIconResourceTemplate, iconT, 1.3f);
  controller->containerRewardToms = Display<ItemIconBook>(kItemIconBookTemplate, iconT, 1.3f);

  GameObject* ticket = UIChild("SpriteIconSpecialEventTicket", iconT, {0, 0, 0});
  controller->spriteIconSpecialEventTicket = AddUISprite(ticket, kIconsAtlas, "iconSpecialEventTicket", 150, 150);
  ticket->SetActive(false);

  // The three layers stay active inside a hidden container, so one switch on the container shows
  // the whole talisman. The pictures set here are starting ones, and the controller keeps each
  // sprite to change it.
  GameObject* talisman = UIChild("ContainerRewardTalisman", iconT, {0, 0, 0});
  controller->spriteTalismanBackground =
      AddUISprite(UIChild("Background", talisman->GetTransform(), {0, 0, 1}), kIconsAtlas, "backgroundRarityRare");
  controller->spriteTalisman =
      AddUISprite(UIChild("Talisman", talisman->GetTransform(), {0, 0, 0}), kIconsAtlas, "talismanIce");
  controller->spriteTalismanFrame =
      AddUISlicedSprite(UIChild("Frame", talisman->GetTransform(), {0, 0, -0.5f}), kIconsAtlas, "frameTalisman", 160, 160);
  controller->containerRewardTalisman = talisman;
  talisman->SetActive(false);

  // The VIP badge and coin are fixed art, so the controller is given just the container to show or
  // hide.
  GameObject* vip = UIChild("ContainerRewardVipPoints", iconT, {0, 0, 0});
  AddUISprite(UIChild("Badge", vip->GetTransform(), {0, 0, 0}), kUICollection, "rewardVipBadge");
  AddUISprite(UIChild("Coin", vip->GetTransform(), {0, 0, -0.5f}), kIconsAtlas, "iconCurrencyVipPoints", 96, 96);
  controller->containerRewardVipPoints = vip;
  vip->SetActive(false);

  // White flashes over the reward, over an item's flag corner, over a ticket.
  GameObject* maskReward = UIChild("SpriteMaskReward", iconT, {0, 0, -2});
  // Built without Mask because this one is a sliced sprite. At 190 units it covers a 140-unit card
  // shown at 1.3, which is 182.
  auto* sliced = AddUISlicedSprite(maskReward, kUICollection, "rewardMask", 190, 190);
  sliced->SetColor(Color(1, 1, 1, 0));
  maskReward->SetActive(false);
  tweens->spriteMaskReward = sliced;
  // Offset to the upper left and placed at -2.1, just in front of the main mask, so both flashes
  // can run together.
  tweens->spriteMaskRewardFlag = Mask(UIChild("SpriteMaskRewardFlag", iconT, {-58, 86, -2.1f}), "rewardMaskFlag", 70, 50);
  tweens->spriteMaskRewardTicket = Mask(UIChild("SpriteMaskRewardTicket", iconT, {0, 0, -2}), "rewardMaskTicket", 150, 150);

  GameObject* quantity = UIChild("LabelQuantity", rewardT, {0, -115, -1});
  TextMeshOutline* quantityLabel = AddUILabel(quantity, 44, 420, 56);
  quantityLabel->SetColor(Color::white());
  // The controller and the tweens hold the same label, one for the amount's text and the other for
  // its animation; replacing the label means updating both.
  controller->labelQuantity = quantityLabel;
  tweens->labelQuantity = quantityLabel;

  GameObject* daily = UIChild("LabelVipDailyLogin", rewardT, {0, -160, -1});
  TextMeshOutline* dailyLabel = AddUILabel(daily, 28, 640, 40);
  dailyLabel->SetText("ID_VIP_DAILY_LOGIN_TOMORROW", std::string("+0"));
  controller->labelVipDailyLogin = dailyLabel;
  daily->SetActive(false);

  GameObject* burst = UIChild("ContainerParticlesClaim", rewardT, {0, 20, -3});
  // A rate of 0 means no steady stream, so any stars come from a burst. Its speed of 420 over 1.2
  // seconds carries them about 500 units if nothing slows them.
  auto* burstParticles = Particles("Burst", burst->GetTransform(), 0, false, 0, 420, 14, 60);
  burstParticles->SetStartColor(Engine::MinMaxGradient(Color::white(), Color::FromBytes(255, 236, 170)));
  tweens->containerParticlesClaim = burst;
  burst->SetActive(false);

  // ---- Banner ----------------------------------------------------------------------
  GameObject* banner = UIChild("ContainerBanner", rootT, {0, 0, -1});
  tweens->containerBanner = banner->GetTransform();
  AddUISprite(UIChild("Ribbon", banner->GetTransform(), {0, 0, 0}), kUICollection, "rewardBanner");
  GameObject* bannerText = UIChild("LabelRewardName", banner->GetTransform(), {0, 6, -0.5f});
  TextMeshOutline* bannerLabel = AddUILabel(bannerText, 46, 480, 64);
  bannerLabel->SetColor(Color::white());
  controller->labelRewardName = bannerLabel;

  // ---- Claim button -----------------------------------------------------------------
  GameObject* button = UIChild("ButtonClaim", rootT, {0, 0, -1});
  Engine::Sprite* face = AddUISprite(button, kUICollection, "buttonYellow", 260, 90);
  // Fitted to the face's bounds, so it has to follow the sprite's creation and sizing.
  button->AddComponent<Engine::UIHitArea>()->FitTo(face->LocalBounds());
  // The controller gets the item that reports taps, while the tweens get the transform of the same
  // object to move it.
  controller->buttonClaim = button->AddComponent<Engine::UIItem>();
  tweens->buttonClaim = button->GetTransform();
  TextMeshOutline* claimLabel = AddUILabel(UIChild("Label", button->GetTransform(), {0, 0, -0.5f}), 40, 230, 60);
  claimLabel->SetText("ID_CLAIM");

  return root;
}

}  // namespace

void RegisterRewardClaimPopupTemplate() {
  // Only the builder is stored here; the card templates it uses are looked up when it runs, so the
  // order of registration does not matter.
  Engine::Templates::Register(kRewardClaimPopupTemplate, BuildRewardClaimPopup);
}

}  // namespace Quenthal
