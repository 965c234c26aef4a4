/*
 * Reads and writes the roster text through one switch: while lentText_ holds a value, RawText and
 * Write use it and the core save is not reached. Reads run from RawText through StoredText, which
 * swaps an empty text for the default, to Parse, which accepts the array whole or not at all. Each
 * write, loan and loan end bumps writes_, so a holder of an older parse can notice it.
 */
#include "combat/records/RosterSave.h"

#include <utility>

#include <fmt/format.h>

#include "app/save/SavedTextLimit.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberParse.h"

namespace Quenthal {

const std::string& RosterSave::DefaultText() {
  if (!defaultText_) defaultText_ = ::Engine::Resources::LoadText(DefaultPath).value_or("[]");
  return *defaultText_;
}

std::string RosterSave::RawText() {
  if (lentText_) return *lentText_;
  // The default is passed as an argument, so it is loaded on first use even when a save exists.
  return VARNSaveLoadManager::Instance().GetStringFromCore(std::string(VARNConstants::Quenthal_Save_AllCharacters),
                                                           DefaultText());
}

std::string RosterSave::StoredText() {
  std::string stored = RawText();
  return stored.empty() ? DefaultText() : stored;
}

void RosterSave::Write(const ::Engine::JsonValue& records) {
  ++writes_;
  if (lentText_) {
    lentText_ = ::Engine::JsonWriter::Write(records);
    return;
  }
  VARNSaveLoadManager::Instance().SetStringFromCore(std::string(VARNConstants::Quenthal_Save_AllCharacters),
                                                    ::Engine::JsonWriter::Write(records));
}

void RosterSave::LendForThisRun(const ::Engine::JsonValue& records) {
  ++writes_;
  lentText_ = ::Engine::JsonWriter::Write(records);
}

void RosterSave::EndLoan() {
  // Without a loan the text does not change, so the counter stays put and kept parses remain
  // current.
  if (!lentText_) return;
  ++writes_;
  lentText_.reset();
}

std::optional<::Engine::JsonValue> RosterSave::Parse(std::string_view text, std::string_view reader) {
  if (!SavedTextLimit::Fits(text)) {
    // Every reader meets it, and every read is refused; one line tells it.
    if (std::exchange(refusedSize_, text.size()) != text.size())
      ::Engine::Debug::LogError(fmt::format("{}: the roster save {}; it is read as empty and kept as it is.", reader,
                                            SavedTextLimit::Excess(text)));
    return std::nullopt;
  }
  ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(text);
  if (!parsed || !parsed.value.IsArray()) {
    ::Engine::Debug::LogError(fmt::format("{}: the roster save is not a JSON array; read as empty.", reader));
    return std::nullopt;
  }
  // One record without a usable class refuses the whole array; a negative class counts as none.
  for (const ::Engine::JsonValue& record : parsed.value.Items())
    if (RecordClass(record) < 0) {
      ::Engine::Debug::LogError(fmt::format("{}: a roster save record has no \"Class\"; read as empty.", reader));
      return std::nullopt;
    }
  return std::move(parsed.value);
}

// The number 3 and the text "3" both give 3.
int32_t RosterSave::RecordClass(const ::Engine::JsonValue& record) {
  if (!record.IsObject()) return -1;
  const ::Engine::JsonValue* value = record.Find("Class");
  if (!value) return -1;
  if (value->IsNumber()) return value->AsInt(-1);
  if (value->IsString()) return ::Engine::ParseInt(value->AsString()).value_or(-1);
  return -1;
}

}  // namespace Quenthal
