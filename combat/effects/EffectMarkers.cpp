/*
 * Sets the running time from the first creation argument, or keeps the template's, and labels it.
 */
#include "combat/effects/EffectMarkers.h"

#include "engine/core/Debug.h"

namespace Quenthal {

void EffectElectricField::Init(const EffectData* data) {
  EffectTime = ArgFloat(data, 0, EffectTime);
  // The cast drops the fraction: 4.8 becomes 4.
  updateTimeLabel(static_cast<int32_t>(EffectTime));
}

void EffectRage::EffectApply() { ::Engine::Debug::LogError("TODO: implement EffectRage apply"); }

}  // namespace Quenthal
