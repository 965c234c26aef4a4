/*
 * Builds the inside of the hub's free rewards button: a background with a label plate, and over it
 * a sponsor chest and a champions chest, each in its own container. The builders create the child
 * objects and wire them into the chest components, while the caller's UIButtonFreeRewards collects
 * the references to the main parts. Both chest containers are left inactive, so one has to be
 * activated before a chest shows. Depths add up from parent to child, and a lower z lies further
 * in front.
 */
#include "game/content/FreeRewardsButtonContent.h"

#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIParts.h"
#include "screens/chests/ChampionsChest.h"
#include "screens/chests/ChestController.h"
#include "screens/chests/ChestTypeHelper.h"
#include "screens/chests/UIButtonFreeRewards.h"
#include "screens/chests/UIChampionsChestTweens.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
constexpr const char* kCollection = "FreeRewards";
const Engine::Color kCaptionColor = Engine::Color::FromBytes(255, 243, 212, 255);
const Engine::Color kOutlineColor = Engine::Color::FromBytes(42, 24, 50, 255);

// The label's box is 8 units taller than its text, so 20 pixel text gets a height of 28. The text
// itself is left to the caller or to the component that holds the label.
Label* Caption(Engine::Transform* parent, const char* name, Engine::Vector3 at, int pixels, float width) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, pixels + 8.0f);
  label->SetColor(kCaptionColor);
  label->SetOutlineColor(kOutlineColor);
  return label;
}

// A face is an empty container at its parent's origin. Showing or hiding it switches everything
// placed under it at once, which is how one chest slot holds several states.
Engine::GameObject* Face(const char* name, Engine::Transform* parent, bool active) {
  Engine::GameObject* face = UIChild(name, parent, {0, 0, 0});
  face->SetActive(active);
  return face;
}

// The hub's sponsor chest slot, drawn by its chest controller.
void BuildSponsorChest(Engine::GameObject* container, float width, float height, UIButtonFreeRewards& looks) {
  Engine::Transform* c = container->GetTransform();
  // The controller, the tap area and the helper refer to one another, and the controller also
  // refers back to the shared looks. A part that is replaced must be rewired on both sides.
  auto* controller = container->AddComponent<ChestController>();
  controller->type = EnumChestType::Sponsor;
  controller->idChest = -1;
  controller->freeRewardsButton = &looks;

  Engine::GameObject* button = UIChild("ButtonChest", c, {0, 6, -0.2f});
  controller->buttonChest = AddTapArea(button, width, height);
  auto* helper = button->AddComponent<ChestTypeHelper>();
  controller->chestTypeHelper = helper;
  helper->chestController = controller;
  Engine::GameObject* sponsor = UIChild("ChestSponsor", button->GetTransform(), {0, 0, -0.1f});
  AddUISprite(sponsor, "Chests", "chestSponsor", 74, 65);
  // The sponsor chest is a single picture, so its whole, top and body are the same object: hiding
  // or moving one of them affects the entire chest.
  helper->containerChestSponsor = sponsor;
  helper->containerChestSponsorTop = sponsor;
  helper->containerChestSponsorBody = sponsor;
  // Only the sponsor chest is pictured on the hub: the normal one stands
  // for the helper's required container.
  Engine::GameObject* normal = UIChild("ChestNormal", button->GetTransform(), {0, 0, -0.1f});
  AddUISprite(normal, "Chests", "chestNormal", 74, 65);
  normal->SetActive(false);
  helper->containerChestNormal = normal;

  // The four faces share one place. CountingDown and Empty start active, ReadyToOpen and
  // FreeReward hidden.
  Engine::GameObject* counting = Face("CountingDown", c, true);
  controller->containerCountingDown = counting;
  // The depth of -0.6 adds to the container's -0.2 to give -0.8, in front of the label plate at
  // -0.4. The other captions on the faces rely on the same sum.
  Label* timer = Caption(counting->GetTransform(), "LabelTimer", {0, -28, -0.6f}, 20, width - 16);
  controller->labelTimerCountingDown = timer;
  Engine::GameObject* ready = Face("ReadyToOpen", c, false);
  controller->containerReadyToOpen = ready;
  Label* openNow = Caption(ready->GetTransform(), "LabelOpenNow", {0, -28, -0.6f}, 20, width - 16);
  openNow->SetText("ID_OPEN_NOW");
  controller->labelOpenNow = openNow;
  Engine::GameObject* free = Face("FreeReward", c, false);
  controller->containerFreeReward = free;
  // The badge's centre lies 18 units in from the top and right edges of the given size: for a
  // button of 120 by 120 it is at (42, 42), relative to the chest container.
  Engine::GameObject* badge = UIChild("Badge", free->GetTransform(), {width / 2 - 18, height / 2 - 18, -0.7f});
  AddUISprite(badge, "Hub", "hubBadgeAlert");
  Caption(badge->GetTransform(), "Label", {0, 1, -0.1f}, 24, 30)->SetTextDirectly("!");
  controller->containerEmpty = Face("Empty", c, true);
}

