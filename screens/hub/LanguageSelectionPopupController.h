#pragma once
// The language popup: a fixed grid of 24 language buttons. Each showing
// marks the button of the active language (English when it is none of
// them); a choice hides the popup, hands the language's name to the locale
// service, which redraws every text or refuses a language it does not
// define, and saves the cloud container and the preference store.
// Main thread.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UILanguageButton;

class LanguageSelectionPopupController : public ::Engine::Behaviour {
 public:
  static constexpr size_t LanguageCount = 24;
  // The name handed to the locale service for each button, in grid order.
  static const std::array<const char*, LanguageCount> LanguageNames;

  // ---- content, set by the popup's builder ----
  std::array<::Engine::Handle<UILanguageButton>, LanguageCount> buttonsLanguage;
  ::Engine::Handle<UILanguageButton> buttonLanguageCurrent;

  // index: a decimal text, "0" to "23".
  void chooseLanguage(const std::string& index);
  void DetectCurrentLanguage();

  void chooseLanguage_00();
  void chooseLanguage_01();
  void chooseLanguage_02();
  void chooseLanguage_03();
  void chooseLanguage_04();
  void chooseLanguage_05();
  void chooseLanguage_06();
  void chooseLanguage_07();
  void chooseLanguage_08();
  void chooseLanguage_09();
  void chooseLanguage_10();
  void chooseLanguage_11();
  void chooseLanguage_12();
  void chooseLanguage_13();
  void chooseLanguage_14();
  void chooseLanguage_15();
  void chooseLanguage_16();
  void chooseLanguage_17();
  void chooseLanguage_18();
  void chooseLanguage_19();
  void chooseLanguage_20();
  void chooseLanguage_21();
  void chooseLanguage_22();
  void chooseLanguage_23();

 protected:
  void Awake() override;

 private:
  // Hands the name to the locale service, which refuses one it does not define.
  static void SetActiveLanguage(const std::string& name);
};

}  // namespace Quenthal
