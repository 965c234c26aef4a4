/*
 * Supplies the realm list with its frame, its finishing step and its row template, and leaves the
 * scrolling and the loading and no-data parts to the shared entry-list code. FinishRealms passes
 * that code the row template's name and the row and window sizes, so the rows built by
 * BuildRealmEntry and the list's spacing rest on the same constants. The row template has to be
 * registered before the list first makes a row.
 */
#include "game/content/RealmsContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/EntryListPanel.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/heroes/RealmsPopupController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;

constexpr float kPanelWidth = 800, kPanelHeight = 560;
constexpr float kRowWidth = 700, kRowHeight = 48;
constexpr float kButtonWidth = 150, kButtonHeight = 40;
// The rows' window below the title bar and above the cancel button.
constexpr float kWindowTop = kPanelHeight / 2 - 92, kWindowBottom = -kPanelHeight / 2 + 105;
// The window runs from 280 - 92 = 188 down to -280 + 105 = -175, so it is 363 high: about seven
// and a half rows of 48, before any spacing.
constexpr float kWindowHeight = kWindowTop - kWindowBottom;

GameObject* BuildRealmEntry() {
  GameObject* row = Engine::GameObject::Create("RealmEntry");
  row->SetLayer(kUILayer);
  Transform* r = row->GetTransform();
  auto* entry = row->AddComponent<RealmEntry>();
  // The colours are stored on the entry for its own use; nothing is tinted here. Dividing by
  // 255.0f matters, since 70 / 255 in whole numbers would give 0.
  entry->otherRealmColor = Engine::Color(70 / 255.0f, 112 / 255.0f, 190 / 255.0f, 1);
  entry->lockedRealmColor = Engine::Color(104 / 255.0f, 104 / 255.0f, 116 / 255.0f, 1);
  entry->bg = AddUISlicedSprite(UIChild("Background", r, {0, 0, 0.2f}), kAvatarsCollection, "profileAvatarCell",
                                kRowWidth, kRowHeight, 16);
  // Left-aligned from x = -350 + 24 = -326, so short and long realm numbers start at the same
  // place.
  auto* name = LeftLabel("Name", r, {-kRowWidth / 2 + 24, 0, 0}, 26, 180, kRowHeight - 10);
  name->SetText("ID_REALM_NUMBER", "1");
  entry->nameLabel = name;
  auto* recommended = LabelAt("Recommended", r, {-60, 0, 0}, 22, 180, kRowHeight - 14);
  recommended->SetText("ID_REALM_RECOMMENDED");
  entry->recomendedLabel = recommended;
  entry->protectionLabel = LabelAt("Protection", r, {kRowWidth / 2 - 110, 0, 0}, 22, 200, kRowHeight - 14);
  // Most rows show neither mark: hidden from the start, a mark builds its
  // outline copies only on the rows that show it.
  recommended->GetGameObject()->SetActive(false);
  entry->protectionLabel->GetGameObject()->SetActive(false);
  // The centre is at 350 - 75 - 12 = 263, which leaves 12 units between the button's right edge
  // and the row's. It lies in front of the protection label, which shares this end of the row.
  GameObject* button = UIChild("Select", r, {kRowWidth / 2 - kButtonWidth / 2 - 12, 0, -0.1f});
  AddUISlicedSprite(button, kUICollection, "buttonSlicedBigYellow", kButtonWidth, kButtonHeight, 16);
  LabelAt("Label", button->GetTransform(), {0, 2, -0.1f}, 22, kButtonWidth - 20, kButtonHeight - 10)->SetText("ID_SELECT");
  entry->selectButton = AddTapArea(button, kButtonWidth, kButtonHeight);
  return row;
}

void FinishRealms(GameObject& root) {
  // The values in braces are matched by position: row width, row height, window top, window
  // height, then the text key for an empty list.
  FinishEntryListScreen(root, &RealmsPopupTweens::realmsPopupController, kRealmEntryTemplate,
                        {kRowWidth, kRowHeight, kWindowTop, kWindowHeight, "ID_REALMS_NO_DATA"});
}

}  // namespace

PopupFrameSpec RealmsPopupFrame() { return EntryListFrame("ID_REALMS", kPanelWidth, kPanelHeight); }

PopupFinish RealmsScreenParts() { return &FinishRealms; }

void RegisterRealmEntryTemplate() { Engine::Templates::Register(kRealmEntryTemplate, &BuildRealmEntry); }

}  // namespace Quenthal
