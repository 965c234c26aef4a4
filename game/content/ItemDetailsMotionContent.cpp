/*
 * Gives an already laid-out item details screen the objects that its tweens class animates, and
 * stores a handle to each one in that class. BuildItemDetailsMotion finds the layout's parts
 * through the controller's fields, moves the panel's children under one container, then hangs the
 * dimmer, card stacks, bursts, options anchor and tooltips around them. The layout must be
 * complete first, since the children present at the call are the ones that move and empty
 * controller handles are skipped or replaced by a fallback parent. The new flow parts start clear,
 * inactive or at zero scale, so the screen looks still until something animates them.
 */
#include "game/content/ItemDetailsMotionContent.h"

#include <vector>

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/ItemDetailsContent.h"
#include "game/content/UIParts.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/inventory/ItemDetailsPopupTweens.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Tweens = ItemDetailsPopupTweens;

constexpr const char* kM = kItemDetailsMotionCollection;
// The screen's size in UI units, for the background and the dimmer.
constexpr float kScreenWidth = 1600, kScreenHeight = 900;
// The more-options panel's anchor: open, the panel stands where the layout
// puts it (x 180, y -148 in the screen).
constexpr Vector3 kMoreOptionsAnchor{180, -148 - Tweens::ePosContainerMoreOptions, -3};

// A burst: counted, not drawn (the window draws no particles); its picture
// stays hidden.
Engine::ParticleSystem* Burst(const char* name, Transform* parent, Vector3 at, float speed, int count) {
  GameObject* object = UIChild(name, parent, at);
  auto* particles = object->AddComponent<Engine::ParticleSystem>();
  particles->SetPlayOnAwake(false);
  particles->SetLoop(false);
  particles->SetDuration(0.6f);
  // The rate spreads the count over the 0.6 second duration: 40 particles need about 66.7 per
  // second. The same count is the cap below, so the two must change together.
  particles->SetRateOverTime(static_cast<float>(count) / 0.6f);
  particles->SetStartLifetime(0.8f);
  particles->SetStartSpeed(speed);
  particles->SetStartSize(10);
  particles->SetMaxParticles(count);
  // The burst follows unscaled time, so a changed time scale neither slows nor stops it.
  particles->SetUseUnscaledTime(true);
  return particles;
}

// One of the two card stacks: its card picture and its "-" or "+" count.
void CardStack(const char* name, Transform* parent, float x, Engine::Handle<Transform>& container,
               Engine::Handle<Engine::Sprite>& sprite, Engine::Handle<Tweens::Label>& label,
               const char* card) {
  // The handles come in by reference, so the same code fills either the From or the To fields. At
  // x -70 and 70 the 64 wide cards leave a gap of 76 between them.
  GameObject* stack = UIChild(name, parent, {x, 0, 0});
  Transform* s = stack->GetTransform();
  container = s;
  Engine::Sprite* picture = AddUISprite(UIChild("SpriteCards", s, {0, 0, 0}), kItemDetailsCollection, card, 64, 74);
  // Picture and count start clear as well as inside an inactive container, so activating the
  // container alone shows nothing; their alpha has to be raised too.
  picture->SetAlpha(0);
  sprite = picture;
  Tweens::Label* count = AddUILabel(UIChild("LabelCards", s, {0, -52, -0.1f}), 26, 110, 36);
  count->SetAlpha(0);
  label = count;
}

// Points at one tooltip's five handles in the tweens class, so that Tooltip can fill either set.
// Tooltip dereferences each pointer unchecked, so none may be null.
struct TooltipParts {
  Engine::Handle<Transform>* container;
  Engine::Handle<Engine::Sprite>*frame, *inside, *arrow;
  Engine::Handle<Tweens::Label>* desc;
};

// A tooltip above its button: frame, inside, an arrow pointing down at the
// button, and the description.
void Tooltip(const char* name, Transform* button, const TooltipParts& parts, const char* key) {
  // The tip is a child of the button and moves with it. Its 120 high frame ends 60 below its
  // centre, which is 32 above the button's origin; the arrow at -68 overlaps that edge by one unit
  // and points down to 15.
  GameObject* tip = UIChild(name, button, {0, 92, -3});
  Transform* t = tip->GetTransform();
  *parts.container = t;
  *parts.frame = AddUISlicedSprite(UIChild("SpriteBackgroundFrame", t, {0, 0, 0}), kM, "MotionTooltipFrame", 320,
                                   120, 14);
  *parts.inside = AddUISlicedSprite(UIChild("SpriteBackgroundInside", t, {0, 0, -0.1f}), kM, "MotionTooltipInside",
                                    304, 104, 10);
  *parts.arrow = AddUISprite(UIChild("SpriteArrow", t, {0, -68, -0.05f}), kM, "MotionTooltipArrow", 28, 18);
  Tweens::Label* desc = AddUILabel(UIChild("LabelDesc", t, {0, 0, -0.2f}), 18, 288, 96, true);
  // A null key leaves the label as it was created.
  if (key) desc->SetText(key);
  *parts.desc = desc;
  // Zero scale and the inactive object both hide the tooltip, so showing it takes activation and a
  // scale above zero.
  t->SetLocalScale({0, 0, 0});
  tip->SetActive(false);
}

}  // namespace

