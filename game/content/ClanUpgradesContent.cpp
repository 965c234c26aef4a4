/*
 * Builds the clan upgrades list and the entry it is filled with. BuildClanUpgradesView assembles
 * the view on a container and stores in its controller the parts it works with, while BuildEntry
 * makes a single row with its closed face and a hidden panel of three donation tiers. The view
 * refers to the entry by template name, not by object, so RegisterClanUpgradesTemplates has to run
 * before an entry is instantiated under that name. Positions are local to the parent, and a
 * smaller z stands nearer the viewer, which keeps labels in front of their backgrounds.
 */
#include "game/content/ClanUpgradesContent.h"

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/ClanFormContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/ClanViewParts.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/clans/ClanUpgradeEntryController.h"
#include "screens/clans/ClanViewUpgradesController.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;
using Entry = ClanUpgradeEntryController;

constexpr float kEntryWidth = 1300;
// The background is drawn in its own units at this scale: closed it stands
// 126 high, open 190, so an open panel sinks the entries below by 63.
constexpr float kBackgroundScale = 0.3f;
// The view draws its rows at 0.62 of their own size: 1300 wide becomes 806, which fits the plate
// of 960. Sizes inside an entry stay in unscaled units.
constexpr float kListScale = 0.62f;
constexpr float kBarWidth = 420, kBarHeight = 24;

// A tier's pay button: its face, its price and the coin beside it.
GameObject* PayButton(const char* name, Transform* parent, const char* face, const char* coin,
                      Engine::Handle<Label>& price, Engine::Handle<Engine::UIItem>& tap) {
  // The gold and diamond buttons of a tier are both built at this offset, so a tier has room to
  // show one of them at a time. The new label and tap area go out through price and tap, which
  // BuildEntry points at the entry's own handles.
  GameObject* button = UIChild(name, parent, {0, -22, 0});
  Transform* b = button->GetTransform();
  AddUISlicedSprite(UIChild("Background", b, {0, 0, 0.1f}), kUICollection, face, 220, 46, 16);
  Label* label = LabelAt("Price", b, {-16, 0, -0.1f}, 22, 150, 34);
  label->outlinesCount = 4;
  price = label;
  // The std::string makes this compare the text, where two plain char pointers would compare
  // addresses. A coin other than gold gets the diamond from the clans atlas.
  AddUISprite(UIChild("Coin", b, {78, 0, -0.1f}), coin == std::string("gold") ? kIconsAtlas : kClansAtlas,
              coin == std::string("gold") ? "iconCurrencyGold" : "clanDiamond", 28, 26);
  tap = AddTapArea(button, 220, 46);
  return button;
}

