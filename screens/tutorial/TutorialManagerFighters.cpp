// The scripted fights' fixed fighters, read from the built-in records.

#include <string>

#include "config/PM_RemoteParameters.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "screens/tutorial/TutorialManager.h"

namespace Quenthal {
namespace {

constexpr const char* kFolder = "JSONs/Tutorial/";
constexpr const char* kInitialBoss = "json_tutorial_opponent_initial_boss";

std::string Text(const std::string& name) { return Engine::Resources::LoadText(kFolder + name).value_or(""); }

}  // namespace

::Engine::JsonValue TutorialManager::GetPlayerJSON() const {
  Engine::JsonReadResult parsed = Engine::JsonReader::Parse(Text("json_tutorial_player_easy"));
  if (!parsed || !parsed.value.IsObject()) return {};
  return std::move(parsed.value);
}

std::string TutorialManager::GetOpponent(int32_t index, bool isQuickMatch) const {
  if (isQuickMatch) {
    if (index >= 0 && index <= 2) return Text("json_tutorial_quickmatch_opponent" + std::to_string(index + 1));
    return Text(kInitialBoss);
  }
  if (currentTutorialEntryStep != EnumTutorialEntryStep::Finished) return Text(kInitialBoss);
  const auto step = static_cast<EnumTutorialFightAndInventoryStep>(currentTutorialFightAndInventoryStep);
  if (step >= EnumTutorialFightAndInventoryStep::FirstFight && step <= EnumTutorialFightAndInventoryStep::SixthFight)
    return Text("json_tutorial_opponent" + std::to_string(static_cast<int32_t>(step) + 1));
  if (step == EnumTutorialFightAndInventoryStep::SeventhFight)
    return Text(PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER() ? "json_tutorial_opponent7_one_hero"
                                                                           : "json_tutorial_opponent7");
  return Text(kInitialBoss);
}

}  // namespace Quenthal
