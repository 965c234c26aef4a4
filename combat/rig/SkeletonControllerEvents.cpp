// The clip events the rig answers: each event names the rig's operation of
// that name. The clips are content; the rig relies only on these names.
#include <string_view>

#include "combat/rig/SkeletonController.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationEventReceiver.h"

namespace Quenthal {
namespace {

using Operation = void (SkeletonController::*)();

// One row of the event table. The name is a view of a string literal, so the row owns no memory.
struct NamedEvent {
  std::string_view name;
  Operation operation;
};

// Registration and dispatch both walk this table, so a new event needs one row here and no other
// change in this code. Names are compared character for character, case included, so a row must be
// spelled exactly as the clip spells its event. Each operation must take no arguments and return
// nothing to fit the Operation type.
constexpr NamedEvent kEvents[] = {
    // movement
    {"loopBlock", &SkeletonController::loopBlock},
    {"loopPull", &SkeletonController::loopPull},
    {"inAir", &SkeletonController::inAir},
    {"stand", &SkeletonController::stand},
    {"emitGroundEffectWhileLaying", &SkeletonController::emitGroundEffectWhileLaying},
    // the attack clips
    {"startDoingDamageInAttackAnimation", &SkeletonController::startDoingDamageInAttackAnimation},
    {"stopDoingDamageInAttackAniamtion", &SkeletonController::stopDoingDamageInAttackAniamtion},
    {"attack01Finished", &SkeletonController::attack01Finished},
    {"attack02Finished", &SkeletonController::attack02Finished},
    {"attack03Finished", &SkeletonController::attack03Finished},
    {"attackFromChainFinished", &SkeletonController::attackFromChainFinished},
    {"attackCloseRangeFinished", &SkeletonController::attackCloseRangeFinished},
    {"idleToAttackFinished", &SkeletonController::idleToAttackFinished},
    {"arrowShot", &SkeletonController::arrowShot},
    {"stopArrowPreparationMove", &SkeletonController::stopArrowPreparationMove},
    {"attackShotFinished", &SkeletonController::attackShotFinished},
    {"attackShotFullyFinished", &SkeletonController::attackShotFullyFinished},
    {"fireballShot", &SkeletonController::fireballShot},
    {"attackFireballFinished", &SkeletonController::attackFireballFinished},
    {"attackFromDoubleMoveFinished", &SkeletonController::attackFromDoubleMoveFinished},
    // the skills' stop operations, for clips that end a skill by name
    {"StopSkill_StopCharge", &SkeletonController::StopSkill_StopCharge},
    {"StopSkill_Whirldwind", &SkeletonController::StopSkill_Whirldwind},
    {"StopSkill_ShadowStrike", &SkeletonController::StopSkill_ShadowStrike},
    {"StopSkill_LightStun", &SkeletonController::StopSkill_LightStun},
    {"StopSkill_PreciseBlow", &SkeletonController::StopSkill_PreciseBlow},
};

}  // namespace

// Every name is bound to the same handler, OnAnimationEvent, which finds the operation again from
// the event's own name. The receiver therefore needs to know nothing about the operations.
void SkeletonController::RegisterActionEvents(Engine::AnimationEventReceiver& receiver) {
  for (const NamedEvent& event : kEvents)
    receiver.Register(std::string(event.name),
                      Engine::AnimationEventReceiver::Handler::Bind(this, &SkeletonController::OnAnimationEvent));
}

// Looks the name up from the top of the table and calls the matching member function on this rig.
// For "arrowShot" that is arrowShot(). An event whose name has no row does nothing.
void SkeletonController::OnAnimationEvent(const Engine::AnimationEvent& event) {
  for (const NamedEvent& named : kEvents)
    if (named.name == event.functionName) {
      (this->*named.operation)();
      // One event runs at most one operation, even if a name were listed twice.
      return;
    }
}

}  // namespace Quenthal
