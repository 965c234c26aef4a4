/*
 * Fills a registered popup with a debug menu and hands the parts to its VARNDebugManager. Build
 * adds that component to the popup's root and sets its popupController first, since the top row
 * takes the frame's close button through it. The grid and the offers panel then follow lists the
 * manager supplies, so an entry added there gets its button here. Widgets are stored in the
 * manager's fields as they are made, several through pointers to members.
 */
#include "game/content/DebugMenuPrefab.h"

#include <cctype>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "config/analytics/ShopEnums.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "tools/debug/VARNDebugManager.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Orvandel::Localization::TextMeshOutline;

// The menu fills a 1280 x 720 screen: a top row of read-outs, the stepper
// and the two fields, then a grid of eight columns.
constexpr float kPanelWidth = 1270, kPanelHeight = 712;
constexpr int kColumns = 8;
// Eight cells take 1232 of the panel's 1270 width, and the buttons keep gaps of 8 both ways.
constexpr float kCellWidth = 154, kCellHeight = 66;
constexpr float kButtonWidth = 146, kButtonHeight = 58;
constexpr float kGridTop = 196;
constexpr float kTopRowY = 246;
constexpr float kButtonBorder = 14;
constexpr int kCaptionPixels = 20;
// The offers' sub-panel: six columns over the whole menu.
constexpr int kOfferColumns = 6;
// Six cells take 1200 of the sub-panel's 1250 width, with gaps of 10 across and 12 down.
constexpr float kOfferCellWidth = 200, kOfferCellHeight = 92;
constexpr float kOfferButtonWidth = 190, kOfferButtonHeight = 80;

const Engine::Color kCaptionColor = Engine::Color::FromBytes(255, 236, 190, 255);

