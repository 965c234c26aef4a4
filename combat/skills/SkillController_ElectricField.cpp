// Electric Field: its levels, the raise with its HUD effect and clip, and
// its fall.
#include "combat/skills/SkillController_ElectricField.h"

#include <algorithm>

#include "balance/utils/VARNUtils.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/skills/SkillDataFile.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

// Raises and lowers a timed field, while the inherited Update does the shooting and counts its
// time down. PlaySkill fills the shared timers and sets isWhileElectricField, which IsFieldUp
// reports to that Update; StopSkill clears it, whether called from there when time runs out or
// from outside. The sprite's growing and shrinking are only the visible side, so a field without
// its sprite still runs. BaseSetup has to find the sprites before PostSetup sets levels and
// colours.
void SkillController_ElectricField::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_ElectricField;
  SpriteAnimator_Field = FindEffectSprite(FieldSprite);
  SpriteAnimator_Shot = FindEffectSprite(ShotSprite);
}

// Levels come first because SetAtLevel overwrites damage, delay and cool-down, which would discard
// what ApplyItemsStats did to them.
void SkillController_ElectricField::PostSetup(CharacterBase* parent) {
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
  for (const auto& animator : {SpriteAnimator_Field, SpriteAnimator_Shot})
    if (Engine::SpriteAnimator* a = animator.Get())
      if (auto* picture = a->GetGameObject()->GetComponent<Engine::Sprite>()) picture->SetColor(DefaultColor);
}

// ---- levels ----

void SkillController_ElectricField::SetAtLevel(int32_t level) {
  Skill_Timer = 0;
  // The field's clip carries no events this skill answers.
  if (Engine::SpriteAnimator* field = SpriteAnimator_Field.Get()) field->AnimationEventTriggered.Clear();
  // If the file can't be loaded, the fields keep their present values; only the timer and the
  // event list have been reset by then.
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  Skills_Delay = data->Float("Delay");
  Skill_Distance = data->Float("Distance");
  Skill_DamagePercent = data->Float("DamagePercent") / 100;
  Skill_Time = data->Float("Time");
  Skill_CD = data->Float("CD");
  // The file describes level 1, so level 5 passes four steps and level 1 none.
  if (level - 1 >= 1) PerUpgradeIncrease(data->Entry("IncreasePerUpgrade"), level - 1);
}

// Here level is the number of steps above level 1. With a delay of 1 s and a decrease of 0.2,
// three steps give 0.4 s; five would give 0, which is raised to 0.1 s. A delay of 0 would fire a
// shot on every frame.
void SkillController_ElectricField::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  const auto steps = static_cast<float>(level);
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
  Skills_Delay = std::max(Skills_Delay - SkillDataFile::Float(increase, "Delay_Decrease_Value") * steps, MinimumTime);
}

// ---- the raise ----

void SkillController_ElectricField::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                              const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                              int32_t skillID, bool flipX, bool world, Callback onFinished,
                                              bool forced) {
  (void)flipX, (void)world;
  if (!IsSkillReady() && !forced) return;
  if (UseVO && parent) parent->UsedSkill(skillID);
  BasePlaySkill(parent, opponent, opponents);
  RaiseTimers(opponent, std::move(onFinished));
  // From here Update treats the field as up and begins to spend the timers filled just above.
  isWhileElectricField = true;
  if (Engine::SpriteAnimator* field = SpriteAnimator_Field.Get()) {
    // The template keeps its sprites hidden until a skill shows them.
    field->GetGameObject()->SetActive(true);
    ScaleIn(field->GetTransform());
    field->Play();
  }
  PlayFieldClip();
  if (EffectsFactory* factory = EffectsFactory::Instance()) {
    // The status effect gets the field's own duration, so both are set to the same length.
    const EffectData data{Skill_Time};
    factory->CreateEffect(EnumEffect::ElectricField, parent, parent, &data, false);
  }
}

// ---- the fall ----

void SkillController_ElectricField::StopSkill() {
  // Cleared before the visual shrinks, so shooting and the countdown end at once rather than half
  // a second later. The use's callback is not run here; Update does that after a natural end.
  isWhileElectricField = false;
  Engine::SpriteAnimator* field = SpriteAnimator_Field.Get();
  if (!field) return;
  Engine::Transform* visual = field->GetTransform();
  // A field stopped while still growing would otherwise have two scale tweens pulling against each
  // other.
  Engine::Tweens::Kill(visual);
  Engine::Tweens::Scale(visual, 0, ScaleTime).SetEase(Engine::Ease::InOutBounce);
  Engine::Handle<SkillController_ElectricField> self = this;
  // Waits as long as the shrinking takes, so the clip keeps moving until the field has vanished.
  VARNUtils::WaitForSecondsGlobal(this, ScaleTime, [self] {
    SkillController_ElectricField* skill = self.Get();
    // A field raised again meanwhile keeps its clip running.
    if (!skill || skill->isWhileElectricField) return;
    if (Engine::SpriteAnimator* sprite = skill->SpriteAnimator_Field.Get()) {
      sprite->Stop();
      sprite->SetFrame(0);
    }
  });
}

// Hides the sprite at once, without a tween, and leaves the flag and timers alone. The next
// ScaleIn brings it back.
void SkillController_ElectricField::HideSkill() {
  if (Engine::SpriteAnimator* field = SpriteAnimator_Field.Get()) field->GetTransform()->SetLocalScale({0, 0, 0});
}

}  // namespace Quenthal
