#pragma once
// The localization service: chooses the starting language (stored choice,
// device language, configured fallbacks) and keeps the choice in the data
// service's "localeLang" property; resolves keys in a language, reading the
// configuration's translation tree in place; tells observers and
// LanguageChanged subscribers when the language changes; converts
// right-to-left text to display order; and checks, once per font and
// language, that a font can draw every text of a language.

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/AsyncCoreService.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/LocalizationConfigNodeController.h"
#include "core/utility/SmartProperty.h"

namespace Orvandel::Localization {

// The languages a font passed, and those already checked.
struct FontValidationData {
  std::vector<std::string> supportedLanguage;
  std::vector<std::string> checkedLanguages;
};

class LocalizationService : public AsyncCoreService,
                            public virtual ILocaleService,
                            public virtual LocaleService,
                            public virtual Locale,
                            public virtual ILocaleModule {
 public:
  static constexpr const char* LanguagePropertyKey = "localeLang";
  static constexpr const char* NoLanguageMessage =
      "Language to set is null, or the used language identifier is incorrect and the language is not defined in Config";

  using ILocalizationService::GetStringFormat;

  LocalizationService() = default;
  ~LocalizationService() override = default;

  const std::shared_ptr<Configuration::LocalizationConfigNode>& ConfigNode() const { return controller_.configNode(); }
  // The stored-language handle: the data service's "localeLang" property, or
  // an in-memory one without a data service.
  const std::shared_ptr<SmartProperty<std::string>>& LanguageProperty() const { return languageProperty_; }

  LanguagePtr ActiveLanguage() const override { return activeLanguage_; }
  LanguagePtr GetLanguage(std::string_view languageName) const override;

  std::string GetString(std::string_view key) const override;
  std::string GetString(std::string_view key, std::string_view languageName) const override;
  std::string GetString(std::string_view key, const LanguagePtr& language) const override;
  std::string GetStringFormat(std::string_view key, std::span<const Engine::FormatArg> values) const override;
  bool TryGetString(std::string_view key, std::string& text) const override;
  bool TryGetString(std::string_view key, std::string_view languageName, std::string& text) const override;
  bool TryGetString(std::string_view key, const LanguagePtr& language, std::string& text) const override;
  bool TryGetStringFormat(std::string_view key, std::string& text,
                          std::span<const Engine::FormatArg> values) const override;

  std::string ApplyBiDi(std::string_view text) const override;
  std::string ApplyBiDi(std::string_view text, const LanguagePtr& language) const override;

  void SetActiveLanguage(int systemLanguage) override;
  void SetActiveLanguage(std::string_view languageName) override;
  void SetActiveLanguage(const LanguagePtr& language) override;

  std::vector<std::string> GetAllLanguageNames() const override;
  const std::vector<LanguagePtr>& GetAllLanguages() const override { return controller_.languagesCache(); }
  std::vector<std::string> GetAllLocales(std::string_view languageName) const override;
  std::vector<std::string> GetAllLocales() const override { return GetAllStrings(); }
  std::vector<std::string> GetAllStrings(const LanguagePtr& language) const override;
  std::vector<std::string> GetAllStrings() const override;

  bool ValidateFont(const FontPtr& font, std::string_view languageName) override;
  bool FontSupportsLanguage(const FontPtr& font, const LanguagePtr& language) override;
  FontPtr ValidateFontForCurrentLanguage(const FontPtr& font) override;

  void RegisterILanguageChangeObserver(ILanguageChangeObserver* observer) override;
  void UnregisterILanguageChangeObserver(ILanguageChangeObserver* observer) override;
  ::Engine::Event<const LanguagePtr&>& LanguageChanged() override { return languageChanged_; }

 protected:
  void OnInitialize(std::function<void(bool)> done) override;
  void OnDeinitialize(std::function<void()> done) override;

 private:
  enum class LookupKind { Plain, Format };
  bool Lookup(std::string_view key, const LanguagePtr& language, std::string& text, LookupKind kind,
              std::span<const Engine::FormatArg> values) const;
  bool DebugInfo() const;
  bool IsOffered(const ILanguage& language) const;
  void ChooseStartingLanguage();
  bool CheckFont(const FontPtr& font, const ILanguage& language) const;

  LocalizationConfigNodeController controller_;
  LanguagePtr activeLanguage_;
  std::shared_ptr<SmartProperty<std::string>> languageProperty_;
  std::set<ILanguageChangeObserver*> observers_;
  // Observers may be told from a language change that another observer
  // started; a recursive lock keeps that from deadlocking.
  mutable std::recursive_mutex observersLock_;
  ::Engine::Event<const LanguagePtr&> languageChanged_;
  std::map<std::shared_ptr<const Engine::Font>, FontValidationData> fontChecks_;
};

}  // namespace Orvandel::Localization