void BuildItemDetailsMotion(GameObject& root, Transform& panel, ItemDetailsPopupController& screen) {
  Tweens* tw = screen.tweensController.Get();
  // Without a tweens component there is nowhere to keep the handles, so the function leaves before
  // it moves anything and the still layout stays as it was.
  if (!tw) return;

  // Behind everything: the screen's dark background.
  Engine::SlicedSprite* background = AddUISlicedSprite(UIChild("SpriteBackground", root.GetTransform(), {0, 0, 1}),
                                                       kM, "MotionBackground", kScreenWidth, kScreenHeight, 0);
  // It hangs on the root, not in the sliding container, so it stays in place while the panel's
  // parts slide in.
  background->SetAlpha(0);
  tw->spriteBackground = background;

  // The screen's own entrance is the one the player sees: the popup's would
  // bring in an empty frame first.
  if (auto* popup = root.GetComponent<PopupController>()) popup->EnterAnimation = EnumEnterAnimation::None;

  // Everything the layout placed slides in as one, its frame too.
  std::vector<Transform*> parts;
  // The children are listed before any of them moves. Re-parenting while walking the panel would
  // shift the indexes and skip parts, and listing after the container exists would include the
  // container itself.
  for (int i = 0; i < panel.ChildCount(); ++i) parts.push_back(panel.GetChild(i));
  GameObject* container = UIChild("ContainerItemDetails", &panel, {0, 0, 0});
  Transform* c = container->GetTransform();
  // With false the parts keep their local positions; the container stands at the panel's origin,
  // so the layout does not shift.
  for (Transform* part : parts) part->SetParent(c, false);
  tw->containerItemDetails = c;
  // The frame is a component of the panel itself, not a child, so re-parenting cannot take it
  // along. A copy goes into the container instead, at z 0.01, just behind parts at z 0.
  if (auto* frame = panel.GetGameObject()->GetComponent<Engine::SlicedSprite>()) {
    auto* moving = UIChild("SpriteFrame", c, {0, 0, 0.01f})->AddComponent<Engine::SlicedSprite>();
    moving->SetSprite(frame->Collection(), frame->SpriteName());
    moving->borderLeft = frame->borderLeft;
    moving->borderRight = frame->borderRight;
    moving->borderTop = frame->borderTop;
    moving->borderBottom = frame->borderBottom;
    moving->SetDimensions(frame->Dimensions());
    moving->SetColor(frame->GetColor());
    // The original is cleared only after its colour has been copied; the other way round the copy
    // would be invisible too.
    frame->SetAlpha(0);
  }

  // The flow's dimmer: over the screen, under the icon (z -7) and the
  // previewed rows (z -6) the flows lift above it.
  Engine::SlicedSprite* dimmer = AddUISlicedSprite(UIChild("SpriteUpgradeDimmer", c, {0, 0, -5}), kM, "MotionDimmer",
                                                   kScreenWidth, kScreenHeight, 0);
  // Already black with alpha 0, so a fade needs to change nothing but alpha once the object is
  // active.
  dimmer->SetColor(Engine::Color(0, 0, 0, 0));
  dimmer->GetGameObject()->SetActive(false);
  tw->spriteUpgradeDimmer = dimmer;

  // The evolve: the card stacks under the evolved icon, and the bursts.
  Transform* itemArea = screen.containerItemIcon ? screen.containerItemIcon->Parent() : c;
  // The cards are siblings of the icon, so moving or scaling the icon does not carry them along.
  // Without an icon container they go under the sliding container.
  GameObject* cards = UIChild("ContainerEvolveCards", itemArea, {0, Tweens::sPosContainerEvolveCards, -7});
  Transform* k = cards->GetTransform();
  // These pictures are the first step, common to rare. The sprite handles are kept, and the card
  // bursts below also cover rare to epic and epic to legendary.
  CardStack("ContainerEvolveCardsFrom", k, -70, tw->containerEvolveCardsFrom, tw->spriteEvolveCardsFrom,
            tw->labelEvolveCardsFrom, "cardsStackCommon");
  CardStack("ContainerEvolveCardsTo", k, 70, tw->containerEvolveCardsTo, tw->spriteEvolveCardsTo,
            tw->labelEvolveCardsTo, "cardsStackRare");
  cards->SetActive(false);
  tw->containerEvolveCards = k;

  // The two upgrade bursts are the icon's children and follow it when it is lifted, while the
  // evolve bursts belong to the item area and stay put.
  Transform* icon = screen.containerItemIcon ? screen.containerItemIcon.Get() : itemArea;
  tw->particleItemUpgrade1 = Burst("ParticleItemUpgrade1", icon, {0, 0, -8}, 160, 40);
  tw->particleItemUpgrade2 = Burst("ParticleItemUpgrade2", icon, {0, 0, -8.1f}, 60, 20);
  tw->particleEvolveDisappearSmoke = Burst("ParticleEvolveDisappearSmoke", itemArea, {0, 0, -8}, 40, 30);
  tw->particleEvolveExplodeLights = Burst("ParticleEvolveExplodeLights", itemArea, {0, 0, -8.1f}, 200, 50);
  tw->particleEvolveExplodeGlow = Burst("ParticleEvolveExplodeGlow", itemArea, {0, 0, -8.2f}, 20, 10);
  // The x values match the two stacks, so cards burst out at the From side and in at the To side.
  // The height is ePosContainerEvolveCards, whereas the stacks' container is created at
  // sPosContainerEvolveCards.
  const Vector3 outAt{-70, Tweens::ePosContainerEvolveCards, -8};
  const Vector3 inAt{70, Tweens::ePosContainerEvolveCards, -8};
  tw->particleEvolveCardsOutCommon = Burst("ParticleEvolveCardsOutCommon", itemArea, outAt, 120, 20);
  tw->particleEvolveCardsOutRare = Burst("ParticleEvolveCardsOutRare", itemArea, outAt, 120, 24);
  tw->particleEvolveCardsOutEpic = Burst("ParticleEvolveCardsOutEpic", itemArea, outAt, 120, 28);
  tw->particleEvolveCardsInRare = Burst("ParticleEvolveCardsInRare", itemArea, inAt, 120, 24);
  tw->particleEvolveCardsInEpic = Burst("ParticleEvolveCardsInEpic", itemArea, inAt, 120, 28);
  tw->particleEvolveCardsInLegendary = Burst("ParticleEvolveCardsInLegendary", itemArea, inAt, 120, 32);
  if (Engine::UIItem* toggle = screen.buttonMoreOptionsToggle.Get()) {
    Engine::ParticleSystem* touch = Burst("ParticleMoreOptionsTouchEffect", toggle->GetTransform(), {0, 0, -1}, 80, 16);
    // Unlike the other bursts, this one's object starts inactive and has to be activated before it
    // can play.
    touch->GetGameObject()->SetActive(false);
    tw->particleMoreOptionsTouchEffect = touch;
  }

  // The more-options panel moves on its own anchor; both looks' backgrounds.
  if (Transform* options = screen.containerMoreOptions.Get()) {
    Transform* anchor = UIChild("MoreOptionsAnchor", options->Parent(), kMoreOptionsAnchor)->GetTransform();
    options->SetParent(anchor, false);
    // Anchor and panel offsets cancel out: if ePosContainerMoreOptions were 100, the anchor would
    // stand at -248 and the panel 100 above it, at the layout's -148. Animating the panel's local
    // y therefore needs no knowledge of the layout.
    options->SetLocalPosition({0, Tweens::ePosContainerMoreOptions, -0.01f});
    // The lookup goes by the layout's exact spelling, "Sprit" included. If the name is not found,
    // the handle stays unset and the Red background is still added.
    if (Transform* plain = options->Find("SpritBackgroundMoreOptionsDefault"))
      tw->spritBackgroundMoreOptionsDefault = plain->GetGameObject()->GetComponent<Engine::SlicedSprite>();
    Engine::SlicedSprite* red =
        AddUISlicedSprite(UIChild("SpritBackgroundMoreOptionsRed", options, {0, 0, 0.4f}), kItemDetailsCollection,
                          "MoreOptionsBackgroundRed", 576, 112, 16);
    red->GetGameObject()->SetActive(false);
    tw->spritBackgroundMoreOptionsRed = red;
  }

  // The mythic tooltips above their buttons.
  if (Engine::UIItem* synergy = screen.buttonTooltipMythicSynergy.Get())
    Tooltip("ContainerTooltipMythicSynergy", synergy->GetTransform(),
            {&tw->containerTooltipMythicSynergy, &tw->spriteTooltipMythicSynergyBackgroundFrame,
             &tw->spriteTooltipMythicSynergyBackgroundInside, &tw->spriteTooltipMythicSynergyArrow,
             &tw->labelTooltipMythicSynergyDesc},
            "ID_MYTHIC_SYNERGY");
  // Each tooltip depends on its own button, so a missing one leaves the other tooltip in place.
  if (Engine::UIItem* bonus = screen.buttonTooltipMythicBonus.Get())
    Tooltip("ContainerTooltipMythicBonus", bonus->GetTransform(),
            {&tw->containerTooltipMythicBonus, &tw->spriteTooltipMythicBonusBackgroundFrame,
             &tw->spriteTooltipMythicBonusBackgroundInside, &tw->spriteTooltipMythicBonusArrow,
             &tw->labelTooltipMythicBonusDesc},
            "ID_MYTHIC_SKILL");
}

}  // namespace Quenthal
