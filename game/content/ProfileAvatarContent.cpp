/*
 * Builds the avatar picker on top of a titled popup frame: a scrolling grid of avatar cells, a
 * toast for locked avatars and a smiley. ProfileAvatarPopupFrame describes the frame, and
 * ProfileAvatarScreenParts returns FinishProfileAvatar, which works on the popup's root object.
 * That function adds the controller and its tweens, moves the frame's content into a container of
 * their own and calls BuildGrid, which makes the cells through AddCell. The parts are joined by
 * pointers written into the controller, tweens and grid, so these have to be filled before
 * PrepareScreen runs.
 */
#include "game/content/ProfileAvatarContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/SpriteGrayscale.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/heroes/ProfileAvatarPopupController.h"
#include "screens/heroes/ProfileAvatarsGrid.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;

constexpr float kPanelWidth = 900, kPanelHeight = 560;
constexpr int32_t kColumns = 8;
constexpr int32_t kSimpleAvatars = 8;
constexpr float kCellStep = 104, kCellSize = 96, kPictureSize = 84;
// The grid's window below the title bar holds whole rows, so a grid scrolled
// to either end cuts no row at the window's edge; the room left over is
// shared above and below it.
constexpr float kRoomTop = kPanelHeight / 2 - 92, kRoomBottom = -kPanelHeight / 2 + 22;
// The room runs from 188 down to -258, which is 446 units; 446 / 104 is about 4.3, and the cast to
// int cuts that to 4 rows, a window 416 high.
constexpr float kWindowHeight = kCellStep * static_cast<float>(static_cast<int32_t>((kRoomTop - kRoomBottom) / kCellStep));
// Half of the 30 units left over goes above the window: it starts at 188 - 15 = 173 and ends at
// -243.
constexpr float kWindowTop = kRoomTop - (kRoomTop - kRoomBottom - kWindowHeight) / 2;
constexpr float kToastWidth = 620, kToastHeight = 110;

