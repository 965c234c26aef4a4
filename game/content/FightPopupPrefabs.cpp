/*
 * Builds the inside of the boosts and perks popups and registers them, beside the summary and
 * result templates, under the names their openers ask for. Each registration pairs a panel frame
 * with a finishing function that receives the popup's root, adds the popup's controller there,
 * links it to the root's PopupController and hangs the parts on the panel. Every part the
 * controller has to reach later is stored in one of its fields as it is built. Positions are
 * relative to the parent, and a smaller z lies nearer the viewer, so depths add up from parent to
 * child.
 */
#include "game/content/FightPopupPrefabs.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/GameResultContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/SummaryEnemiesContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/modes/PerksPopupController.h"
#include "screens/fight_entry/BoostsPopupController.h"
#include "screens/fight_entry/UIBoostController.h"

namespace Quenthal {
namespace {

// The size of the perks panel and, less a margin, of its stats sheet (860 by 450). The boosts
// panel passes its own 800 by 520.
constexpr float kPanelWidth = 900, kPanelHeight = 560;
constexpr const char* kIconsCollection = "Icons";

// The panel the popup's own parts go on.
Engine::Transform* Panel(Engine::GameObject& root) {
  // Without a PopupController, or before it has its Content, the parts go on the root itself, so
  // the finishing functions need no second path.
  auto* popup = root.GetComponent<PopupController>();
  return popup && popup->Content ? popup->Content->GetTransform() : root.GetTransform();
}

// ---- Boosts ------------------------------------------------------------------------------

constexpr float kBoostCardWidth = 210, kBoostCardHeight = 250, kBoostCardSpacing = 240;
constexpr float kBoostBuyWidth = 170, kBoostBuyHeight = 60;

// The system loops but does not start by itself, so nothing is emitted until it is told to play.
// At the highest rate used here, 8 a second with a lifetime of one second, about 8 particles live
// at once, far below the cap of 40.
Engine::ParticleSystem* BoostParticles(const char* name, Engine::Transform* parent, float size, float rate) {
  auto* particles = UIChild(name, parent, {0, 0, 0.5f})->AddComponent<Engine::ParticleSystem>();
  particles->SetLoop(true);
  particles->SetPlayOnAwake(false);
  particles->SetDuration(1.5f);
  particles->SetRateOverTime(rate);
  particles->SetStartSpeed(40);
  particles->SetStartSize(size);
  particles->SetStartLifetime(1.0f);
  particles->SetMaxParticles(40);
  return particles;
}

// A button on a panel: its picture, its hit area and its press.
Engine::UIItem* AddBoostButton(Engine::GameObject* object, const char* sprite, float width, float height) {
  AddUISprite(object, kUICollection, sprite, width, height);
  object->AddComponent<Engine::UIHitArea>()->FitTo(Engine::Rect{-width / 2, -height / 2, width, height});
  return object->AddComponent<Engine::UIItem>();
}

// Level 2 is the middle of the row: levels 1, 2 and 3 land at x -240, 0 and 240. With cards 210
// wide the row ends at 345 on either side, inside the boosts panel's 400. Another level would need
// new spacing or a wider panel.
UIBoostController* BuildBoostCard(int32_t level, Engine::Transform* parent, BoostsPopupController* screen) {
  Engine::GameObject* card =
      UIChild("Boost", parent, {kBoostCardSpacing * static_cast<float>(level - 2), 0, -0.5f});
  AddUISlicedSprite(card, kUICollection, "popupFrame", kBoostCardWidth, kBoostCardHeight, 14);
  auto* boost = card->AddComponent<UIBoostController>();
  boost->boostsPopupController = screen;
  Engine::Transform* at = card->GetTransform();

  // The particles glow behind the icon, one more for each level.
  boost->particleLvl1 = BoostParticles("ParticleLvl1", at, 10, 8);
  boost->particleLvl2 = BoostParticles("ParticleLvl2", at, 14, 6);
  boost->particleLvl3 = BoostParticles("ParticleLvl3", at, 18, 4);
  // All three were built at the card's centre; here they move up to the icon's height, so this y
  // and the icon's have to change together.
  for (auto* particles : {boost->particleLvl1.Get(), boost->particleLvl2.Get(), boost->particleLvl3.Get()})
    particles->GetTransform()->SetLocalPosition({0, 45, 0.5f});
  boost->spriteIcon = AddUISprite(UIChild("Icon", at, {0, 45, -0.5f}), kUICollection,
                                  "boostLevel" + std::to_string(level), 110, 110);
  boost->labelBoostValue = AddUILabel(UIChild("Value", at, {0, -30, -0.5f}), 40, kBoostCardWidth - 30, 50);

  Engine::GameObject* buy = UIChild("ButtonBuy", at, {0, -90, -0.5f});
  boost->buttonBuy = AddBoostButton(buy, "buttonYellow", kBoostBuyWidth, kBoostBuyHeight);
  Engine::Transform* onBuy = buy->GetTransform();
  // The icon spans -31 to 3 and the price starts at 5, which leaves a gap of 2 between them.
  boost->spriteIconCurrency = AddUISprite(UIChild("IconCurrency", onBuy, {-14, 0, -0.5f}), kIconsCollection, "iconCurrencyGems", 34, 34);
  auto* price = AddUILabel(UIChild("Price", onBuy, {5, 0, -0.5f}), 30, 90, 44);
  // The price grows to the right of its place, so the icon's place can follow its digits.
  price->TextMesh()->SetAnchor(Engine::TextAnchor::MiddleLeft);
  boost->labelPrice = price;
  // The caption and its icon take the same stretch of the button as the price and the currency
  // icon, so only one of the two pairs can be readable at a time.
  auto* watchAd = AddUILabel(UIChild("TextWatchAd", onBuy, {18, 0, -0.5f}), 30, 100, 44);
  watchAd->SetText("ID_BOOST_WATCH_AD");
  boost->labelTextWatchAd = watchAd;
  boost->spriteIconWatchAd = AddUISprite(UIChild("IconWatchAd", onBuy, {-52, 0, -0.5f}), kUICollection, "iconWatchAd", 40, 40);
  return boost;
}

// The controller is added before anything else because each card keeps a pointer to it.
void FinishBoosts(Engine::GameObject& root) {
  auto* boosts = root.AddComponent<BoostsPopupController>();
  boosts->ReferencedPopup = root.GetComponent<PopupController>();
  Engine::Transform* panel = Panel(root);

  // The balance sits in the title bar's left end.
  Engine::GameObject* diamonds = UIChild("CurrentDiamonds", panel, {-330, 215, -1.5f});
  AddUISprite(UIChild("Icon", diamonds->GetTransform(), {0, 0, 0}), kIconsCollection, "iconCurrencyGems", 40, 40);
  auto* amount = AddUILabel(UIChild("Amount", diamonds->GetTransform(), {26, 0, 0}), 30, 110, 44);
  amount->TextMesh()->SetAnchor(Engine::TextAnchor::MiddleLeft);
  boosts->labelCurrentDiamondsAmount = amount;

  Engine::GameObject* holder = UIChild("ContainerBoosts", panel, {0, 0, -1});
  boosts->containerBoosts = holder;
  boosts->boost1 = BuildBoostCard(1, holder->GetTransform(), boosts);
  boosts->boost2 = BuildBoostCard(2, holder->GetTransform(), boosts);
  boosts->boost3 = BuildBoostCard(3, holder->GetTransform(), boosts);

  Engine::GameObject* button = UIChild("ButtonCreatedPotions", panel, {0, -180, -1});
  boosts->buttonCreatedPotions = button->AddComponent<Engine::UIItem>();
  // The hit area is centred on the button's own object and matches the 300 by 84 background, which
  // is a child. A change to one size needs the same change to the other.
  button->AddComponent<Engine::UIHitArea>()->FitTo(Engine::Rect{-150, -42, 300, 84});
  boosts->spriteButtonCreatedPotionsBg =
      AddUISprite(UIChild("Background", button->GetTransform(), {0, 0, 0}), kUICollection, "buttonBlue", 300, 84);
  boosts->spriteButtonCreatedPotionsIcon =
      AddUISprite(UIChild("Icon", button->GetTransform(), {-110, 0, -0.3f}), kUICollection, "potionHPBoost", 56, 56);
  // The label's box runs from -75 to 125, clear of the potion icon, which ends at -82.
  auto* label = AddUILabel(UIChild("Label", button->GetTransform(), {25, 0, -0.5f}), 30, 200, 60);
  label->SetText("ID_CREATED_POTIONS");
  boosts->labelButtonCreatedPotions = label;

  // The badge takes the button's place once a potion is drunk: the potion
  // on the left, its name and effect beside it, the caption above.
  Engine::GameObject* badge = UIChild("ContainerUsedPotion", panel, {0, -180, -1.2f});
  boosts->containerUsedPotion = badge;
  Engine::Transform* onBadge = badge->GetTransform();
  auto* caption = AddUILabel(UIChild("TextUsedPotions", onBadge, {0, 52, 0}), 26, 400, 36);
  caption->SetText("ID_BOOST_USED_POTION");
  boosts->labelTextUsedPotions = caption;
  boosts->spriteUsedPotion = AddUISprite(UIChild("SpriteUsedPotion", onBadge, {-150, -8, 0}), kUICollection,
                                         "potionHPBoost", 60, 60);
  boosts->labelPotionName = AddUILabel(UIChild("PotionName", onBadge, {30, 6, 0}), 28, 320, 34);
  boosts->labelPotionEffect = AddUILabel(UIChild("PotionEffect", onBadge, {30, -18, 0}), 22, 320, 30, true);
}

// ---- Perks ------------------------------------------------------------------------------

constexpr float kPerkCardWidth = 220, kPerkCardHeight = 300, kPerkCardSpacing = 240;
// The heal card is 150 wide and spans 285 to 435, inside the panel's edge at 450. The row of picks
// at rest reaches 240 + 110 = 350, so it has to move at least 65 to the left before the two can
// stand side by side.
constexpr float kHealX = 360;

// A pick button: its card, its hit area and its press.
Engine::UIItem* PerkCard(Engine::GameObject* card, float width, float height) {
  AddUISlicedSprite(card, kUICollection, "popupFrame", width, height, 14);
  return AddTapArea(card, width, height);
}

// The caption's box is 20 narrower and 10 lower than the face, 220 by 54 at the default size, so
// the text keeps a margin inside the picture.
Engine::UIItem* PerkButton(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* face,
                           const char* captionKey, float width = 240, float height = 64) {
  Engine::GameObject* object = UIChild(name, parent, at);
  AddUISprite(object, kUICollection, face, width, height);
  LabelAt("Label", object->GetTransform(), {0, 0, -0.3f}, 28, width - 20, height - 10)->SetText(captionKey);
  return AddTapArea(object, width, height);
}

void FinishPerks(Engine::GameObject& root) {
  auto* perks = root.AddComponent<PerksPopupController>();
  perks->ReferencedPopup = root.GetComponent<PopupController>();
  // The frame's spec drops the close button, but the tap beside the panel is a flag of the popup
  // itself, so it is turned off here, once the popup exists.
  if (PopupController* popup = perks->ReferencedPopup.Get()) popup->AddDefaultOverlayClick = false;
  Engine::Transform* panel = Panel(root);

  // The three picks; the row moves left when the heal stands beside it.
  Engine::GameObject* row = UIChild("Perks", panel, {0, -10, -1});
  perks->perks = row;
  // These tables hold the addresses of the controller's separately named fields, so the loop below
  // fills them by slot. Their order has to agree: index 0 is Perk1 in all four.
  Engine::Handle<Engine::UIItem>* buttons[] = {&perks->buttonPerk1, &perks->buttonPerk2, &perks->buttonPerk3};
  Engine::Handle<Engine::Sprite>* sprites[] = {&perks->spritePerk1, &perks->spritePerk2, &perks->spritePerk3};
  Engine::Handle<PerksPopupController::Label>* names[] = {&perks->namePerk1, &perks->namePerk2, &perks->namePerk3};
  Engine::Handle<PerksPopupController::Label>* values[] = {&perks->valuePerk1, &perks->valuePerk2,
                                                           &perks->valuePerk3};
  for (int slot = 0; slot < 3; ++slot) {
    static const char* const kNames[] = {"Perk1", "Perk2", "Perk3"};
    Engine::GameObject* card =
        UIChild(kNames[slot], row->GetTransform(), {kPerkCardSpacing * static_cast<float>(slot - 1), 0, -0.2f});
    *buttons[slot] = PerkCard(card, kPerkCardWidth, kPerkCardHeight);
    // The icons all start with the same picture and the name and value start without text, so a
    // slot describes its perk only after the controller's fields have been filled.
    Engine::Transform* on = card->GetTransform();
    *sprites[slot] =
        AddUISprite(UIChild("Icon", on, {0, 60, -0.3f}), kIconsCollection, "iconBaseStatisticDamage", 110, 110);
    *names[slot] = LabelAt("Name", on, {0, -30, -0.3f}, 26, kPerkCardWidth - 20, 60, true);
    *values[slot] = LabelAt("Value", on, {0, -100, -0.3f}, 40, kPerkCardWidth - 20, 50);
  }

  // The heal, shown once the run has a victory.
  Engine::GameObject* heal = UIChild("HealContainer", panel, {kHealX, -10, -1});
  perks->healContainer = heal;
  // The handle has to be set before the next line, which reads it back to hang the icon and label
  // on the button. Switching the container then hides the card and everything on it together.
  perks->buttonHeal = PerkCard(UIChild("ButtonHeal", heal->GetTransform(), {0, 0, -0.2f}), 150, kPerkCardHeight);
  Engine::Transform* onHeal = perks->buttonHeal->GetTransform();
  AddUISprite(UIChild("Icon", onHeal, {0, 60, -0.3f}), kIconsCollection, "iconEffectHpRegeneration", 90, 90);
  LabelAt("Label", onHeal, {0, -40, -0.3f}, 28, 140, 80, true)->SetText("ID_PERK_HEAL");
  heal->SetActive(false);

  // The full-stats button goes with the picks while the stats are open.
  perks->checkFullStatsButton =
      PerkButton("ButtonCheckFullStats", row->GetTransform(), {0, -205, 0}, "buttonBlue", "ID_PERK_FULL_STATS", 300);

  // The hero's colosseum stats: base and current damage and HP on top, one
  // line per perk kind in two columns below.
  Engine::GameObject* stats = UIChild("FullStatsContainer", panel, {0, 0, -2});
  // The sheet's background ends up at -2 + 0.2 = -1.8, still in front of the nearest parts of the
  // picks and the heal at -1.5, so it covers them when it opens.
  perks->fullStatsContainer = stats;
  Engine::Transform* onStats = stats->GetTransform();
  AddUISlicedSprite(UIChild("Background", onStats, {0, -10, 0.2f}), kUICollection, "popupFrame", kPanelWidth - 40,
                    kPanelHeight - 110, 14);
  perks->baseDmg = LeftLabel("BaseDmg", onStats, {-410, 180, -0.3f}, 24, 400, 30);
  perks->baseMaxHP = LeftLabel("BaseMaxHP", onStats, {-410, 150, -0.3f}, 24, 400, 30);
  perks->currentDmg = LeftLabel("CurrentDmg", onStats, {10, 180, -0.3f}, 24, 400, 30);
  perks->currentMaxHP = LeftLabel("CurrentMaxHP", onStats, {10, 150, -0.3f}, 24, 400, 30);
  for (size_t i = 0; i < PerksPopupController::PerkLines; ++i) {
    const float x = i < 11 ? -410.0f : 10.0f;
    const float y = 110.0f - 27.0f * static_cast<float>(i % 11);
    perks->perkPercent[i] = LeftLabel("PerkLine", onStats, {x, y, -0.3f}, 20, 400, 26);
  }
  // This button is as high on the panel as the one that opens the stats: that one lies at -205 on
  // a row at -10, which also makes -215.
  perks->closeFullStatsButton =
      PerkButton("ButtonCloseFullStats", onStats, {0, -215, -0.3f}, "buttonYellow", "ID_OK");
  stats->SetActive(false);
}

}  // namespace

void RegisterFightPopupTemplates() {
  RegisterSummaryEnemiesTemplate();
  RegisterGameResultTemplate();
  RegisterPopupTemplate("VARNPopupBoosts", TitledPanel("ID_BOOSTS", 800, 520), FinishBoosts);
  // A choice is made by a pick: no close button, and a tap beside the panel does nothing.
  PopupFrameSpec perks = TitledPanel("ID_PERKS", kPanelWidth, kPanelHeight);
  perks.closeButton = false;
  // The spec is moved away here, so any change to the frame has to come before this line.
  RegisterPopupTemplate("VARNPopupPerks", std::move(perks), FinishPerks);
}

}  // namespace Quenthal
