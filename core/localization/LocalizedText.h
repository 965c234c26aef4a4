#pragma once
// A text made of a main entry (key or literal) and parameter entries that
// fill its "{0}", "{1}" ... placeholders. It resolves lazily: a change marks
// it dirty (BecameDirty) and, outside a batch edit, resolves it at once; a
// resolution raises ValueUpdated. Parameters that are keys resolve in the
// active language at every refresh, so a language change followed by
// MarkDirty translates them too. A format failure shows the unformatted
// text and logs an error.

#include <string>
#include <vector>

#include "core/localization/LocalizedEntry.h"
#include "core/threading/Semaphore.h"
#include "engine/core/Event.h"

namespace Orvandel::Localization {

class LocalizedText {
 public:
  LocalizedText() = default;
  explicit LocalizedText(std::string key) : localizedEntry(std::move(key)) {}
  LocalizedText(std::string text, bool isKey) : localizedEntry(std::move(text), isKey) {}
  LocalizedText(std::string key, std::vector<LocalizedEntry> parameters)
      : localizedEntry(std::move(key)), localizedTextParams(std::move(parameters)) {}
  LocalizedText(std::string text, bool isKey, std::vector<LocalizedEntry> parameters)
      : localizedEntry(std::move(text), isKey), localizedTextParams(std::move(parameters)) {}
  explicit LocalizedText(LocalizedEntry entry) : localizedEntry(std::move(entry)) {}
  LocalizedText(LocalizedEntry entry, std::vector<LocalizedEntry> parameters)
      : localizedEntry(std::move(entry)), localizedTextParams(std::move(parameters)) {}

  // Refreshes when dirty, then the resolved text.
  const std::string& Value();
  // The last resolved text, without refreshing.
  const std::string& ToString() const { return value; }
  bool IsDirty() const { return isDirty; }
  std::vector<std::string> Parameters() const;

  // A null key or text logs a warning and stores the empty text.
  void SetLocalizedStringKey(const char* key);
  void SetLocalizedStringKey(const std::string& key) { SetLocalizedStringKey(key.c_str()); }
  void SetLocaleKey(const std::string& key) { SetLocalizedStringKey(key); }
  void SetRawString(const char* text);
  void SetRawString(const std::string& text) { SetRawString(text.c_str()); }
  void SetLocalizedStringParameter(int index, const std::string& key);
  void SetLocaleKeyParameter(int index, const std::string& key) { SetLocalizedStringParameter(index, key); }
  void SetRawStringParameter(int index, const std::string& text);

  void BeginBatchEdit();
  void EndBatchEdit();
  void MarkDirty();

  ::Engine::Event<> BecameDirty;
  ::Engine::Event<> ValueUpdated;

  LocalizedEntry localizedEntry;
  std::vector<LocalizedEntry> localizedTextParams;

 private:
  void Refresh();
  void SetParameterValue(int index, const std::string& text, bool isKey);

  bool isDirty = true;
  Semaphore batchEditingSemaphore;
  std::string value;
};

}  // namespace Orvandel::Localization