// The champions chest in its point mode.
void BuildChampionsChest(Engine::GameObject* container, float width, UIButtonFreeRewards& looks,
                         Engine::Transform* flightStarts, float storyX, float pvpX, float modesX, float playRowY) {
  Engine::Transform* c = container->GetTransform();
  auto* widget = container->AddComponent<ChampionsChest>();
  widget->useUpdate = false;
  widget->buttonFreeRewards = &looks;
  looks.championsChestManager = widget;
  widget->spriteChestInactive = AddUISprite(UIChild("Chest", c, {0, 12, -0.2f}), kCollection, "championsChest", 70, 62);

  Engine::GameObject* bar = UIChild("ProgressBar", c, {0, -22, -0.3f});
  AddUISlicedSprite(bar, kCollection, "championsBar", ChampionsChest::kBarWidth + 12, 22, 8);
  widget->containerProgressBar = bar->GetTransform();
  // Each slot stacks an empty pill, a filled one and a glow, at -0.1, -0.2 and -0.3, so a filled
  // pill covers the empty one and the glow covers both. All slots are built at the bar's centre,
  // with no spacing applied here.
  for (size_t k = 0; k < ChampionsChest::kPillSlots; ++k) {
    // Sized for ten wins; more wins make the pills overlap a little.
    widget->progressPillsDisabled[k] =
        AddUISlicedSprite(UIChild("PillEmpty", bar->GetTransform(), {0, 0, -0.1f}), kCollection, "championsPillEmpty", 8, 14, 3);
    widget->progressPillsEnabled[k] =
        AddUISlicedSprite(UIChild("Pill", bar->GetTransform(), {0, 0, -0.2f}), kCollection, "championsPill", 8, 14, 3);
    widget->progressPillsHighlihts[k] =
        AddUISlicedSprite(UIChild("PillGlow", bar->GetTransform(), {0, 0, -0.3f}), kCollection, "championsPillGlow", 8, 14, 3);
    // Only the empty pills start visible, so the bar shows no progress at first.
    widget->progressPillsEnabled[k]->GetGameObject()->SetActive(false);
    widget->progressPillsHighlihts[k]->GetGameObject()->SetActive(false);
  }

  Engine::GameObject* notReady = Face("NotReady", c, true);
  widget->containerChestNotReady = notReady;
  widget->labelProgress = Caption(notReady->GetTransform(), "LabelProgress", {0, -44, -0.6f}, 18, width - 20);
  Engine::GameObject* ready = Face("Ready", c, false);
  widget->containerChestReady = ready;
  Label* openNow = Caption(ready->GetTransform(), "LabelOpenNow", {0, -44, -0.6f}, 18, width - 16);
  openNow->SetText("ID_OPEN_NOW");
  widget->labelOpenNow = openNow;
  // In front of the hub button's own area: a ready chest is collected here.
  widget->buttonChest = AddTapArea(UIChild("ButtonCollect", ready->GetTransform(), {0, 0, -0.8f}), width, 110);

  auto* tweens = container->AddComponent<UIChampionsChestTweens>();
  widget->tweensController = tweens;
  tweens->championsChestController = widget;
  // The markers hang under flightStarts and not under the chest, so the x values and playRowY are
  // in that parent's coordinates. They mark where a chest's flight to the bar can begin.
  auto start = [&](const char* name, float x) {
    return UIChild(name, flightStarts, {x, playRowY, 0})->GetTransform();
  };
  tweens->tStartPointArenaBattle = start("ChampionsStartArena", storyX);
  tweens->tStartPointPvpBattle = start("ChampionsStartPvp", pvpX);
  tweens->tStartPointSpecialEvents = start("ChampionsStartSpecialEvents", modesX);
  // A default, so that a start point is set even before one of the three is chosen.
  tweens->tStartPoint = tweens->tStartPointArenaBattle;
  tweens->tEndPoint = bar->GetTransform();
  // At -8 the flying chest passes in front of the other parts of this button, which all lie within
  // about one unit of depth.
  Engine::GameObject* flying = UIChild("FlyingChest", c, {0, 0, -8});
  tweens->containerChest = flying;
  Engine::Transform* f = flying->GetTransform();
  tweens->spriteChest = AddUISprite(UIChild("Chest", f, {0, 0, -0.1f}), kCollection, "championsChest", 70, 62);
  // The mask has the bar's position and size, so it covers the bar exactly. The outline is 8 units
  // larger each way and lies just behind the mask, leaving a rim of 4 on every side.
  tweens->spriteMask = AddUISlicedSprite(UIChild("Mask", c, {0, -22, -0.5f}), kCollection, "championsPillGlow",
                                         ChampionsChest::kBarWidth + 12, 22, 3);
  tweens->spriteOutline = AddUISlicedSprite(UIChild("Outline", c, {0, -22, -0.45f}), kCollection, "championsGlow",
                                            ChampionsChest::kBarWidth + 20, 30, 8);
  // The outline's base size for this small bar.
  tweens->dimensionsOutlineBase = {ChampionsChest::kBarWidth + 20, 30};
  // The casts give the list one common pointer type, as the mask and outline are sliced sprites.
  // The chest picture is hidden here and its parent is hidden below, so both must be activated
  // before it can be seen.
  for (auto* part : {tweens->spriteChest.Get(), static_cast<Engine::Sprite*>(tweens->spriteMask.Get()),
                     static_cast<Engine::Sprite*>(tweens->spriteOutline.Get())})
    part->GetGameObject()->SetActive(false);
  flying->SetActive(false);
  tweens->psReadyToOpen = UIChild("ReadyParticles", c, {0, 0, -0.9f})->AddComponent<Engine::ParticleSystem>();
}

}  // namespace

