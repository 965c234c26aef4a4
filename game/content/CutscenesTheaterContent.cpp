/*
 * Hands RegisterPopupTemplate a titled panel and a callback that fills it. The callback adds the
 * theatre's controller to the popup's root, lays the buttons out under the popup's content and
 * links both ways: a button gets the controller, its cutscene type and its parts, and the
 * controller's array gets the button. One index ties name, type, grid cell and array slot
 * together, so the lists must keep the same order.
 */
#include "game/content/CutscenesTheaterContent.h"

#include <array>
#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/SpriteGrayscale.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/fight_entry/CutscenesTheaterPopupController.h"
#include "screens/fight_entry/UICutsceneButton.h"

namespace Quenthal {
namespace {

using Controller = CutscenesTheaterPopupController;
constexpr size_t kCount = Controller::CutsceneCount;
constexpr const char* kCollection = "CutscenesTheater";

// Each cutscene's name part, in list order: its button's and icon's names end with it.
constexpr std::array<const char*, kCount> kNames = {"Intro", "2", "3", "4", "5", "6", "7", "8"};

// Two rows of four under the title bar.
constexpr size_t kColumns = 4;
constexpr float kPanelWidth = 900, kPanelHeight = 560;
constexpr float kButtonWidth = 196, kButtonHeight = 170, kButtonBorder = 20;
// These steps leave gaps of 16 across and 40 down. The outer buttons reach 416 from the middle and
// the lower row ends at -230, inside the panel's half sizes of 450 and 280.
constexpr float kColumnStep = 212, kRowStep = 210, kFirstRowY = 65;
constexpr float kIconWidth = 172, kIconHeight = 97, kIconY = 18;
constexpr float kNumberY = -56;

void AddCutsceneButtons(Engine::GameObject& root) {
  Engine::GameObject* content = root.GetComponent<PopupController>()->Content.Get();
  auto* controller = root.AddComponent<Controller>();
  Engine::GameObject* grid = UIChild("Cutscenes", content->GetTransform(), {0, 0, -1});
  for (size_t i = 0; i < kCount; ++i) {
    const float column = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
    // Centres the columns on zero: column 0 gives -1.5 * 212 = -318 and column 3 gives 318. Rows
    // go downward, so i = 5 is column 1, row 1, at (-106, -145).
    const float x = (column - (kColumns - 1) / 2.0f) * kColumnStep, y = kFirstRowY - row * kRowStep;
    const std::string name = std::string("ButtonCutscene") + kNames[i];
    Engine::GameObject* object = UIChild(name.c_str(), grid->GetTransform(), {x, y, 0});
    Engine::SlicedSprite* background = AddUISlicedSprite(object, kUICollection, UICutsceneButton::AvailableSprite,
                                                         kButtonWidth, kButtonHeight, kButtonBorder);
    Engine::UIItem* item = AddTapArea(object, kButtonWidth, kButtonHeight);

    Engine::GameObject* icon = UIChild("Icon", object->GetTransform(), {0, kIconY, -0.3f});
    AddUISprite(icon, kCollection, std::string("cutsceneThumb") + kNames[i], kIconWidth, kIconHeight);
    auto* grey = icon->AddComponent<SpriteGrayscale>();

    Engine::GameObject* text = UIChild("Number", object->GetTransform(), {0, kNumberY, -0.5f});
    // The cutscene's place in the story, the same in every language.
    AddUILabel(text, 32, kButtonWidth - 40, 40)->SetTextDirectly(std::to_string(i + 1));

    auto* button = object->AddComponent<UICutsceneButton>();
    button->cutscenesTheaterPopupController = controller;
    // The type comes from the controller's list, the name and thumbnail from kNames; reordering
    // one list alone would put one cutscene's picture on another's button.
    button->currentCutsceneType = Controller::Cutscenes[i].type;
    button->buttonPlay = item;
    button->spriteButtonBackground = background;
    button->spriteIcon = grey;
    controller->cutsceneButtons[i] = button;
  }
}

}  // namespace

void RegisterCutscenesTheaterPopupTemplate() {
  RegisterPopupTemplate("VARNPopupCutscenesTheater", TitledPanel("ID_CUTSCENES_THEATER", kPanelWidth, kPanelHeight),
                        AddCutsceneButtons);
}

}  // namespace Quenthal
