/*
 * Turns the physics JSON into a checked FightPhysics. Shipped goes through Parse once, keeps the
 * result for the whole run, and falls back to fixed numbers when loading or checking fails.
 */
#include "combat/rig/FightPhysics.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

std::optional<FightPhysics> FightPhysics::Parse(std::string_view text, std::string& error) {
  const auto read = Engine::JsonReader::Parse(text);
  if (!read) {
    error = read.error;
    return std::nullopt;
  }
  const Engine::JsonValue& v = read.value;
  if (!v["gravity"].IsNumber() || !v["fighterMass"].IsNumber()) {
    error = "\"gravity\" and \"fighterMass\" must be numbers";
    return std::nullopt;
  }
  FightPhysics physics{.gravity = v["gravity"].AsFloat(), .fighterMass = v["fighterMass"].AsFloat()};
  // Zero is refused for both values, while a gravity of -2000 with a mass of 1.4159 passes.
  if (physics.gravity >= 0 || physics.fighterMass <= 0) {
    error = "gravity must pull down and the mass be above 0";
    return std::nullopt;
  }
  return physics;
}

const FightPhysics& FightPhysics::Shipped() {
  static const FightPhysics shipped = [] {
    // Remains the logged reason when no text loads, since Parse is then not called to replace it.
    std::string error = "unreadable";
    const auto text = Engine::Resources::LoadText(Path);
    if (auto parsed = text ? Parse(*text, error) : std::nullopt) return *parsed;
    Engine::Debug::LogError(fmt::format("Fight: the physics file {} is refused ({}).", Path, error));
    return FightPhysics{.gravity = -2000, .fighterMass = 1.4159f};
  }();
  return shipped;
}

}  // namespace Quenthal
