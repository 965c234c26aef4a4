#include "screens/hub/LanguageSelectionPopupController.h"

namespace Quenthal {

const std::array<const char*, LanguageSelectionPopupController::LanguageCount>
    LanguageSelectionPopupController::LanguageNames = {
        "English", "Spanish", "Portuguese", "German",  "French",             "Italian",
        "Polish",  "Norwegian", "Finnish",  "Danish",  "Dutch",              "Swedish",
        "Russian", "Japanese", "Korean",    "ChineseTraditional", "ChineseSimplified", "Turkish",
        "Arabic",  "Malay",   "Vietnamese", "Indonesian", "Thai",            "Hindi"};

// Stubs until the language popup lands.
void LanguageSelectionPopupController::chooseLanguage(const std::string&) {}
void LanguageSelectionPopupController::DetectCurrentLanguage() {}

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
void LanguageSelectionPopupController::chooseLanguage_23() { chooseLanguage("23"); }

}  // namespace Quenthal
