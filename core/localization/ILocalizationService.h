/*
 * Declares the contract between the localization service and its users. Lookups come in parallel
 * forms: without a language argument, with a language name, or with a language object. Callers can
 * take a text as the return value, or use the Try forms, which report success separately. Language
 * changes reach listeners in two ways, through registered observers and through an event. One
 * overload is implemented here, as a thin adapter over the virtual formatting call.
 */
#pragma once
// Texts by key in the active language: the language list and the choice of
// the starting language, lookups with "{0}" parameters, right-to-left
// conversion to display order, font checks per language, and the observers
// (labels) told when the language changes.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ICoreService.h"
#include "engine/core/Event.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/Font.h"

namespace Orvandel::Localization {

// Forward declarations are enough for the pointers used here; code that calls into a language or
// an observer must include its header.
class ILanguage;
class ILanguageChangeObserver;

// Virtual inheritance gives a class that implements several service interfaces this way one shared
// ICoreService base instead of one per interface.
class ILocalizationService : public virtual ::Orvandel::ICoreService {
 public:
  using LanguagePtr = std::shared_ptr<const ILanguage>;
  using FontPtr = std::shared_ptr<Engine::Font>;

  virtual LanguagePtr ActiveLanguage() const = 0;
  virtual LanguagePtr GetLanguage(std::string_view languageName) const = 0;

  virtual std::string GetString(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view languageName) const = 0;
  virtual std::string GetString(std::string_view key, const LanguagePtr& language) const = 0;
  // Raises Engine::FormatError when the values do not fit the text.
  virtual std::string GetStringFormat(std::string_view key, std::span<const Engine::FormatArg> values) const = 0;
  // Not virtual, so implementations override the span form alone. That override hides this
  // overload when called through the implementing type, unless the class brings it in with a using
  // declaration.
  std::string GetStringFormat(std::string_view key, const std::vector<std::string>& values) const;
  // The result tells whether the lookup succeeded, which a plain GetString cannot express in its
  // signature.
  virtual bool TryGetString(std::string_view key, std::string& text) const = 0;
  virtual bool TryGetString(std::string_view key, std::string_view languageName, std::string& text) const = 0;
  virtual bool TryGetString(std::string_view key, const LanguagePtr& language, std::string& text) const = 0;
  virtual bool TryGetStringFormat(std::string_view key, std::string& text,
                                  std::span<const Engine::FormatArg> values) const = 0;

  virtual std::string ApplyBiDi(std::string_view text) const = 0;
  virtual std::string ApplyBiDi(std::string_view text, const LanguagePtr& language) const = 0;

  virtual void SetActiveLanguage(int systemLanguage) = 0;
  virtual void SetActiveLanguage(std::string_view languageName) = 0;
  virtual void SetActiveLanguage(const LanguagePtr& language) = 0;

  virtual std::vector<std::string> GetAllLanguageNames() const = 0;
  // Returns a reference to the list, while the name and text queries return copies; code that
  // needs a stable snapshot should copy it.
  virtual const std::vector<LanguagePtr>& GetAllLanguages() const = 0;
  virtual std::vector<std::string> GetAllLocales(std::string_view languageName) const = 0;
  virtual std::vector<std::string> GetAllLocales() const = 0;
  virtual std::vector<std::string> GetAllStrings(const LanguagePtr& language) const = 0;
  virtual std::vector<std::string> GetAllStrings() const = 0;

  virtual bool ValidateFont(const FontPtr& font, std::string_view languageName) = 0;
  virtual bool FontSupportsLanguage(const FontPtr& font, const LanguagePtr& language) = 0;
  // Answers with a font instead of a yes or no, so the caller has to use the returned pointer and
  // not assume it is the one passed in.
  virtual FontPtr ValidateFontForCurrentLanguage(const FontPtr& font) = 0;

  // The raw pointer conveys no ownership: registering does not keep the observer alive.
  virtual void RegisterILanguageChangeObserver(ILanguageChangeObserver* observer) = 0;
  virtual void UnregisterILanguageChangeObserver(ILanguageChangeObserver* observer) = 0;
  virtual ::Engine::Event<const LanguagePtr&>& LanguageChanged() = 0;
};

// Wraps each string as one format argument in order, so {"Ann", "3"} fills "{0}" and "{1}". The
// span merely borrows args, which outlives the call. An empty vector still goes through
// formatting, and a FormatError passes on to the caller. Being defined in a header, the function
// must be inline to avoid duplicate definitions.
inline std::string ILocalizationService::GetStringFormat(std::string_view key,
                                                         const std::vector<std::string>& values) const {
  std::vector<Engine::FormatArg> args(values.begin(), values.end());
  return GetStringFormat(key, std::span<const Engine::FormatArg>(args));
}

// Older names of the interface.
class ILocaleService : public virtual ILocalizationService {};
// These are separate types, not aliases: an ILocalizationService converts to one of them only if
// its class derives from it, and because the base is virtual that takes a dynamic_cast. A class
// may derive from all four and still hold a single ILocalizationService.
class ILocaleModule : public virtual ILocalizationService {};
class LocaleService : public virtual ILocalizationService {};
class Locale : public virtual ILocalizationService {};

}  // namespace Orvandel::Localization
