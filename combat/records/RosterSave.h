#pragma once
// The roster save "Quenthal_Save_AllCharacters": one hero record per
// data-set class id, in id order, as a JSON array in the cloud save; its
// default is the built-in "DefaultJSON/default_json_save_characters".
//
// A stored text that is not a JSON array, or holds a record without
// "Class", is unreadable: readers get no records (and an error line naming
// the reader) and writers must leave such a text as it is, so a damaged
// save is never replaced by an empty list. So is a text above the saved
// texts' size limit (app/save/SavedTextLimit.h), refused unread with one
// error line.
//
// A run may play on a roster of its own (the fight scene's sandbox): while
// one is lent, every read gets it and every write changes it, and the save
// is never touched. Main thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/RunWide.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

class RosterSave {
 public:
  static constexpr const char* DefaultPath = "DefaultJSON/default_json_save_characters";

  // The built-in default document, read once ("[]" when the resource is
  // missing).
  static const std::string& DefaultText();
  // The stored text, or the default document when nothing (or an empty
  // text) is stored.
  static std::string StoredText();
  // The stored text as it is: the default document only when nothing is
  // stored, an empty text stays empty.
  static std::string RawText();
  static void Write(const ::Engine::JsonValue& records);

  // Lends the run a roster of its own, read and written in place of the
  // save's until the loan ends or the run-wide state is reset.
  static void LendForThisRun(const ::Engine::JsonValue& records);
  // The save's roster is read and written again; the lent one is dropped.
  static void EndLoan();
  static bool IsLent() { return lentText_.has_value(); }
  // Counts the writes and loans above, so a reader that keeps a parse sees
  // that it went stale without reading the text again.
  static uint64_t Writes() { return writes_; }

  // The records of a roster text; none (logged with the reader's name) when
  // it is unreadable.
  static std::optional<::Engine::JsonValue> Parse(std::string_view text, std::string_view reader);
  // StoredText parsed.
  static std::optional<::Engine::JsonValue> Read(std::string_view reader) { return Parse(StoredText(), reader); }

  // A record's "Class" (text or number) as an integer; -1 when it has none.
  static int32_t RecordClass(const ::Engine::JsonValue& record);

 private:
  static inline std::optional<std::string> defaultText_;
  // Put back to their start values by RunWideState::Reset.
  static inline std::optional<std::string> lentText_;
  // The size of the oversized text last refused, so that it is told once.
  static inline size_t refusedSize_ = 0;
  // Only ever grows; a reset run starts from a new text anyway.
  static inline uint64_t writes_ = 0;
  static inline ::Engine::RunWide runWide_{defaultText_, lentText_, refusedSize_};
};

}  // namespace Quenthal
