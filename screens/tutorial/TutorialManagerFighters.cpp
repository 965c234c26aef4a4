// The scripted fights' fixed fighters, read from the built-in records.

#include <string>

#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "screens/tutorial/TutorialManager.h"

namespace Quenthal {
namespace {

constexpr const char* kFolder = "JSONs/Tutorial/";
constexpr const char* kInitialBoss = "json_tutorial_opponent_initial_boss";

// A record that can't be loaded becomes empty text here; GetPlayerJSON and Opponent find that out
// when they parse it.
std::string Text(const std::string& name) { return Engine::Resources::LoadText(kFolder + name).value_or(""); }

bool IsRecord(const std::string& text) {
  Engine::JsonReadResult parsed = Engine::JsonReader::Parse(text);
  return parsed && parsed.value.IsObject();
}

// The record's text, or the initial boss's when it is missing or not an object.
std::string Opponent(const std::string& name) {
  std::string text = Text(name);
  // The initial boss is returned unchecked because it is itself the fallback: checking it would
  // only lead back to the same record.
  if (name == kInitialBoss || IsRecord(text)) return text;
  ::Orvandel::Log::Error("TutorialManager: the opponent record " + std::string(kFolder) + name +
                         " is missing or not an object; the initial boss fights instead");
  return Text(kInitialBoss);
}

}  // namespace

::Engine::JsonValue TutorialManager::GetPlayerJSON() const {
  Engine::JsonReadResult parsed = Engine::JsonReader::Parse(Text("json_tutorial_player_easy"));
  // An unusable player record gives an empty JsonValue, with no log line and no substitute such as
  // the opponents have.
  if (!parsed || !parsed.value.IsObject()) return {};
  return std::move(parsed.value);
}

std::string TutorialManager::GetOpponent(int32_t index, bool isQuickMatch) const {
  if (isQuickMatch) {
    // Indexes count from 0 and record names from 1, so index 2 reads
    // json_tutorial_quickmatch_opponent3; an index outside 0 to 2 gets the initial boss.
    if (index >= 0 && index <= 2) return Opponent("json_tutorial_quickmatch_opponent" + std::to_string(index + 1));
    return Opponent(kInitialBoss);
  }
  if (currentTutorialEntryStep != EnumTutorialEntryStep::Finished) return Opponent(kInitialBoss);
  const auto step = static_cast<EnumTutorialFightAndInventoryStep>(currentTutorialFightAndInventoryStep);
  // The record's number is the step's number plus one, so FirstFight to SixthFight must stay
  // consecutive in the enum for the names to match.
  if (step >= EnumTutorialFightAndInventoryStep::FirstFight && step <= EnumTutorialFightAndInventoryStep::SixthFight)
    return Opponent("json_tutorial_opponent" + std::to_string(static_cast<int32_t>(step) + 1));
  if (step == EnumTutorialFightAndInventoryStep::SeventhFight)
    return Opponent(PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER() ? "json_tutorial_opponent7_one_hero"
                                                                               : "json_tutorial_opponent7");
  return Opponent(kInitialBoss);
}

}  // namespace Quenthal
