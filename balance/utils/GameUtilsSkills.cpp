// The skill classes and synergies, and the colourful text of GameUtils.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/utils/GameUtils.h"
#include "engine/text/Utf8.h"

namespace Quenthal {
namespace {

// Skills the opponent may use both to attack and to defend itself: the
// active skills of the heroes and the enemies' item and talisman skills.
bool IsTwoSidedSkill(int32_t value) {
  switch (static_cast<EnumSkillType>(value)) {
    case EnumSkillType::Charge:
    case EnumSkillType::SuperShot:
    case EnumSkillType::JumpBack:
    case EnumSkillType::ShadowJump:
    case EnumSkillType::Whirldwind:
    case EnumSkillType::Earthquake:
    case EnumSkillType::PowerField:
    case EnumSkillType::Nova:
    case EnumSkillType::ShurikenToss:
    case EnumSkillType::ShadowTeleport:
    case EnumSkillType::BoneSpike:
    case EnumSkillType::LifeDrain:
    case EnumSkillType::Stabs:
    case EnumSkillType::Bash:
      return true;
    default:
      // ItemFall 31 to A_Fury 51, and A_Earthquake 53.
      return (value >= 31 && value <= 51) || value == 53;
  }
}

}  // namespace

bool GameUtils::IsOffensiveSkill(EnumSkillType skill) {
  const auto value = static_cast<int32_t>(skill);
  return IsTwoSidedSkill(value) || skill == EnumSkillType::SpearThrow || skill == EnumSkillType::PreciseBlow;
}

bool GameUtils::IsDefensiveSkill(EnumSkillType skill) {
  const auto value = static_cast<int32_t>(skill);
  return IsTwoSidedSkill(value) || skill == EnumSkillType::ElectricField || skill == EnumSkillType::Heal ||
         skill == EnumSkillType::A_Heal;
}

std::optional<std::vector<EnumSkillType>> GameUtils::GetSynergySkill(EnumSkillType skill) {
  switch (skill) {
    case EnumSkillType::PreciseBlow:
      return std::vector{EnumSkillType::ShadowJump};
    case EnumSkillType::ShadowJump:
      return std::vector{EnumSkillType::PreciseBlow};
    case EnumSkillType::ShurikenToss:
      return std::vector{EnumSkillType::ShadowTeleport};
    default:
      return std::nullopt;
  }
}

const std::vector<std::string>& GameUtils::ArtifactsColorizedColorsList() {
  static const std::vector<std::string> colors = {"#00baff", "#00d2ff", "#00eaff", "#00ffff",
                                                  "#2cffd3", "#67ff98", "#b2ff4e", "#ffff00"};
  return colors;
}

std::string GameUtils::GetColorizedText(std::string_view text, const std::vector<std::string>* colors) {
  // An empty list would leave no colour to cycle through.
  const std::vector<std::string>& list = colors && !colors->empty() ? *colors : ArtifactsColorizedColorsList();
  std::string out;
  size_t next = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    Engine::Utf8::Decode(text, pos);
    out += "<color=";
    out += list[next++ % list.size()];
    out += '>';
    out.append(text.substr(start, pos - start));
    out += "</color>";
  }
  return out;
}

}  // namespace Quenthal