GameObject* BuildEntry() {
  GameObject* root = GameObject::Create("ClanUpgradeEntry");
  root->SetLayer(kUILayer);
  Transform* r = root->GetTransform();
  auto* entry = root->AddComponent<Entry>();
  GameObject* body = UIChild("Body", r, {0, 63, 0.3f});
  body->GetTransform()->SetLocalScale({kBackgroundScale, kBackgroundScale, 1});
  // The width is divided by the body's scale to cancel it: 1300 / 0.3 is about 4333 units, drawn
  // 1300 wide again. The height stays in the background's own units.
  auto* bg = AddUISlicedSprite(UIChild("BG", body->GetTransform(), {0, 0, 0}), kClansAtlas, "clanRow",
                               kEntryWidth / kBackgroundScale, Entry::kClosedHeight, 40);
  // Hung by its top edge at y 63, so a taller background grows downward while the icon and labels
  // keep their place.
  bg->SetAnchor(Engine::SpriteAnchor::UpperCenter);
  entry->BG = bg;
  entry->ThemeSprites_00 = {bg};
  entry->ColorsTheme00 = {Color::FromBytes(255, 243, 214, 255), Color::FromBytes(232, 214, 178, 255)};

  const float left = -kEntryWidth / 2;
  entry->Icon = AddUISprite(UIChild("Icon", r, {left + 70, 0, -0.1f}), kIconsAtlas, "iconBaseStatisticDamage", 90, 90);
  entry->Title = ClanInkLabel(LeftLabel("Title", r, {left + 135, 30, -0.1f}, 34, 420, 46));
  entry->currentAndMaxLevelLabel = ClanInkLabel(LeftLabel("Level", r, {left + 135, -18, -0.1f}, 26, 300, 36));
  Label* value = LeftLabel("CurrentUpgradeValue", r, {-120, 30, -0.1f}, 30, 420, 44);
  value->SetOutlineColor(Color::FromBytes(60, 40, 20, 255));
  entry->CurrentUpgradeValue = value;

  GameObject* bar = UIChild("UpgradeProgressBar", r, {90, -22, -0.1f});
  auto* back = AddUISlicedSprite(bar, kClansAtlas, "clanFaceBarBack", kBarWidth, kBarHeight, 8);
  entry->UpgradeProgressBar = back;
  // Starts at the bar's left end, x -210, and is anchored there, so a narrower fill shrinks
  // towards the left.
  GameObject* fill = UIChild("Fill", bar->GetTransform(), {-kBarWidth / 2, 0, -0.05f});
  auto* fillSprite = AddUISlicedSprite(fill, kClansAtlas, "clanFaceBarFill", kBarWidth, kBarHeight, 8);
  fillSprite->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  entry->UpgradeProgressFill = fill;
  // Light on the dark bar.
  entry->CurrentGoldProgressValue = LabelAt("CurrentGoldProgressValue", bar->GetTransform(), {0, 0, -0.1f}, 18, kBarWidth, 22);

  // Takes the same place and size as the progress bar, so it can be shown instead of it.
  GameObject* max = UIChild("MaxContent", r, {90, -22, -0.1f});
  // A full bar in gold: nothing more to donate.
  AddUISlicedSprite(UIChild("Full", max->GetTransform(), {0, 0, 0}), kClansAtlas, "clanFaceBarFill", kBarWidth,
                    kBarHeight, 8)
      ->SetColor(kClanGold);
  max->SetActive(false);
  entry->maxContent = max;

  GameObject* upgrade = UIChild("ButtonUpgrade", r, {kEntryWidth / 2 - 130, 0, -0.1f});
  AddUISlicedSprite(UIChild("Background", upgrade->GetTransform(), {0, 0, 0.1f}), kUICollection,
                    "buttonSlicedBigYellow", 200, 70, 20);
  LabelAt("Label", upgrade->GetTransform(), {0, 0, -0.1f}, 26, 180, 40)->SetText("ID_UPGRADE");
  entry->buttonUpgrade = AddTapArea(upgrade, 200, 70);

  GameObject* details = UIChild("DetailsContent", r, {0, Entry::kDetailsClosedY, -0.05f});
  Transform* d = details->GetTransform();
  // The entry keeps its tap areas in separate named fields. These tables of pointers let the loop
  // below fill them by index, so their order must follow the tier numbers.
  const std::array<Engine::Handle<Engine::UIItem>*, 3> gold{&entry->buttonPayGoldTier1, &entry->buttonPayGoldTier2,
                                                             &entry->buttonPayGoldTier3};
  const std::array<Engine::Handle<Engine::UIItem>*, 3> diamonds{
      &entry->buttonPayDiamondsTier1, &entry->buttonPayDiamondsTier2, &entry->buttonPayDiamondsTier3};
  const std::array<Engine::Handle<Engine::UIItem>*, 3> grey{
      &entry->buttonNotAvailableTier1, &entry->buttonNotAvailableTier2, &entry->buttonNotAvailableTier3};
  for (size_t k = 0; k < 3; ++k) {
    const std::string name = "Tier" + std::to_string(k + 1);
    // Tiers stand 360 apart around the middle: k of 0, 1 and 2 gives x of -360, 0 and 360.
    GameObject* tier = UIChild(name.c_str(), d, {-360 + 360.0f * static_cast<float>(k), -45, 0});
    Transform* t = tier->GetTransform();
    entry->XPPointsLabels[k] = ClanInkLabel(LabelAt("Points", t, {0, 14, -0.1f}, 22, 300, 30));
    entry->ButtonsGold[k] =
        PayButton("ButtonGold", t, "buttonSlicedBigYellow", "gold", entry->UpgradeButtonsLabels[k], *gold[k]);
    entry->ButtonsDiamonds[k] = PayButton("ButtonDiamonds", t, "buttonSlicedBigBlue", "diamonds",
                                          entry->UpgradeButtonsDiamondsLabels[k], *diamonds[k]);
    // Shares the pay buttons' centre but is nearer and slightly larger, 230 by 54 against 220 by
    // 46, so it covers them whole when shown, with its own tap area in front of theirs.
    GameObject* cover = UIChild("ButtonNotAvailable", t, {0, -22, -0.5f});
    AddUISlicedSprite(cover, kClansAtlas, "clanCover", 230, 54, 14);
    *grey[k] = AddTapArea(cover, 230, 54);
    cover->SetActive(false);
    entry->ButtonsGrayedOut[k] = cover;
  }
  // A new entry starts closed, in step with the closed height and closed details position used
  // above.
  details->SetActive(false);
  entry->DetailsContent = details;
  return root;
}

}  // namespace

ClanViewUpgradesController* BuildClanUpgradesView(GameObject& container) {
  auto* view = container.AddComponent<ClanViewUpgradesController>();
  view->Container = &container;
  Transform* v = container.GetTransform();
  AddUISprite(UIChild("Plate", v, {0, 0, 0.2f}), kClansAtlas, "clanViewPanel", 960, 400);
  Transform* rows = nullptr;
  // The first row is centred on the list's origin and reaches 63 above it, about 39 at this scale.
  // Lowering the list by that much puts the row's top at 185 on the plate. The window of 510 is
  // then drawn about 316 long and ends near -131, clear of the label at -178.
  view->ClanUpgradeEntriesArea = AddClanList(v, "ClanUpgradeEntriesArea", "ClanUpgradeEntriesContainer",
                                             {0, 185 - 63 * kListScale, -0.3f}, kListScale, kEntryWidth, 126, 510, rows);
  // Has to follow AddClanList, which sets rows through its last parameter.
  view->ClanUpgradeEntriesContainer = rows;
  view->UpgradeEntryPrefab = kClanUpgradeEntryTemplate;
  view->MaxDonationInformation = LabelAt("MaxDonationInformation", v, {0, -178, -0.4f}, 24, 800, 36);
  AddClanLoading(v, *view);
  return view;
}

void RegisterClanUpgradesTemplates() { Engine::Templates::Register(kClanUpgradeEntryTemplate, &BuildEntry); }

}  // namespace Quenthal
