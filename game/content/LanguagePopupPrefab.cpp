/*
 * Registers the language popup's template and fills its frame with a grid of buttons, one per
 * language. The captions, the click handlers and the controller's button list all share one index,
 * so a language's position must be the same in all three. The frame comes from the shared popup
 * code; the function here adds the controller to the root and hangs the grid under the frame's
 * content.
 */
#include "game/content/LanguagePopupPrefab.h"

#include <array>

#include "app/popups/PopupController.h"
#include "app/widgets/UILanguageButton.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/hub/LanguageSelectionPopupController.h"

namespace Quenthal {
namespace {

using Controller = LanguageSelectionPopupController;
// Sizes both tables below. If the count grew without new entries, the tables would still compile,
// with null captions and null handlers at the end.
constexpr size_t kCount = Controller::LanguageCount;

// Each language in its own words, in the order of the controller's names.
// The shipped fonts have no Thai or Devanagari letters: those two are
// written in Latin ones, so their buttons are not blank.
constexpr std::array<const char*, kCount> kCaptions = {
    "English",       "Español",    "Português",        "Deutsch", "Français", "Italiano",
    "Polski",        "Norsk",      "Suomi",            "Dansk",   "Nederlands", "Svenska",
    "Русский",       "日本語",     "한국어",           "繁體中文", "简体中文", "Türkçe",
    "العربية",       "Bahasa Melayu", "Tiếng Việt",    "Bahasa Indonesia", "Thai", "Hindi"};

// The handlers take no argument, so the choice of language lies wholly in which one is bound;
// entry i must serve caption i.
constexpr std::array<void (Controller::*)(), kCount> kHandlers = {
    &Controller::chooseLanguage_00, &Controller::chooseLanguage_01, &Controller::chooseLanguage_02,
    &Controller::chooseLanguage_03, &Controller::chooseLanguage_04, &Controller::chooseLanguage_05,
    &Controller::chooseLanguage_06, &Controller::chooseLanguage_07, &Controller::chooseLanguage_08,
    &Controller::chooseLanguage_09, &Controller::chooseLanguage_10, &Controller::chooseLanguage_11,
    &Controller::chooseLanguage_12, &Controller::chooseLanguage_13, &Controller::chooseLanguage_14,
    &Controller::chooseLanguage_15, &Controller::chooseLanguage_16, &Controller::chooseLanguage_17,
    &Controller::chooseLanguage_18, &Controller::chooseLanguage_19, &Controller::chooseLanguage_20,
    &Controller::chooseLanguage_21, &Controller::chooseLanguage_22, &Controller::chooseLanguage_23};

// Four columns of six rows below the title bar.
constexpr size_t kColumns = 4;
// The buttons leave gaps of 12 both ways. Columns are centred at -318, -106, 106 and 318, so the
// outer edges reach 418 of the panel's 450. Rows run from 158 down to -222, and the last ends at
// -254, above the panel's bottom at -290.
constexpr float kPanelWidth = 900, kPanelHeight = 580;
constexpr float kButtonWidth = 200, kButtonHeight = 64, kButtonBorder = 20;
constexpr float kColumnStep = 212, kRowStep = 76;
constexpr float kGridTop = kPanelHeight / 2 - 132;

// Needs a root that already carries a PopupController with its Content set, as neither is checked
// for null.
void AddLanguageButtons(Engine::GameObject& root) {
  Engine::GameObject* content = root.GetComponent<PopupController>()->Content.Get();
  auto* controller = root.AddComponent<Controller>();
  Engine::GameObject* grid = UIChild("Languages", content->GetTransform(), {0, 0, -1});
  for (size_t i = 0; i < kCount; ++i) {
    // The division is done on integers before the cast, so rows are whole: index 13 gives column
    // 1, row 3, hence x -106 and y 158 - 228 = -70.
    const float column = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
    const float x = (column - (kColumns - 1) / 2.0f) * kColumnStep, y = kGridTop - row * kRowStep;
    // Padded to two digits, as in Language05, to match the numbering of the handlers.
    const std::string name = std::string("Language") + (i < 10 ? "0" : "") + std::to_string(i);
    Engine::GameObject* object = UIChild(name.c_str(), grid->GetTransform(), {x, y, 0});
    Engine::SlicedSprite* background = AddUISlicedSprite(object, kUICollection, UILanguageButton::UnselectedSprite,
                                                         kButtonWidth, kButtonHeight, kButtonBorder);
    Engine::UIItem* item = AddTapArea(object, kButtonWidth, kButtonHeight);
    item->OnClick.Add(Engine::Delegate<void()>::Bind(controller, kHandlers[i]));

    Engine::GameObject* text = UIChild("Label", object->GetTransform(), {0, 0, -0.5f});
    auto* label = AddUILabel(text, 28, kButtonWidth - 24, kButtonHeight - 16);
    // The language's own name, the same in every language.
    label->SetTextDirectly(kCaptions[i]);

    auto* button = object->AddComponent<UILanguageButton>();
    button->spriteButtonBackground = background;
    button->labelLanguageIsoCode = label;
    // Every button leaves here deselected; marking the active language is not done in this loop.
    button->Deselect();
    controller->buttonsLanguage[i] = button;
  }
}

}  // namespace

// The panel takes the same size constants as the grid, so a change of height moves the top row
// with it.
void RegisterLanguagePopupTemplate() {
  RegisterPopupTemplate("VARNPopupLanguageSelection", TitledPanel("ID_LANGUAGE", kPanelWidth, kPanelHeight),
                        AddLanguageButtons);
}

}  // namespace Quenthal