// The button must already carry its UIItem, which is looked up here and not added. Width and
// height are the button's own size, and the chests' tap areas and labels are derived from them.
void BuildFreeRewardsButtonParts(Engine::GameObject* button, float width, float height, UIButtonFreeRewards& looks,
                                 Engine::Transform* flightStarts, float storyX, float pvpX, float modesX,
                                 float playRowY) {
  Engine::Transform* b = button->GetTransform();
  looks.button = button->GetComponent<Engine::UIItem>();
  looks.backgroundButton = AddUISprite(UIChild("BackgroundButton", b, {0, 8, -0.05f}), kCollection,
                                       UIButtonFreeRewards::PlainButton, 112, 112);
  // The plate's centre lies 14 units above the button's lower edge and the plate is 30 high, so it
  // reaches 1 unit below that edge. For a height of 120 the centre is at -46 and the plate spans
  // -61 to -31.
  Engine::GameObject* plate = UIChild("BackgroundLabel", b, {0, -height / 2 + 14, -0.4f});
  looks.backgroundLabel = AddUISlicedSprite(plate, kCollection, UIButtonFreeRewards::PlainLabel, width - 4, 30, 12);

  Engine::GameObject* sponsor = UIChild("SponsorChest", b, {0, 8, -0.2f});
  looks.containerSponsorChest = sponsor;
  BuildSponsorChest(sponsor, width, height, looks);
  sponsor->SetActive(false);

  Engine::GameObject* champion = UIChild("ChampionChest", b, {0, 8, -0.2f});
  looks.containerChampionChest = champion;
  BuildChampionsChest(champion, width, looks, flightStarts, storyX, pvpX, modesX, playRowY);
  champion->SetActive(false);
}

}  // namespace Quenthal