// The running index sets the cell's place, while id and simple say which avatar it holds, so both
// kinds flow on through the same rows. Index 63, for example, gives row 7 and column 7, hence x =
// 3.5 * 104 = 364 and y = -52 - 728 = -780.
UIProfileAvatar* AddCell(UIProfileAvatarsController& grid, Transform* content, int32_t index, int32_t id,
                         bool simple) {
  const int32_t row = index / kColumns, column = index % kColumns;
  const float x = (static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCellStep;
  const float y = -kCellStep / 2 - static_cast<float>(row) * kCellStep;
  const std::string name = "Avatar" + std::to_string(index);
  GameObject* object = UIChild(name.c_str(), content, {x, y, 0});
  auto* cell = object->AddComponent<UIProfileAvatar>();
  cell->avatarId = id;
  cell->simpleAvatar = simple;
  // Rows are numbered from 1 here, although the layout above counts them from 0.
  cell->rowId = row + 1;
  cell->avatarsController = &grid;
  cell->spriteAvatarBackground =
      AddUISlicedSprite(UIChild("Frame", object->GetTransform(), {0, 0, 0.1f}), kAvatarsCollection,
                        "profileAvatarCell", kCellSize, kCellSize, 20);
  Engine::Sprite* picture = AddUISprite(UIChild("Picture", object->GetTransform(), {0, 0, 0}), kAvatarsCollection,
                                        simple ? "playerAvatarSimple1" : "playerAvatar0", kPictureSize, kPictureSize);
  picture->GetGameObject()->AddComponent<SpriteGrayscale>();
  cell->spriteAvatar = picture;
  AddTapArea(object, kCellSize, kCellSize);
  grid.profileAvatars.emplace_back(cell);
  return cell;
}

void BuildGrid(ProfileAvatarPopupController& screen, Transform* panel) {
  // Inactive until every cell is in: its enable scrolls to the chosen one.
  GameObject* gridObject = UIChild("Avatars", panel, {0, 0, -1});
  gridObject->SetActive(false);
  auto* grid = gridObject->AddComponent<UIProfileAvatarsController>();
  screen.avatarsController = grid;

  // The area's origin is the top edge of the window, so the cells run down from y = 0 and the tap
  // background is centred half a window lower.
  GameObject* area = UIChild("ScrollArea", gridObject->GetTransform(), {0, kWindowTop, 0});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  scroll->backgroundUIItem =
      AddTapArea(UIChild("Background", area->GetTransform(), {0, -kWindowHeight / 2, 0.3f}), kPanelWidth - 40,
                 kWindowHeight);
  GameObject* content = UIChild("Content", area->GetTransform(), {0, 0, 0});
  scroll->contentContainer = content->GetTransform();
  grid->scrollAvatars = scroll;
  int32_t index = 0;
  for (int32_t id = 0; id < AvatarManager::AvatarCount; ++id) AddCell(*grid, content->GetTransform(), index++, id, false);
  // Simple avatars get the ids -1 to -8, which cannot clash with the collection's ids counted up
  // from 0.
  for (int32_t k = 1; k <= kSimpleAvatars; ++k) AddCell(*grid, content->GetTransform(), index++, -k, true);
  // Rounds up so that a part-filled last row still counts: 63 + 8 cells give (71 + 7) / 8 = 9
  // rows, a content length of 936 behind the 416 window.
  const int32_t rows = (index + kColumns - 1) / kColumns;
  scroll->SetContentLength(static_cast<float>(rows) * kCellStep);
  scroll->SetVisibleAreaLength(kWindowHeight);

  GameObject* toast = UIChild("LockedAvatarToast", gridObject->GetTransform(),
                              {0, grid->sPosContainerLockedAvatarToast, -3});
  AddUISlicedSprite(UIChild("Back", toast->GetTransform(), {0, 0, 0.1f}), kAvatarsCollection, "profileAvatarToast",
                    kToastWidth, kToastHeight, 24);
  grid->labelAvatarUnlockText = LabelAt("Text", toast->GetTransform(), {0, 0, 0}, 30, kToastWidth - 50,
                                        kToastHeight - 30, true);
  grid->containerLockedAvatarToast = toast;
  toast->SetActive(false);
  gridObject->SetActive(true);
}

void FinishProfileAvatar(GameObject& root) {
  auto* screen = root.AddComponent<ProfileAvatarPopupController>();
  auto* tweens = root.AddComponent<ProfileAvatarPopupTweens>();
  screen->tweensController = tweens;
  tweens->profileAvatarPopupController = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  Engine::UIItem* close = HandMotionToScreen(popup);
  // The frame may yield no close button; the list then stays without this entry.
  if (close) screen->buttonsClose.emplace_back(close);
  tweens->spriteBackground = popup->Overlay;

  // The frame's panel, title and close button travel with the grid.
  GameObject* container = UIChild("ContainerAvatars", root.GetTransform(), {0, tweens->sPosContainerAvatars, -2});
  tweens->containerAvatars = container->GetTransform();
  Transform* c = container->GetTransform();
  if (GameObject* panel = popup->Content.Get()) panel->GetTransform()->SetParent(c, false);
  // Without frame content the smiley and the grid hang directly on the container, so they still
  // move with it.
  Transform* panel = popup->Content ? popup->Content->GetTransform() : c;
  GameObject* smiley = UIChild("Smiley", panel, {-kPanelWidth / 2 + 40, kPanelHeight / 2 - 30, -2});
  AddUISprite(smiley, kAvatarsCollection, "profileAvatarSmiley", 84, 84);
  smiley->SetActive(false);
  screen->smiley = smiley;
  BuildGrid(*screen, panel);
  // Comes after the background and the container are handed to the tweens.
  tweens->PrepareScreen();
  container->SetActive(false);
}

}  // namespace

PopupFrameSpec ProfileAvatarPopupFrame() { return TitledPanel("ID_CHOOSE_AVATAR", kPanelWidth, kPanelHeight); }
PopupFinish ProfileAvatarScreenParts() { return &FinishProfileAvatar; }

}  // namespace Quenthal
