/*
 * Resolves a main entry and its parameter entries into one cached string. Setters change an entry
 * and call MarkDirty, which goes straight on to Refresh unless a batch edit holds the semaphore;
 * then the dirty flag waits for EndBatchEdit or a read through Value(). While the application is
 * playing, keys are looked up in the localization service; otherwise the key itself is the text.
 */
#include "core/localization/LocalizedText.h"

#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "engine/core/Application.h"
#include "engine/text/StringFormat.h"

namespace Orvandel::Localization {
namespace {

ILocalizationService* RunningService() {
  if (!Engine::Application::IsPlaying()) return nullptr;
  return Core::Localization();
}

}  // namespace

std::string LocalizedEntry::Value() const {
  if (!isValueLocalizedStringKey) return rawString;
  if (auto* service = RunningService()) {
    std::string text;
    // The result of the lookup is ignored: if the call leaves text untouched, the parameter
    // becomes an empty string, not the key.
    service->TryGetString(localizedStringKey, text);
    return text;
  }
  return localizedStringKey;
}

const std::string& LocalizedText::Value() {
  if (isDirty) Refresh();
  return value;
}

std::vector<std::string> LocalizedText::Parameters() const {
  std::vector<std::string> values;
  values.reserve(localizedTextParams.size());
  for (const LocalizedEntry& entry : localizedTextParams) values.push_back(entry.Value());
  return values;
}

void LocalizedText::Refresh() {
  const LocalizedEntry& main = localizedEntry;
  if (auto* service = RunningService()) {
    const std::vector<std::string> parameters = Parameters();
    // Without parameters nothing passes through the formatter, so a raw string such as "{0}" is
    // shown as it stands.
    if (parameters.empty()) {
      value = main.isValueLocalizedStringKey ? service->GetString(main.localizedStringKey) : main.rawString;
    } else {
      const std::vector<Engine::FormatArg> args(parameters.begin(), parameters.end());
      try {
        value = main.isValueLocalizedStringKey ? service->GetStringFormat(main.localizedStringKey, args)
                                               : Engine::FormatList(main.rawString, args);
      } catch (const Engine::FormatError& error) {
        // The handler does not leave the method: isDirty is still cleared and ValueUpdated still
        // raised for the unformatted text.
        value = main.isValueLocalizedStringKey ? service->GetString(main.localizedStringKey) : main.rawString;
        Log::Error("Incorrect parameters count (" + std::to_string(parameters.size()) +
                   ") in LocalizedText using localized string key \"" + main.localizedStringKey +
                   "\". FormatException message: " + error.what());
      }
    }
  } else {
    value = main.isValueLocalizedStringKey ? main.localizedStringKey : main.rawString;
  }
  // Cleared before the event, so a handler that calls Value() reads the new text instead of
  // starting another refresh.
  isDirty = false;
  ValueUpdated.Raise();
}

void LocalizedText::SetLocalizedStringKey(const char* key) {
  if (!key) Log::Warning("Setting null reference as a key. Make sure this was intended!");
  localizedEntry.isValueLocalizedStringKey = true;
  localizedEntry.localizedStringKey = key ? key : "";
  MarkDirty();
}

void LocalizedText::SetRawString(const char* text) {
  if (!text) Log::Warning("Setting null reference as a text. Make sure this was intended!");
  localizedEntry.isValueLocalizedStringKey = false;
  localizedEntry.rawString = text ? text : "";
  MarkDirty();
}

void LocalizedText::SetParameterValue(int index, const std::string& text, bool isKey) {
  if (index < 0) {
    Exceptions::Throw(ArgumentException("Index has to be greater than 0", "index"));
    return;
  }
  const auto at = static_cast<size_t>(index);
  if (at < localizedTextParams.size()) {
    LocalizedEntry& entry = localizedTextParams[at];
    // Only the string chosen by isKey is overwritten; the other one keeps its old content, which
    // Value() does not read.
    entry.isValueLocalizedStringKey = isKey;
    (isKey ? entry.localizedStringKey : entry.rawString) = text;
    return;
  }
  // A gap is filled with default entries: with one parameter stored, index 3 resizes the list to 3
  // and then appends, giving four.
  localizedTextParams.resize(at);
  localizedTextParams.emplace_back(text, isKey);
}

void LocalizedText::SetLocalizedStringParameter(int index, const std::string& key) {
  SetParameterValue(index, key, true);
  MarkDirty();
}

void LocalizedText::SetRawStringParameter(int index, const std::string& text) {
  SetParameterValue(index, text, false);
  MarkDirty();
}

void LocalizedText::BeginBatchEdit() { batchEditingSemaphore.Raise(); }

void LocalizedText::EndBatchEdit() {
  batchEditingSemaphore.Release();
  // One refresh covers all setters of the batch. If Value() was read after the last change,
  // isDirty is already clear and no second ValueUpdated is raised.
  if (isDirty && batchEditingSemaphore.IsUnlocked()) Refresh();
}

void LocalizedText::MarkDirty() {
  isDirty = true;
  BecameDirty.Raise();
  if (batchEditingSemaphore.IsUnlocked()) Refresh();
}

}  // namespace Orvandel::Localization
