#include "engine/animation/Animation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {
// However far one frame jumps, a looping clip runs at most this many passes
// of events in it.
constexpr int kMaxPassesPerFrame = 64;
}  // namespace

Animation::Animation() { AnimationSystem::Install(Runtime::Require()).Register(*this, *this); }

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
  if (!clip) return;
  if (name.empty()) name = clip->Name();
  auto state = std::make_unique<AnimationState>(name, std::move(clip));
  state->owner_ = this;
  PlayingChanged();
  for (auto& existing : states_) {
    if (existing->Name() == name) {
      existing = std::move(state);
      return;
    }
  }
  states_.push_back(std::move(state));
}

void Animation::RemoveClip(const std::string& name) {
  std::erase_if(states_, [&](const auto& s) { return s->Name() == name; });
  PlayingChanged();
}

const std::vector<AnimationState*>& Animation::Playing() {
  if (playingStale_) {
    playingStale_ = false;
    playing_.clear();
    for (const auto& s : states_)
      if (s->enabled_) playing_.push_back(s.get());
  }
  return playing_;
}

AnimationState* Animation::GetState(const std::string& name) const {
  for (const auto& s : states_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

std::vector<AnimationState*> Animation::States() const {
  std::vector<AnimationState*> out;
  for (const auto& s : states_) out.push_back(s.get());
  return out;
}

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
  clip_ = std::move(clip);
  if (clip_ && !GetState(clip_->Name())) AddClip(clip_);
}

void Animation::Start() {
  if (playAutomatically_ && clip_ && !IsPlaying()) Play(clip_->Name());
}

WrapMode Animation::Resolve(const AnimationState& state) const {
  if (state.wrapMode_ != WrapMode::Default) return state.wrapMode_;
  return wrapMode_ == WrapMode::Default ? WrapMode::Once : wrapMode_;
}

bool Animation::Play(PlayMode mode) { return clip_ && Play(clip_->Name(), mode); }

bool Animation::Play(const std::string& name, PlayMode mode) {
  AnimationState* target = GetState(name);
  if (!target) return false;
  for (auto& s : states_) {
    if (s.get() == target || !s->enabled_) continue;
    if (mode == PlayMode::StopAll || s->layer_ == target->layer_) StopState(*s);
  }
  target->SetEnabled(true);
  target->weight_ = 1;
  target->fading_ = false;
  target->stopWhenFaded_ = false;
  return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength, PlayMode mode) {
  AnimationState* target = GetState(name);
  if (!target) return;
  if (!(fadeLength > 0)) {
    Play(name, mode);
    return;
  }
  for (auto& s : states_) {
    if (s.get() == target || !s->enabled_) continue;
    if (mode != PlayMode::StopAll && s->layer_ != target->layer_) continue;
    if (s->weight_ <= 0) {
      StopState(*s);
      continue;
    }
    s->fading_ = true;
    s->fadeTarget_ = 0;
    s->fadeRate_ = s->weight_ / fadeLength;
    s->stopWhenFaded_ = true;
  }
  if (!target->enabled_) {
    target->SetEnabled(true);
    target->weight_ = 0;
  }
  target->stopWhenFaded_ = false;
  if (target->weight_ < 1) {
    target->fading_ = true;
    target->fadeTarget_ = 1;
    target->fadeRate_ = (1 - target->weight_) / fadeLength;
  } else {
    target->fading_ = false;
  }
}

void Animation::Blend(const std::string& name, float targetWeight, float fadeLength) {
  AnimationState* target = GetState(name);
  if (!target) return;
  if (!target->enabled_) {
    target->SetEnabled(true);
    target->weight_ = 0;
  }
  target->stopWhenFaded_ = false;
  if (!(fadeLength > 0)) {
    target->weight_ = targetWeight;
    target->fading_ = false;
    return;
  }
  target->fading_ = true;
  target->fadeTarget_ = targetWeight;
  target->fadeRate_ = std::fabs(targetWeight - target->weight_) / fadeLength;
}

void Animation::StopState(AnimationState& state) {
  state.SetEnabled(false);
  state.time_ = 0;
  state.stopWhenFaded_ = false;
}

void Animation::Stop() {
  for (auto& s : states_) StopState(*s);
}

void Animation::Stop(const std::string& name) {
  if (AnimationState* s = GetState(name)) StopState(*s);
}

void Animation::Rewind() {
  for (auto& s : states_) s->SetTime(0);
}

void Animation::Rewind(const std::string& name) {
  if (AnimationState* s = GetState(name)) s->SetTime(0);
}

bool Animation::IsPlaying() const {
  if (!playingStale_) return !playing_.empty();
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(const std::string& name) const {
  AnimationState* s = GetState(name);
  return s && s->enabled_;
}

void Animation::Sample() { SampleStates(); }

void Animation::AdvanceAnimation(float dt) {
  // The handlers below may reach this animation again; they work on a list
  // of their own, and its room comes back for the next frame.
  std::vector<AnimationEvent> fired;
  fired.swap(fired_);
  fired.clear();
  // Nothing below starts or stops a state before the last loop, which only
  // marks the list for a rebuild: one snapshot serves all three.
  const std::vector<AnimationState*>& playing = Playing();
  // The objects posed last frame are nearly always those posed below: they
  // are asked for now, so that they arrive while the states move on.
  for (const PlanObject& o : plan_.objects) Prefetch(o.transform, sizeof(Transform));
  for (AnimationState* s : playing) Advance(*s, dt, fired);
  SampleStates();
  for (AnimationState* s : playing) {
    if (s->finishing_) StopState(*s);
    else if (s->enabled_ && s->stopWhenFaded_ && !s->fading_ && s->weight_ <= 0) StopState(*s);
  }
  // Handlers may play, stop or remove clips: they run last, on copies.
  for (const AnimationEvent& e : fired) Deliver(e);
  fired.clear();
  if (fired.capacity() > fired_.capacity()) fired_.swap(fired);
}

void Animation::Advance(AnimationState& s, float dt, std::vector<AnimationEvent>& fired) {
  if (s.fading_) {
    const float step = s.fadeRate_ * dt;
    if (std::fabs(s.fadeTarget_ - s.weight_) <= step) {
      s.weight_ = s.fadeTarget_;
      s.fading_ = false;
    } else {
      s.weight_ += s.weight_ < s.fadeTarget_ ? step : -step;
    }
  }

  const WrapMode mode = Resolve(s);
  const double length = s.Length();
  const double from = s.time_;
  double to = from + static_cast<double>(dt) * s.speed_;
  if (mode == WrapMode::Once || mode == WrapMode::ClampForever || length <= 0) {
    if (to >= length && s.speed_ >= 0) {
      to = length;
      if (mode != WrapMode::ClampForever) s.finishing_ = true;
    } else if (to <= 0 && s.speed_ < 0) {
      to = 0;
      if (mode != WrapMode::ClampForever) s.finishing_ = true;
    }
  }
  const bool inclusive = s.eventsFromStart_;
  s.eventsFromStart_ = false;
  if (to != from || inclusive) CollectEvents(s, mode, from, to, inclusive, fired);
  s.time_ = to;
}

void Animation::CollectEvents(const AnimationState& state, WrapMode mode, double from, double to, bool inclusive,
                              std::vector<AnimationEvent>& out) const {
  const std::vector<AnimationEvent>& events = state.Clip().Events();
  if (events.empty()) return;
  // Events passed going from local time a to b within one pass.
  auto segment = [&](double a, double b, bool withStart) {
    if (a <= b) {
      for (const AnimationEvent& e : events)
        if ((e.time > a || (withStart && e.time == a)) && e.time <= b) out.push_back(e);
    } else {
      for (auto it = events.rbegin(); it != events.rend(); ++it)
        if ((it->time < a || (withStart && it->time == a)) && it->time >= b) out.push_back(*it);
    }
  };

  const double length = state.Length();
  const bool wraps = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && length > 0;
  if (!wraps) {
    segment(from, to, inclusive);
    return;
  }
  // Split the move at every multiple of the length; each stretch is one pass.
  const bool forward = to >= from;
  auto local = [&](double t, long long pass) {
    const double offset = t - static_cast<double>(pass) * length;
    if (mode == WrapMode::PingPong && (pass % 2 != 0)) return length - offset;
    return offset;
  };
  long long pass = forward ? static_cast<long long>(std::floor(from / length))
                           : static_cast<long long>(std::ceil(from / length)) - 1;
  // Starting exactly where a loop wraps: the previous frame ended the last
  // pass (inclusive), so the start of this pass has not been called yet.
  const bool atWrap = mode == WrapMode::Loop && std::fmod(from, length) == 0 && (from != 0 || !forward);
  double t = from;
  bool withStart = inclusive || atWrap;
  double previousEnd = 0;
  for (int n = 0; n < kMaxPassesPerFrame; ++n) {
    const double edge = forward ? static_cast<double>(pass + 1) * length : static_cast<double>(pass) * length;
    const double end = forward ? std::min(to, edge) : std::max(to, edge);
    const double a = local(t, pass), b = local(end, pass);
    if (n > 0) withStart = a != previousEnd;  // a loop starts over at 0; a ping-pong turns at the same point
    segment(a, b, withStart);
    previousEnd = b;
    if (end == to) break;
    t = end;
    pass += forward ? 1 : -1;
  }
}

uint32_t Animation::TargetSlot(const std::string& path) {
  for (size_t i = 0; i < targets_.size(); ++i)
    if (targets_[i].path == path) return static_cast<uint32_t>(i);
  Transform* found = path.empty() ? GetTransform() : GetTransform()->Find(path);
  targets_.push_back({path, Handle<Transform>(found)});
  return static_cast<uint32_t>(targets_.size() - 1);
}

Transform* Animation::TargetAt(uint32_t slot) {
  CachedTarget& t = targets_[slot];
  if (Transform* found = t.transform.Get()) return found;
  const uint64_t version = GetGameObject()->SubtreeVersion();
  if (t.missVersion == version) return nullptr;
  t.transform = t.path.empty() ? GetTransform() : GetTransform()->Find(t.path);
  Transform* found = t.transform.Get();
  t.missVersion = found ? UINT64_MAX : version;
  return found;
}

int32_t Animation::WorkFor(CachedTarget& target, Transform* transform) {
  if (target.resolved == transform && target.work >= 0) return target.work;
  int32_t index = -1;
  for (size_t i = 0; i < work_.size() && index < 0; ++i)
    if (work_[i].transform == transform) index = static_cast<int32_t>(i);
  if (index < 0) {
    work_.push_back({transform});
    index = static_cast<int32_t>(work_.size() - 1);
  }
  target.resolved = transform;
  target.work = index;
  return index;
}

namespace {
// Writes a value only when it differs in its bits: an unchanged pose leaves
// the object's cached world values good.
bool Differs(float a, float b) { return std::bit_cast<uint32_t>(a) != std::bit_cast<uint32_t>(b); }

}  // namespace

double Animation::SampleTime(const AnimationState& s) const {
  const WrapMode mode = Resolve(s);
  const double length = s.Length();
  double t = s.time_;
  if (length > 0 && mode == WrapMode::Loop) {
    t = std::fmod(t, length);
    if (t < 0) t += length;
    // The exact end of a pass shows the last pose, not the first.
    if (t == 0 && s.time_ != 0) t = s.speed_ >= 0 ? length : 0;
  } else if (length > 0 && mode == WrapMode::PingPong) {
    double m = std::fmod(t, 2 * length);
    if (m < 0) m += 2 * length;
    t = m <= length ? m : 2 * length - m;
  } else {
    t = std::clamp(t, 0.0, length);
  }
  return t;
}

bool Animation::BindState(AnimationState& s, uint64_t pass, uint64_t version) {
  const AnimationClip& clip = s.Clip();
  const std::vector<AnimationBinding>& bindings = clip.Bindings();
  bool changed = false;
  if (s.targetSlotsRevision_ != clip.BindingsRevision() || s.targetSlots_.size() != bindings.size()) {
    s.targetSlots_.clear();
    for (const AnimationBinding& b : bindings) s.targetSlots_.push_back(TargetSlot(b.path));
    s.targetSlotsRevision_ = clip.BindingsRevision();
    s.workSlotsVersion_ = UINT64_MAX;
    changed = true;
  }
  // Objects go and paths change only with the tree's version: while it
  // stands, each binding poses the object it found last time.
  if (s.workSlotsVersion_ == version && s.workSlotsGeneration_ == workGeneration_ &&
      s.workSlots_.size() == bindings.size())
    return changed;
  if (s.workSlots_.size() != bindings.size()) {
    s.workSlots_.assign(bindings.size(), -1);
    changed = true;
  }
  if (s.workSlotsGeneration_ != workGeneration_) changed = true;
  for (size_t i = 0; i < bindings.size(); ++i) {
    CachedTarget& cached = targets_[s.targetSlots_[i]];
    // Nothing is destroyed while the pass runs: a slot found once in it
    // stands for the rest.
    if (cached.sampledIn != pass) {
      Transform* target = TargetAt(s.targetSlots_[i]);
      cached.sampledIn = pass;
      if (target) WorkFor(cached, target);
      else cached.work = -1;
    }
    if (s.workSlots_[i] != cached.work) changed = true;
    s.workSlots_[i] = cached.work;
  }
  s.workSlotsVersion_ = version;
  s.workSlotsGeneration_ = workGeneration_;
  return changed;
}

void Animation::SampleStates() {
  static_assert(static_cast<int>(AnimatedProperty::ScaleZ) + 1 == kAnimatedPropertyCount);
  const uint64_t pass = ++samplingPass_;
  // Every target is found by its path below this object: changes elsewhere
  // in the tree leave the bindings as they are.
  const uint64_t version = GetGameObject()->SubtreeVersion();
  // Entries of objects that went away pile up when targets keep changing.
  if (work_.size() > 2 * targets_.size() + 8) {
    work_.clear();
    ++workGeneration_;
    for (CachedTarget& t : targets_) {
      t.resolved = nullptr;
      t.work = -1;
    }
  }
  sampled_.clear();
  for (AnimationState* s : Playing()) {
    if (s->weight_ <= 0) continue;
    if (BindState(*s, pass, version)) ++bindingsEpoch_;
    // Layers high to low, in the order added within one: the few states
    // are placed by insertion, which keeps that order.
    size_t at = sampled_.size();
    sampled_.push_back(s);
    for (; at > 0 && sampled_[at - 1]->layer_ < s->layer_; --at) sampled_[at] = sampled_[at - 1];
    sampled_[at] = s;
  }
  if (sampled_.empty()) return;

  Plan& plan = plan_;
  const size_t stateCount = sampled_.size();
  bool current = plan.valid && plan.epoch == bindingsEpoch_ && plan.workGeneration == workGeneration_ &&
                 plan.states.size() == stateCount + 1;
  for (size_t i = 0; current && i < stateCount; ++i) {
    const PlanState& ps = plan.states[i];
    const AnimationState* s = sampled_[i];
    current = ps.state == s && ps.layer == s->layer_ && ps.clip == &s->Clip() &&
              ps.curvesRevision == ps.clip->CurvesRevision();
  }
  if (!current) BuildPlan();
  // The bones lie apart in memory and are read and written below: ask for
  // all of them before the curves are evaluated.
  for (const PlanObject& o : plan.objects) Prefetch(o.transform, sizeof(Transform));

  // Per object and property: layers high to low, each taking its weight
  // from what the higher ones left (a layer's parts scaled to fit), the
  // parts of one layer in the order seen; the weights are then normalised.
  SlotSums* sums = sums_.data();
  for (uint32_t slot = 0; slot < plan.slotCount; ++slot) sums[slot] = {0, 1, 0, 0, UINT32_MAX};
  const PlanBinding* bindings = plan.bindings.data();
  const PlanState* states = plan.states.data();
  const auto scaleOf = [](const SlotSums& x) {
    return x.layerWeight > x.remaining ? x.remaining / x.layerWeight : 1.0f;
  };
  for (size_t begin = 0; begin < stateCount;) {
    const int layer = states[begin].layer;
    size_t end = begin + 1;
    while (end < stateCount && states[end].layer == layer) ++end;
    // One state alone in its layer, each slot named once: the weight taken
    // and the part added in one pass give the same sums as the two passes.
    const bool onePass = end == begin + 1 && states[begin].distinctSlots;
    if (!onePass)
      for (size_t si = begin; si < end; ++si) {
        const float weight = sampled_[si]->weight_;
        for (uint32_t k = states[si].begin; k < states[si + 1].begin; ++k)
          sums[bindings[k].slot].layerWeight += weight;
      }
    for (size_t si = begin; si < end; ++si) {
      const float weight = sampled_[si]->weight_;
      const float t = static_cast<float>(SampleTime(*sampled_[si]));
      for (uint32_t k = states[si].begin; k < states[si + 1].begin; ++k) {
        const PlanBinding& b = bindings[k];
        SlotSums& x = sums[b.slot];
        if (onePass) x.layerWeight += weight;
        if (!(x.remaining > 0)) continue;
        const float value = b.curve ? b.curve->Evaluate(t) : b.constant;
        const float scale = scaleOf(x);
        x.sum += value * weight * scale;
        x.total += weight * scale;
      }
    }
    if (end < stateCount) {
      // Each property's share of this layer is taken once, however many
      // parts it had.
      const auto group = static_cast<uint32_t>(begin);
      for (uint32_t k = states[begin].begin; k < states[end].begin; ++k) {
        SlotSums& x = sums[bindings[k].slot];
        if (x.group == group) continue;
        x.group = group;
        if (x.remaining > 0) x.remaining -= x.layerWeight * scaleOf(x);
        x.layerWeight = 0;
      }
    }
    begin = end;
  }
  // Each object's properties are written together; an unchanged value is
  // not written, so an object held still keeps its cached world values.
  for (size_t o = 0; o < plan.objects.size(); ++o) {
    Transform* t = plan.objects[o].transform;
    const Vector3 p0 = t->LocalPosition(), sc0 = t->LocalScale();
    const float turn0 = t->LocalEulerZ();
    // Each property in its own variable, in property order: values written
    // into an array by a computed index and read back in pairs stalled on
    // their way through memory.
    const uint32_t properties = plan.objects[o].properties;
    const SlotSums* own = sums + plan.objects[o].firstSlot;
    const auto take = [&](AnimatedProperty property, float held) {
      if (!(properties & (1u << static_cast<uint32_t>(property)))) return held;
      const SlotSums& x = *own++;
      return x.total <= 0 ? held : x.sum / x.total;
    };
    const float px = take(AnimatedProperty::PositionX, p0.x);
    const float py = take(AnimatedProperty::PositionY, p0.y);
    const float pz = take(AnimatedProperty::PositionZ, p0.z);
    const float turn = take(AnimatedProperty::RotationZ, turn0);
    const float sx = take(AnimatedProperty::ScaleX, sc0.x);
    const float sy = take(AnimatedProperty::ScaleY, sc0.y);
    const float sz = take(AnimatedProperty::ScaleZ, sc0.z);
    if (Differs(px, p0.x) || Differs(py, p0.y) || Differs(pz, p0.z)) t->SetLocalPosition({px, py, pz});
    if (Differs(turn, turn0)) t->SetLocalEulerZ(turn);
    if (Differs(sx, sc0.x) || Differs(sy, sc0.y) || Differs(sz, sc0.z)) t->SetLocalScale({sx, sy, sz});
  }
}

void Animation::BuildPlan() {
  Plan& plan = plan_;
  plan.states.clear();
  plan.objects.clear();
  plan.bindings.clear();
  plan.epoch = bindingsEpoch_;
  plan.workGeneration = workGeneration_;
  // Each object's number in the plan, by its entry in work_.
  objectOf_.assign(work_.size(), -1);
  for (AnimationState* s : sampled_) {
    const AnimationClip& clip = s->Clip();
    plan.states.push_back(
        {s, s->layer_, &clip, clip.CurvesRevision(), static_cast<uint32_t>(plan.bindings.size()), true});
    const std::vector<AnimationBinding>& bindings = clip.Bindings();
    for (size_t i = 0; i < bindings.size(); ++i) {
      const int32_t work = s->workSlots_[i];
      if (work < 0) continue;
      int32_t& object = objectOf_[static_cast<size_t>(work)];
      if (object < 0) {
        object = static_cast<int32_t>(plan.objects.size());
        plan.objects.push_back({work_[static_cast<size_t>(work)].transform, 0, 0});
      }
      const AnimationBinding& b = bindings[i];
      const auto property = static_cast<uint32_t>(b.property);
      plan.objects[static_cast<size_t>(object)].properties |= 1u << property;
      // Object and property for now; made the slot once every object's
      // properties are known.
      const uint32_t pair = static_cast<uint32_t>(object) * kAnimatedPropertyCount + property;
      // A held pose is copied here: its curve need not be read each frame.
      if (b.curve.Keys().size() == 1) plan.bindings.push_back({pair, b.curve.Keys().front().value, nullptr});
      else plan.bindings.push_back({pair, 0.0f, &b.curve});
    }
  }
  plan.states.push_back({nullptr, 0, nullptr, 0, static_cast<uint32_t>(plan.bindings.size()), false});
  uint32_t slots = 0;
  for (PlanObject& o : plan.objects) {
    o.firstSlot = slots;
    slots += static_cast<uint32_t>(std::popcount(o.properties));
  }
  for (PlanBinding& b : plan.bindings) {
    const PlanObject& o = plan.objects[b.slot / kAnimatedPropertyCount];
    const uint32_t below = (1u << (b.slot % kAnimatedPropertyCount)) - 1;
    b.slot = o.firstSlot + static_cast<uint32_t>(std::popcount(o.properties & below));
  }
  slotSeenBy_.assign(slots, UINT32_MAX);
  for (uint32_t si = 0; si + 1 < plan.states.size(); ++si)
    for (uint32_t k = plan.states[si].begin; k < plan.states[si + 1].begin; ++k) {
      uint32_t& seen = slotSeenBy_[plan.bindings[k].slot];
      if (seen == si) plan.states[si].distinctSlots = false;
      seen = si;
    }
  plan.slotCount = slots;
  sums_.resize(slots);
  plan.valid = true;
}

void Animation::Deliver(const AnimationEvent& event) {
  GameObject* object = GetGameObject();
  if (!object || object->IsBeingDestroyed()) return;
  auto* receiver = object->GetComponent<AnimationEventReceiver>();
  bool handled = false;
  if (!Guarded("animation event", [&] { handled = receiver && receiver->Send(event); }) || handled) return;
  // Content calling a handler nobody registered: say so once per name.
  if (std::find(warnedNames_.begin(), warnedNames_.end(), event.functionName) != warnedNames_.end()) return;
  warnedNames_.push_back(event.functionName);
  Debug::LogWarning("Animation event '" + event.functionName + "' on '" + object->Name() + "' has no handler");
}

}  // namespace Engine
