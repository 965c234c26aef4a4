#pragma once
// The talismans the player owns and wears. A component on the object
// "TalismansManager", which survives scene loads; Instance finds or creates
// it. Main thread.

#include "balance/types/EnumClass.h"
#include "combat/records/EnumSkillType.h"
#include "engine/core/Behaviour.h"
#include "state/TalismanType.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class TalismansManager : public ::Engine::Behaviour,
                         public ::Engine::SceneSingleton<TalismansManager, ::Engine::Registration::WhenFound> {
 public:
  static TalismansManager* Instance();

  // Reads the talismans from the save; the set-up calls it.
  void LoadTalismans();
  bool IsLoaded() const { return loaded_; }

  // The talisman skill of a type (Count for a value outside Ice ...
  // Earthquake), and the inverse (Count for a skill outside A_GlacialCube
  // ... A_Earthquake).
  static EnumSkillType GetTalismanSkill(TalismanType type);
  static TalismanType GetTalismanSkill(EnumSkillType skill);
  // The skill of the talisman the class wears, Count when none, and its
  // level (the talisman's level + 1; 1 when none). Debt: the talisman
  // records come with the talismans; no class wears one yet.
  EnumSkillType GetTalismanSkillByPlayer(EnumClass playerClass) const;
  int32_t GetTalismanSkillLevelByPlayer(EnumClass playerClass) const;

 protected:
  void Awake() override;

 private:
  bool loaded_ = false;
};

}  // namespace Quenthal
