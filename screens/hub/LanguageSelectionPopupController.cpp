/*
 * Turns a press on one of the grid's buttons into a change of the game's language and keeps the
 * marks on the buttons in step with it. Each numbered handler passes its own number as text to
 * chooseLanguage, which checks it, moves the mark, hides the popup, switches the language and
 * saves. The mark after a press is provisional: buttonLanguageCurrent moves only in
 * DetectCurrentLanguage, which runs at the popup's next showing and reads the language that is
 * really active.
 */
#include "screens/hub/LanguageSelectionPopupController.h"

#include <charconv>

#include "app/popups/PopupController.h"
#include "app/widgets/UILanguageButton.h"
#include "core/Core.h"
#include "core/localization/ILanguage.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/Log.h"
#include "core/utility/SystemExceptions.h"
#include "data/IDataService.h"
#include "engine/device/PlayerPrefs.h"

namespace Quenthal {

// The position is the button's index, so this order, the order of buttonsLanguage and the numbers
// in the handlers must change together. One entry too few still compiles and leaves a null pointer
// at the end, which chooseLanguage cannot turn into a std::string.
const std::array<const char*, LanguageSelectionPopupController::LanguageCount>
    LanguageSelectionPopupController::LanguageNames = {
        "English", "Spanish", "Portuguese", "German",  "French",             "Italian",
        "Polish",  "Norwegian", "Finnish",  "Danish",  "Dutch",              "Swedish",
        "Russian", "Japanese", "Korean",    "ChineseTraditional", "ChineseSimplified", "Turkish",
        "Arabic",  "Malay",   "Vietnamese", "Indonesian", "Thai",            "Hindi"};

void LanguageSelectionPopupController::Awake() {
  // The popup is kept between showings: each one marks the active language afresh.
  if (auto* popup = GetComponent<PopupController>())
    popup->SubscribeToOnShow(
        ::Engine::Delegate<void()>::Bind(this, &LanguageSelectionPopupController::DetectCurrentLanguage));
}

// Accepts only a text that is a decimal number from beginning to end and below LanguageCount: "7"
// gives 7, while "", "-1", "7x" and "24" are logged and change nothing.
void LanguageSelectionPopupController::chooseLanguage(const std::string& index) {
  size_t chosen = LanguageCount;
  const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), chosen);
  if (error != std::errc() || end != index.data() + index.size() || chosen >= LanguageCount) {
    ::Orvandel::Log::Error("No language button \"" + index + "\".");
    return;
  }
  // The old mark goes first: when the chosen button is the current one, it is deselected and then
  // selected again, and so ends marked.
  if (auto* current = buttonLanguageCurrent.Get()) current->Deselect();
  if (auto* button = buttonsLanguage[chosen].Get()) button->Select();
  const std::string name = LanguageNames[chosen];
  if (auto* popup = GetComponent<PopupController>()) popup->HideClick();
  SetActiveLanguage(name);
  // The saves come after the switch, so they run with the new language already active. They also
  // run when the choice was refused.
  if (auto* data = ::Orvandel::Core::Data()) data->Save(data->DefaultCloudContainerKey());
  ::Engine::PlayerPrefs::Save();
}

void LanguageSelectionPopupController::SetActiveLanguage(const std::string& name) {
  auto* locale = ::Orvandel::Core::Locale();
  if (!locale) return;
  // An undefined name is logged by the service and, under the raising
  // exception policy, thrown as a missing language: the choice is refused
  // and the active language stays.
  try {
    // Only ArgumentException is absorbed; any other exception would leave chooseLanguage before
    // its saves.
    locale->SetActiveLanguage(std::string_view(name));
  } catch (const ::Orvandel::ArgumentException&) {
  }
}

void LanguageSelectionPopupController::DetectCurrentLanguage() {
  // Index 0 also stays in force without a locale service or an active language, so there is still
  // one button to mark.
  size_t index = 0;
  if (auto* locale = ::Orvandel::Core::Locale())
    if (const auto active = locale->ActiveLanguage())
      for (size_t i = 0; i < LanguageCount; ++i)
        if (active->Name() == LanguageNames[i]) {
          index = i;
          break;
        }
  // A refused choice left its own button marked: only the active one stays so.
  for (size_t i = 0; i < LanguageCount; ++i)
    if (auto* button = buttonsLanguage[i].Get(); button && i != index) button->Deselect();
  // Remembered for the next choice, which takes the mark off this button.
  buttonLanguageCurrent = buttonsLanguage[index];
  if (auto* button = buttonLanguageCurrent.Get()) button->Select();
}

// The handlers take no argument, so the index is written into each: chooseLanguage_07 passes "7",
// which picks Norwegian.
void LanguageSelectionPopupController::chooseLanguage_00() { chooseLanguage("0"); }
void LanguageSelectionPopupController::chooseLanguage_01() { chooseLanguage("1"); }
void LanguageSelectionPopupController::chooseLanguage_02() { chooseLanguage("2"); }
void LanguageSelectionPopupController::chooseLanguage_03() { chooseLanguage("3"); }
void LanguageSelectionPopupController::chooseLanguage_04() { chooseLanguage("4"); }
void LanguageSelectionPopupController::chooseLanguage_05() { chooseLanguage("5"); }
void LanguageSelectionPopupController::chooseLanguage_06() { chooseLanguage("6"); }
void LanguageSelectionPopupController::chooseLanguage_07() { chooseLanguage("7"); }
void LanguageSelectionPopupController::chooseLanguage_08() { chooseLanguage("8"); }
void LanguageSelectionPopupController::chooseLanguage_09() { chooseLanguage("9"); }
void LanguageSelectionPopupController::chooseLanguage_10() { chooseLanguage("10"); }
void LanguageSelectionPopupController::chooseLanguage_11() { chooseLanguage("11"); }
void LanguageSelectionPopupController::chooseLanguage_12() { chooseLanguage("12"); }
void LanguageSelectionPopupController::chooseLanguage_13() { chooseLanguage("13"); }
void LanguageSelectionPopupController::chooseLanguage_14() { chooseLanguage("14"); }
void LanguageSelectionPopupController::chooseLanguage_15() { chooseLanguage("15"); }
void LanguageSelectionPopupController::chooseLanguage_16() { chooseLanguage("16"); }
void LanguageSelectionPopupController::chooseLanguage_17() { chooseLanguage("17"); }
void LanguageSelectionPopupController::chooseLanguage_18() { chooseLanguage("18"); }
void LanguageSelectionPopupController::chooseLanguage_19() { chooseLanguage("19"); }
void LanguageSelectionPopupController::chooseLanguage_20() { chooseLanguage("20"); }
void LanguageSelectionPopupController::chooseLanguage_21() { chooseLanguage("21"); }
void LanguageSelectionPopupController::chooseLanguage_22() { chooseLanguage("22"); }
// The last index is LanguageCount - 1. A further button needs a handler here, a name in the table
// and a larger LanguageCount.
void LanguageSelectionPopupController::chooseLanguage_23() { chooseLanguage("23"); }

}  // namespace Quenthal
