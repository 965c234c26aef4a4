/*
 * Start-up loads the configuration, settles on a language name held in a property, and activates
 * that language; later switches go through the same SetActiveLanguage path, which stores the name
 * and then tells observers and event subscribers. The string getters funnel into one Lookup, which
 * reads the controller's translation tree and leaves displayable text even on a miss. Language
 * names are resolved by GetLanguage, whose null result means unknown or unsupported and is handled
 * differently by lookups, switches and font checks. Font checks scan a language's texts and keep
 * the verdict per font object.
 */
#include "core/localization/LocalizationService.h"

#include <algorithm>
#include <cstdint>

#include "core/Core.h"
#include "core/localization/BidiDisplay.h"
#include "core/localization/ILanguageChangeObserver.h"
#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "core/utility/FontUtility.h"
#include "core/utility/SystemExceptions.h"
#include "core/utility/TextUtility.h"
#include "data/IDataService.h"
#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "engine/text/BidiText.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TextCase.h"
#include "engine/text/Utf8.h"

namespace Orvandel::Localization {
namespace {

// Folds A to Z and compares other bytes as they are: "ENGLISH" equals "english", while "É" and "é"
// differ here and are left to SameName's second test.
bool AsciiEqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// Language names compare ignoring case; names beyond ASCII by their
// lower-case forms.
bool SameName(std::string_view a, std::string_view b) {
  return AsciiEqualsIgnoreCase(a, b) || Engine::ToLowerInvariant(a) == Engine::ToLowerInvariant(b);
}

// A set of ASCII characters, one bit test each.
class AsciiSet {
 public:
  // The upper bits of c pick the word and the lower six the bit: 'a' is 97, so word 1, bit 33. The
  // range test comes first because larger values would index past the two words.
  bool Has(char32_t c) const { return c < 128 && ((bits_[c >> 6] >> (c & 63)) & 1) != 0; }
  void Add(char32_t c) {
    if (c < 128) bits_[c >> 6] |= uint64_t{1} << (c & 63);
  }