std::string UpperFirst(std::string name) {
  // The cast is needed because toupper has undefined behaviour for a negative char. An empty name
  // is returned as it is.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// "offerHelpWarriorSmall" as "OFFER HELP WARRIOR SMALL": words upper-cased,
// wrapped by the button's label.
std::string OfferCaption(std::string_view name) {
  std::string caption;
  // A capital starts a word, and so does the first digit of a run, told by the last character
  // already written. So "offer10Pack" becomes "OFFER 10 PACK": the 0 follows a digit and gets no
  // space. The empty test keeps a space off the front.
  for (char c : name) {
    const bool startsWord = std::isupper(static_cast<unsigned char>(c)) ||
                            (std::isdigit(static_cast<unsigned char>(c)) && !caption.empty() &&
                             !std::isdigit(static_cast<unsigned char>(caption.back())));
    if (startsWord && !caption.empty()) caption += ' ';
    caption += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return caption;
}

// A button of the UI atlas with its caption label.
Engine::UIItem* CaptionedButton(const std::string& name, Transform* parent, Vector3 at, const char* sprite,
                                float width, float height, TextMeshOutline** labelOut) {
  GameObject* object = UIChild(name.c_str(), parent, at);
  AddUISlicedSprite(object, kUICollection, sprite, width, height, kButtonBorder);
  Engine::UIItem* item = AddTapArea(object, width, height);
  TextMeshOutline* label =
      LabelAt("Label", object->GetTransform(), {0, 0, -0.5f}, kCaptionPixels, width - 14, height - 8, true);
  // Callers that don't need the label here pass null, as the stepper does; it looks the label up
  // among the button's children instead.
  if (labelOut) *labelOut = label;
  return item;
}

void BuildTopRow(VARNDebugManager& menu, Transform* panel) {
  menu.labelGameMechanicsDataRevisionNumber =
      LeftLabel("LabelGameMechanicsDataRevisionNumber", panel, {-610, kTopRowY, -1}, 24, 150, 40);
  menu.labelCurrentStage = LeftLabel("LabelCurrentStage", panel, {-450, kTopRowY, -1}, 24, 210, 40);
  // The stepper: hold to step faster.
  menu.buttonStageDecrease =
      CaptionedButton("ButtonStageDecrease", panel, {-200, kTopRowY, -1}, "buttonBlue", 56, 48, nullptr);
  menu.buttonStageIncrease =
      CaptionedButton("ButtonStageIncrease", panel, {-136, kTopRowY, -1}, "buttonBlue", 56, 48, nullptr);
  menu.buttonStageDecrease->GetGameObject()->GetComponentInChildren<TextMeshOutline>()->SetTextDirectly("-");
  menu.buttonStageIncrease->GetGameObject()->GetComponentInChildren<TextMeshOutline>()->SetTextDirectly("+");

  struct Field {
    const char* name;
    const char* caption;
    float x;
    Engine::Handle<UITextOutlineInput> VARNDebugManager::*field;
  };
  // Each row names the manager's field to fill by a pointer to member, so one loop builds both
  // inputs. An x of 40 puts the input at 100 and its caption at -80.
  const Field fields[] = {{"ArenaSizeField", "ARENA SIZE", 40, &VARNDebugManager::ArenaSizeField},
                          {"CameraScaleField", "CAMERA SCALE", 330, &VARNDebugManager::CameraScaleField}};
  for (const Field& field : fields) {
    TextMeshOutline* caption = LeftLabel((std::string(field.name) + "Caption").c_str(), panel,
                                         {field.x - 120, kTopRowY, -1}, 20, 110, 40);
    caption->SetTextDirectly(field.caption);
    caption->SetColor(kCaptionColor);
    UITextOutlineInput* input =
        AddTextOutlineField(UIChild(field.name, panel, {field.x + 60, kTopRowY, -1}), 120, 46, 24);
    input->translateEmptyDisplayText = false;
    if (auto* placeholder = input->emptyDisplayLabel.Get())
      placeholder->SetColor(Engine::Color::FromBytes(190, 180, 215, 255));
    menu.*field.field = input;
  }

  // The frame's close button is the menu's: its click hides through the menu.
  if (Engine::UIItem* close = TakeFrameCloseButton(menu.popupController.Get())) {
    close->GetGameObject()->SetName("ButtonClose");
    menu.buttonClose = close;
  }
}

void BuildGrid(VARNDebugManager& menu, Transform* panel) {
  // The centre of the first cell in a grid centred on zero: -8 * 154 / 2 + 77 = -539, which puts
  // the last column at 539. Index 9 then falls in column 1, row 1, at (-385, 130).
  const float left = -kColumns * kCellWidth / 2 + kCellWidth / 2;
  int index = 0;
  for (const VARNDebugManager::ButtonEntry& entry : VARNDebugManager::MenuButtons()) {
    const int column = index % kColumns, row = index / kColumns;
    ++index;
    const Vector3 at{left + column * kCellWidth, kGridTop - row * kCellHeight, -1};
    // Switches blue, actions yellow.
    const bool isSwitch = entry.label != nullptr;
    TextMeshOutline* label = nullptr;
    menu.*entry.button = CaptionedButton(UpperFirst(entry.field), panel, at, isSwitch ? "buttonBlue" : "buttonYellow",
                                         kButtonWidth, kButtonHeight, &label);
    // A switch's label is handed to the manager and gets no text here; an action's caption is
    // fixed, so its label is not kept.
    if (isSwitch)
      menu.*entry.label = label;
    else
      label->SetTextDirectly(entry.caption);
  }
  // An empty row in the grid's free cells after the last button, its first
  // cell at the row's origin, one cell apart: the plug-in manager fills it
  // with its own buttons.
  const int column = index % kColumns, row = index / kColumns;
  // After the loop index equals the number of entries, so this is the cell after the last one:
  // with 50 entries, column 2, row 6, at (-231, -200). The children are placed relative to it and
  // do not wrap to a new row.
  GameObject* sdk = UIChild("SdkButtons", panel, {left + column * kCellWidth, kGridTop - row * kCellHeight, -1});
  TextMeshOutline* label = nullptr;
  menu.ButtonCrossPromo =
      CaptionedButton("ButtonCrossPromo", sdk->GetTransform(), {0, 0, 0}, "buttonYellow", kButtonWidth, kButtonHeight, &label);
  label->SetTextDirectly("CROSS\nPROMO");
  menu.ButtonMoreGames = CaptionedButton("ButtonMoreGames", sdk->GetTransform(), {kCellWidth, 0, 0}, "buttonYellow",
                                         kButtonWidth, kButtonHeight, &label);
  label->SetTextDirectly("MORE\nGAMES");
}

void BuildOffersPanel(VARNDebugManager& menu, Transform* panel) {
  GameObject* container = UIChild("SpecialOffersContainer", panel, {0, 0, -4});
  AddUISlicedSprite(container, kUICollection, "popupFrame", kPanelWidth - 20, kPanelHeight - 20, 14);
  // Taps beside the offers stop here, not on the menu's buttons behind.
  AddTapArea(container, kPanelWidth - 20, kPanelHeight - 20);
  Transform* sub = container->GetTransform();
  LabelAt("Title", sub, {0, kPanelHeight / 2 - 50, -1}, 34, 600, 50)->SetTextDirectly("SPECIAL OFFERS");

  GameObject* close = UIChild("ButtonClose_specialOffers", sub, {kPanelWidth / 2 - 50, kPanelHeight / 2 - 50, -2});
  AddUISprite(close, kUICollection, "buttonClose", 60, 60);
  menu.buttonClose_specialOffers = AddTapArea(close, 60, 60);

  // With the offers' sizes the first centre is (-500, 236), and index 7 falls in column 1, row 1,
  // at (-300, 144).
  const float left = -kOfferColumns * kOfferCellWidth / 2 + kOfferCellWidth / 2;
  const float top = kPanelHeight / 2 - 120;
  int index = 0;
  for (EnumSpecialOffers offer : VARNDebugManager::OffersWithButtons()) {
    const int column = index % kOfferColumns, row = index / kOfferColumns;
    ++index;
    TextMeshOutline* label = nullptr;
    // Buttons are appended in the order of OffersWithButtons with none skipped, so a position in
    // offerButtons matches the offer's position in that list.
    menu.offerButtons.push_back(CaptionedButton(UpperFirst(VARNDebugManager::OfferButtonField(offer)), sub,
                                                {left + column * kOfferCellWidth, top - row * kOfferCellHeight, -1},
                                                "buttonYellow", kOfferButtonWidth, kOfferButtonHeight, &label));
    label->SetTextDirectly(OfferCaption(EnumName(offer)));
  }
  menu.SpecialOffersContainer = container;
}

void Build(GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  // A closed menu goes: every opening makes a fresh one.
  if (popup) popup->DestroyOnHide = true;
  GameObject* content = popup ? popup->Content.Get() : nullptr;
  // Without a popup controller or its content object nothing is built and no manager is added.
  if (!content) return;
  auto* menu = root.AddComponent<VARNDebugManager>();
  menu->popupController = popup;
  Transform* panel = content->GetTransform();
  BuildTopRow(*menu, panel);
  BuildGrid(*menu, panel);
  BuildOffersPanel(*menu, panel);
}

}  // namespace

void RegisterDebugMenuPopupTemplate() {
  // The offers panel measures itself from these same two constants and resizes with the frame; the
  // top row and the grid use their own fixed positions and do not follow.
  PopupFrameSpec frame = TitledPanel("ID_DEBUG_MENU", kPanelWidth, kPanelHeight);
  RegisterPopupTemplate("VARNPopupDebug", frame, Build);
}

}  // namespace Quenthal
