/*
 * Supplies the profile slots popup: its titled frame, its scrolling list and the row template that
 * the list is filled from. The frame and the list come from the shared entry-list helpers, which
 * get this popup's sizes and text keys. BuildProfileEntry makes one row, and
 * RegisterProfileEntryTemplate files it under kProfileEntryTemplate, the same key FinishProfiles
 * passes on, so it must be registered before a list asks for rows.
 */
#include "game/content/ProfilesContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/EntryListPanel.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/heroes/ProfilesPopupController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;

constexpr float kPanelWidth = 800, kPanelHeight = 560;
constexpr float kRowWidth = 700, kRowHeight = 56;
constexpr float kButtonWidth = 150, kButtonHeight = 44;
// The window runs from 188 down to -175, 363 high; the 105 units below it keep the rows clear of
// the panel's foot.
constexpr float kWindowTop = kPanelHeight / 2 - 92, kWindowBottom = -kPanelHeight / 2 + 105;
constexpr float kWindowHeight = kWindowTop - kWindowBottom;

// Dividing by 255.0f keeps the fraction that integer division would drop: 60 becomes about 0.24,
// not 0.
Engine::Color Rgb(int r, int g, int b) { return Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); }

Engine::UIItem* RowButton(const char* name, Transform* row, const char* sprite, const char* key) {
  // The centre falls at 350 - 75 - 12 = 263, so the button ends 12 inside the row's right edge.
  GameObject* button = UIChild(name, row, {kRowWidth / 2 - kButtonWidth / 2 - 12, 0, -0.1f});
  AddUISlicedSprite(button, kUICollection, sprite, kButtonWidth, kButtonHeight, 16);
  LabelAt("Label", button->GetTransform(), {0, 2, -0.1f}, 22, kButtonWidth - 20, kButtonHeight - 12)->SetText(key);
  return AddTapArea(button, kButtonWidth, kButtonHeight);
}

GameObject* BuildProfileEntry() {
  GameObject* row = Engine::GameObject::Create("ProfileEntry");
  // The row is created without a parent through GameObject::Create, so its layer is set by hand.
  row->SetLayer(kUILayer);
  Transform* r = row->GetTransform();
  auto* entry = row->AddComponent<ProfileEntry>();
  entry->currentRealmLabelColor = Rgb(0xFF, 0xD2, 0x3F);
  entry->currentRealmColor = Rgb(60, 150, 90);
  entry->otherRealmColor = Rgb(70, 112, 190);
  entry->lockedRealmColor = Rgb(90, 90, 104);
  entry->lockedRealmLabelColor = Rgb(180, 180, 190);
  entry->bg = AddUISlicedSprite(UIChild("Background", r, {0, 0, 0.2f}), kAvatarsCollection, "profileAvatarCell",
                                kRowWidth, kRowHeight, 16);
  auto* name = LeftLabel("Name", r, {-kRowWidth / 2 + 24, 0, 0}, 28, 220, kRowHeight - 12);
  name->SetText("ID_PROFILE_NUMBER", "1");
  entry->nameLabel = name;
  auto* realm = LabelAt("Realm", r, {-20, 0, 0}, 24, 220, kRowHeight - 16);
  realm->SetText("ID_REALM_NUMBER", "");
  entry->realmLabel = realm;
  entry->selectButton = RowButton("Select", r, "buttonSlicedBigYellow", "ID_SELECT");
  // Lies exactly over the select button; a row is meant to show one of the two.
  entry->createButton = RowButton("Create", r, "buttonSlicedBigBlue", "ID_PROFILE_CREATE");
  return row;
}

void FinishProfiles(GameObject& root) {
  // The member pointer names the tweens field that holds this popup's controller, which lets the
  // shared code serve different popups.
  FinishEntryListScreen(root, &ProfilesPopupTweens::profilesPopupController, kProfileEntryTemplate,
                        {kRowWidth, kRowHeight, kWindowTop, kWindowHeight, "ID_PROFILES_NO_DATA"});
}

}  // namespace

PopupFrameSpec ProfilesPopupFrame() { return EntryListFrame("ID_PROFILES", kPanelWidth, kPanelHeight); }

PopupFinish ProfilesScreenParts() { return &FinishProfiles; }

// Passes the function itself, so no row is built at this point.
void RegisterProfileEntryTemplate() { Engine::Templates::Register(kProfileEntryTemplate, &BuildProfileEntry); }

}  // namespace Quenthal
