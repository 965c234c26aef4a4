#include "game/content/ProfilesContent.h"

#include "app/popups/PopupController.h"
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
using Screen = ProfilesPopupController;

constexpr float kPanelWidth = 800, kPanelHeight = 560;
constexpr float kRowWidth = 700, kRowHeight = 56;
constexpr float kButtonWidth = 150, kButtonHeight = 44;
constexpr float kWindowTop = kPanelHeight / 2 - 92, kWindowBottom = -kPanelHeight / 2 + 105;
constexpr float kWindowHeight = kWindowTop - kWindowBottom;

Engine::Color Rgb(int r, int g, int b) { return Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); }

Engine::UIItem* RowButton(const char* name, Transform* row, const char* sprite, const char* key) {
  GameObject* button = UIChild(name, row, {kRowWidth / 2 - kButtonWidth / 2 - 12, 0, -0.1f});
  AddUISlicedSprite(button, kUICollection, sprite, kButtonWidth, kButtonHeight, 16);
  LabelAt("Label", button->GetTransform(), {0, 2, -0.1f}, 22, kButtonWidth - 20, kButtonHeight - 12)->SetText(key);
  return AddTapArea(button, kButtonWidth, kButtonHeight);
}

GameObject* BuildProfileEntry() {
  GameObject* row = Engine::GameObject::Create("ProfileEntry");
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
  entry->createButton = RowButton("Create", r, "buttonSlicedBigBlue", "ID_PROFILE_CREATE");
  return row;
}

void FinishProfiles(GameObject& root) {
  auto* screen = root.AddComponent<Screen>();
  auto* tweens = root.AddComponent<ProfilesPopupTweens>();
  screen->tweensController = tweens;
  tweens->profilesPopupController = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  if (Engine::UIItem* close = HandMotionToScreen(popup))
    close->OnClick.Add(Engine::Delegate<void()>::Bind(screen, &Screen::CancelButton));
  if (!popup->buttons.empty()) screen->buttonCancel = popup->buttons[0].Get();

  EntryListPanel list = BuildEntryListPanel(root, popup, tweens->sPosContainer,
                                            {kRowWidth, kRowHeight, kWindowTop, kWindowHeight, "ID_PROFILES_NO_DATA"});
  tweens->container = list.container;
  screen->entriesScrollableArea = list.scroll;
  screen->entriesContainer = list.entries;
  screen->entryPrefab = kProfileEntryTemplate;
  screen->noDataLabel = list.noData;
  if (list.loading) screen->loading = list.loading;
  tweens->PrepareScreen();
}

}  // namespace

PopupFrameSpec ProfilesPopupFrame() {
  PopupFrameSpec spec = TitledPanel("ID_PROFILES", kPanelWidth, kPanelHeight);
  // The cancel button is the slots' own: it presses the back key.
  spec.buttons = {{"ID_CANCEL", "buttonBlue", {0, -kPanelHeight / 2 + 55, -1}, false}};
  return spec;
}

PopupFinish ProfilesScreenParts() { return &FinishProfiles; }

void RegisterProfileEntryTemplate() { Engine::Templates::Register(kProfileEntryTemplate, &BuildProfileEntry); }

}  // namespace Quenthal