 private:
  uint64_t bits_[2] = {0, 0};
};

}  // namespace

// ---------------------------------------------------------------- start-up

void LocalizationService::OnInitialize(std::function<void(bool)> done) {
  // Prepares the bidirectional algorithm's tables.
  (void)Engine::ToVisualOrder("\u0627");
  // Must come before the choice, which reads the loaded node and the offered languages.
  controller_.Load();
  ChooseStartingLanguage();
  // Reports success even if no language could be chosen; that case shows up in the log and as a
  // null ActiveLanguage.
  done(true);
}

void LocalizationService::ChooseStartingLanguage() {
  const auto& node = controller_.configNode();
  // Returning here also leaves languageProperty_ unset, so LanguageProperty() can be null after
  // such a start.
  if (!node || node->languages.empty()) {
    Log::Error(NoLanguageMessage);
    return;
  }
  // Forcing the default only changes the value handed to the property below. What the property
  // then holds decides the language, so everything further down reads it back instead of using
  // this variable.
  const std::string starting = node->forceDefaultLanguage ? node->defaultLanguage : Engine::Device::SystemLanguage();
  Log::InfoFormat("Resolved initial language identifier: '{0}'.", starting);

  // The choice is kept in the data service's default local container; without
  // a data service it lives only in memory for this run.
  if (auto* data = Core::Data())
    languageProperty_ = data->GetProperty<std::string>(LanguagePropertyKey, starting, data->DefaultLocalContainerKey());
  if (!languageProperty_) languageProperty_ = std::make_shared<SmartProperty<std::string>>(starting);
  Log::Info([&] { return "Language identifier after save: '" + languageProperty_->Value() + "'."; });

  const auto offered = [this](std::string_view name) {
    for (const auto& language : controller_.languagesCache())
      if (SameName(language->Name(), name)) return true;
    return false;
  };
  // The held name may belong to a language that is no longer offered, or the device may report one
  // that never was. The fallbacks are the configured default, then the first offered name
  // containing "english", then the first offered language. With "German" and "Simplified English"
  // offered and a default of "French", the result is "Simplified English".
  if (!offered(languageProperty_->Value())) {
    std::string fallback;
    if (offered(node->defaultLanguage)) {
      fallback = node->defaultLanguage;
    } else {
      for (const auto& language : controller_.languagesCache()) {
        if (Engine::ToLowerInvariant(language->Name()).find("english") != std::string::npos) {
          fallback = language->Name();
          break;
        }
      }
      if (fallback.empty() && !controller_.languagesCache().empty())
        fallback = controller_.languagesCache().front()->Name();
    }
    // Overwrites the unusable name in the property. With nothing offered the fallback is empty,
    // and an empty string is written.
    languageProperty_->SetValue(fallback);
    Log::InfoFormat("Language identifier after fallback: '{0}'.", fallback);
  }

  const std::string identifier = languageProperty_->Value();
  Log::InfoFormat("Starting localization with language identifier '{0}'.", identifier);
  // An empty name skips GetLanguage, whose error would only report a blank identifier. Testing for
  // null here also keeps SetActiveLanguage from throwing during start-up.
  LanguagePtr language = identifier.empty() ? nullptr : GetLanguage(identifier);
  if (language) {
    SetActiveLanguage(language);
  } else {
    Log::Error(NoLanguageMessage);
  }
}

void LocalizationService::OnDeinitialize(std::function<void()> done) {
  // Works on a copy because unregistering erases from observers_, which would invalidate an
  // iterator over the set itself. Going through the unregister method gives each observer its
  // closing callback.
  std::vector<ILanguageChangeObserver*> copy;
  {
    std::lock_guard lock(observersLock_);
    copy.assign(observers_.begin(), observers_.end());
  }
  for (ILanguageChangeObserver* observer : copy) UnregisterILanguageChangeObserver(observer);
  done();
}

// ---------------------------------------------------------------- languages

LocalizationService::LanguagePtr LocalizationService::GetLanguage(std::string_view languageName) const {
  for (const auto& language : controller_.configuredLanguages()) {
    if (!SameName(language->Name(), languageName)) continue;
    // The first entry with a matching name decides. If that one is unsupported the search ends,
    // even when a supported duplicate follows.
    if (!language->isSupported) {
      Log::Warning("Language `" + std::string(languageName) + "` is in config, but is unsupported.");
      return nullptr;
    }
    // The offered object itself, so identity checks hold.
    for (const auto& offered : controller_.languagesCache())
      if (offered.get() == language.get()) return offered;
    return language;
  }
  Log::Error("There's no language with identifier: '" + std::string(languageName) + "' in the Localization Config.");
  return nullptr;
}

bool LocalizationService::IsOffered(const ILanguage& language) const {
  for (const auto& offered : controller_.languagesCache())
    if (SameName(offered->Name(), language.Name())) return true;
  return false;
}

void LocalizationService::SetActiveLanguage(int systemLanguage) {
  // The number is turned into a name first, so it follows the same rules as a switch by name.
  SetActiveLanguage(SystemLanguages::NameOf(systemLanguage));
}

// An unknown or unsupported name arrives as null: GetLanguage logs it, then the null argument is
// thrown. A language object that is not offered is only logged.
void LocalizationService::SetActiveLanguage(std::string_view languageName) { SetActiveLanguage(GetLanguage(languageName)); }

void LocalizationService::SetActiveLanguage(const LanguagePtr& language) {
  if (!language) {
    Exceptions::Throw(ArgumentNullException(NoLanguageMessage, "language"));
    return;
  }
  // Compares pointers, not names. Choosing the active object again tells nobody, but a different
  // object with the same name goes through the whole change.
  if (language == activeLanguage_) return;
  bool configured = false;
  for (const auto& l : controller_.configuredLanguages()) configured = configured || SameName(l->Name(), language->Name());
  // A refused language leaves the active one, the stored name and the observers untouched.
  if (!IsOffered(*language) || !configured) {
    Log::Error("Attempting to set language '" + language->Name() + "' but it is not defined in Config");
    return;
  }
  // The active language and the stored name are updated before anyone is told, so an observer that
  // fetches strings in its callback already gets the new language.
  activeLanguage_ = language;
  if (!languageProperty_) languageProperty_ = std::make_shared<SmartProperty<std::string>>();
  languageProperty_->SetValue(language->Name());
  {
    // Held during the callbacks, so another thread cannot finish unregistering an observer while
    // it is being told. Other threads that register or unregister wait until the round ends.
    std::lock_guard lock(observersLock_);
    // A snapshot, checked against the live set: an observer told earlier may
    // have removed a later one.
    const std::vector<ILanguageChangeObserver*> snapshot(observers_.begin(), observers_.end());
    // An observer added during this round is not in the snapshot and is not told of this change.
    for (ILanguageChangeObserver* observer : snapshot)
      if (observers_.count(observer)) observer->OnLanguageChanged(*language);
  }
  // Subscribers hear after the observers. Resolving the name again hands them the configuration's
  // own object, even if the caller passed another ILanguage with that name.
  languageChanged_.Raise(GetLanguage(language->Name()));
}

std::vector<std::string> LocalizationService::GetAllLanguageNames() const {
  std::vector<std::string> names;
  for (const auto& language : controller_.languagesCache()) names.push_back(language->Name());
  return names;
}

// ---------------------------------------------------------------- lookups

bool LocalizationService::DebugInfo() const {
  const auto& node = controller_.configNode();
  return node && node->returnDebugInfoInLocalizedStrings;
}

// Sets text on every path; the return value tells whether it is a real translation. Callers that
// ignore the result therefore still have something to show.
bool LocalizationService::Lookup(std::string_view key, const LanguagePtr& language, std::string& text,
                                 LookupKind kind, std::span<const Engine::FormatArg> values) const {
  // An empty key is not logged, as it gives neither a text nor a key worth showing.
  if (key.empty()) {
    text = DebugInfo() ? "key is empty" : "";
    return false;
  }
  if (!language) {
    Log::Warning(kind == LookupKind::Plain ? "Language passed to 'TryGetString' is null."
                                           : "Language passed to 'TryGetStringFormat' is null.");
    text = DebugInfo() ? "language is null / " + std::string(key) : std::string(key);
    return false;
  }
  if (auto texts = controller_.TranslationsOf(language->Name())) {
    if (auto property = texts->GetProperty(key)) {
      // A plain lookup returns placeholders untouched, so "Score: {0}" keeps its braces; only the
      // format kind fills in the values.
      text = kind == LookupKind::Plain ? property->Value() : Engine::FormatList(property->Value(), values);
      return true;
    }
  }
  if (Engine::Application::IsPlaying())
    Log::Warning("Key '" + std::string(key) + "' not found in localization data for '" + language->Name() + "'");
  // A missing "menu.play" comes back as "menu.play", or with debug info as "key not found in lang
  // English / menu.play". The values of a format lookup are not applied to it.
  text = DebugInfo() ? "key not found in lang " + language->Name() + " / " + std::string(key) : std::string(key);
  return false;
}

bool LocalizationService::TryGetString(std::string_view key, std::string& text) const {
  return Lookup(key, activeLanguage_, text, LookupKind::Plain, {});
}

bool LocalizationService::TryGetString(std::string_view key, std::string_view languageName, std::string& text) const {
  // A name that does not resolve becomes null, so the caller gets the key back, not the active
  // language's text.
  return Lookup(key, GetLanguage(languageName), text, LookupKind::Plain, {});
}

bool LocalizationService::TryGetString(std::string_view key, const LanguagePtr& language, std::string& text) const {
  return Lookup(key, language, text, LookupKind::Plain, {});
}

bool LocalizationService::TryGetStringFormat(std::string_view key, std::string& text,
                                             std::span<const Engine::FormatArg> values) const {
  return Lookup(key, activeLanguage_, text, LookupKind::Format, values);
}

std::string LocalizationService::GetString(std::string_view key) const {
  std::string text;
  // The result can be dropped because Lookup has filled text on a miss too.
  TryGetString(key, text);
  return text;
}

std::string LocalizationService::GetString(std::string_view key, std::string_view languageName) const {
  std::string text;
  TryGetString(key, languageName, text);
  return text;
}

std::string LocalizationService::GetString(std::string_view key, const LanguagePtr& language) const {
  std::string text;
  TryGetString(key, language, text);
  return text;
}

std::string LocalizationService::GetStringFormat(std::string_view key, std::span<const Engine::FormatArg> values) const {
  std::string text;
  TryGetStringFormat(key, text, values);
  return text;
}

std::vector<std::string> LocalizationService::GetAllStrings(const LanguagePtr& language) const {
  std::vector<std::string> texts;
  // Accepting null lets GetAllLocales and the overload below pass GetLanguage's result straight
  // in; an unknown name gives an empty list.
  if (!language) return texts;
  if (auto tree = controller_.TranslationsOf(language->Name()))
    for (const auto& [key, property] : tree->Properties()) texts.push_back(property->Value());
  return texts;
}

std::vector<std::string> LocalizationService::GetAllStrings() const {
  if (!activeLanguage_) return {};
  return GetAllStrings(GetLanguage(activeLanguage_->Name()));
}

std::vector<std::string> LocalizationService::GetAllLocales(std::string_view languageName) const {
  return GetAllStrings(GetLanguage(languageName));
}

// ---------------------------------------------------------------- display order

std::string LocalizationService::ApplyBiDi(std::string_view text) const { return BidiDisplay::Apply(text); }

// The language plays no part; both overloads give the same result.
std::string LocalizationService::ApplyBiDi(std::string_view text, const LanguagePtr&) const { return ApplyBiDi(text); }

// ---------------------------------------------------------------- fonts

bool LocalizationService::ValidateFont(const FontPtr& font, std::string_view languageName) {
  // An unresolved name reaches the check as null and raises its null-argument exception instead of
  // answering false.
  return FontSupportsLanguage(font, GetLanguage(languageName));
}

// Reads each text as a format string: literal characters must exist in the font, placeholder
// contents are skipped. For "Hi {0}!" the font is asked about H, i, the space and the exclamation
// mark, but not about 0.
bool LocalizationService::CheckFont(const FontPtr& font, const ILanguage& language) const {
  const LanguagePtr resolved = GetLanguage(language.Name());
  // With no language or no texts there is nothing to draw, so nothing can be missing.
  if (!resolved) return true;
  const auto texts = controller_.TranslationsOf(resolved->Name());
  if (!texts) return true;
  // A language's texts repeat the same few ASCII letters thousands of times:
  // each is asked of the font once.
  AsciiSet known;
  for (const auto& [key, property] : texts->Properties()) {
    const std::string& phrase = property->Value();
    // Starts afresh for each phrase, so an unclosed brace hides only the rest of its own text.
    bool inPlaceholder = false;
    const char* bytes = phrase.data();
    const size_t size = phrase.size();
    for (size_t pos = 0; pos < size;) {
      // The usual run: plain text already found in the font (no brace is
      // ever marked as found).
      if (!inPlaceholder) {
        while (pos < size && known.Has(static_cast<unsigned char>(bytes[pos]))) ++pos;
        // The run may have used up the phrase; decoding now would read past its end.
        if (pos == size) break;
      }
      const char32_t c = Engine::Utf8::Decode(phrase, pos);
      // Decoding has moved pos past c, so this looks at the following byte. Only the brace
      // branches use it.
      const bool doubled = pos < phrase.size() && static_cast<char32_t>(phrase[pos]) == c;
      if (c == U'{') {
        if (inPlaceholder) {
          Log::Warning("Incorrect curly brackets sequence in phrase '" + phrase + "'");
          continue;
        }
        if (doubled) {
          ++pos;  // "{{" stands for one brace, which the font must have
        } else {
          inPlaceholder = true;
          continue;
        }
      } else if (c == U'}') {
        if (inPlaceholder) {
          if (doubled) {
            Log::Warning("Incorrect curly brackets sequence in phrase '" + phrase + "'");
            ++pos;
            continue;
          }
          inPlaceholder = false;
          continue;
        }
        // A single closing brace with no opening one is a fault in the text, not in the font, so
        // it is logged and skipped.
        if (!doubled) {
          Log::Warning("Incorrect curly brackets sequence in phrase '" + phrase + "'");
          continue;
        }
        ++pos;
      } else if (inPlaceholder) {
        continue;
      }
      if (known.Has(c)) continue;
      if (Utility::FontUtility::FontHasCharacter(font, c)) {
        // Were a brace marked as found, the fast run above would step over the start of a later
        // "{0}" and its contents would be checked as text.
        if (c != U'{' && c != U'}') known.Add(c);
      } else {
        std::string character;
        Engine::Utf8::Append(character, c);
        // The number is the code point in decimal: a missing "é" is reported with 233.
        Log::Warning("Unsupported character '" + character + "' (" + std::to_string(static_cast<uint32_t>(c)) +
                     ") in text \"" + phrase + "\"");
        // One missing character settles the verdict, so the log names the first one found, not all
        // of them.
        return false;
      }
    }
  }
  return true;
}

bool LocalizationService::FontSupportsLanguage(const FontPtr& font, const LanguagePtr& language) {
  if (!language) {
    Exceptions::Throw(ArgumentNullException("Language cannot be null", "language"));
    return false;
  }
  if (!font) {
    Exceptions::Throw(ArgumentNullException("Font to validate cannot be null", "font"));
    return false;
  }
  if (const auto& node = controller_.configNode()) {
    for (const auto& rule : node->fontsConfiguration) {
      // Font and language names in these rules must match exactly, including case, unlike in
      // SameName. The rules are consulted on every call, before any remembered verdict.
      if (rule.fontName != font->Name()) continue;
      for (const auto& name : rule.unsupportedLanguages)
        if (name == language->Name()) return false;
    }
  }
  // Creates an empty record on first use. The key is the font object, not its name, and the shared
  // pointer in the map keeps that font alive.
  FontValidationData& data = fontChecks_[font];
  const auto contains = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  // A failure is remembered by being in the checked list but not in the supported one. With
  // English and Thai checked and only English supported, Thai answers false without another scan
  // or another warning.
  if (!contains(data.checkedLanguages, language->Name())) {
    data.checkedLanguages.push_back(language->Name());
    if (CheckFont(font, *language)) data.supportedLanguage.push_back(language->Name());
  }
  return contains(data.supportedLanguage, language->Name());
}

LocalizationService::FontPtr LocalizationService::ValidateFontForCurrentLanguage(const FontPtr& font) {
  // Testing both pointers first avoids the exceptions FontSupportsLanguage raises for null. The
  // default font is returned without being checked itself.
  if (activeLanguage_ && font && FontSupportsLanguage(font, activeLanguage_)) return font;
  return Utility::FontUtility::DefaultFont();
}

// ---------------------------------------------------------------- observers

void LocalizationService::RegisterILanguageChangeObserver(ILanguageChangeObserver* observer) {
  if (!observer) return;
  {
    std::lock_guard lock(observersLock_);
    // The set keeps one entry per observer, so registering twice does not double the
    // notifications, though the callback below runs each time.
    observers_.insert(observer);
  }
  observer->OnRegisteredToLanguageChanges();
}

void LocalizationService::UnregisterILanguageChangeObserver(ILanguageChangeObserver* observer) {
  if (!observer) return;
  {
    std::lock_guard lock(observersLock_);
    observers_.erase(observer);
  }
  // Sent even if the observer was not in the set, since the result of the erase is not looked at.
  observer->OnUnregisteredFromLanguageChanges();
}

}  // namespace Orvandel::Localization
