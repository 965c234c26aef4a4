#pragma once
// The authored clip tables, one per class (resources/Rig/clips/<Class>.json,
// format in resources/Rig/README.md): each clip's name, length, wrap mode,
// keyed bone curves and timed events. Read once per class into clips that
// every rig of the class shares. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "engine/animation/AnimationClip.h"

namespace Quenthal {

struct RigClipTable {
  // The class's clips; empty (logged) when its table cannot be read.
  static const std::vector<std::shared_ptr<Engine::AnimationClip>>& ForClass(EnumClass type);
  // The clips served under a resource path: "Animations/Characters/{Body}_Game"
  // (a body's fight set) and "Animations/Characters/{Body}_Menu" (its menu
  // set), "Animations/Skills/Skill_{Type}" (a skill's clip). Empty for a
  // path that names none.
  static const std::vector<std::shared_ptr<Engine::AnimationClip>>& ForPath(std::string_view path);
  // The clips for a rig whose Container is scaled by containerScale inside
  // the rig object: the Container's authored heights scaled alike (kept).
  static const std::vector<std::shared_ptr<Engine::AnimationClip>>& ForContainerScale(
      const std::vector<std::shared_ptr<Engine::AnimationClip>>& clips, float containerScale);
  // The clip of one skill by its clip name ("Skill_Nova"): a set of one, or
  // empty when the skill has none.
  static const std::vector<std::shared_ptr<Engine::AnimationClip>>& ForSkill(std::string_view clipName);
  // Reads a table's text; none with the reason in `error`.
  static std::optional<std::vector<std::shared_ptr<Engine::AnimationClip>>> Parse(std::string_view text,
                                                                                   std::string& error);
};

}  // namespace Quenthal
