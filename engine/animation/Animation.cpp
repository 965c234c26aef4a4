#include "engine/animation/Animation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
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
  const uint64_t version = HierarchyVersion();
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
    TargetWork w{};
    w.transform = transform;
    for (int p = 0; p < kAnimatedPropertyCount; ++p) w.head[p] = w.tail[p] = -1;
    w.touched = false;
    work_.push_back(w);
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

void Pose(AnimatedProperty property, float value, Vector3& position, float& turn, Vector3& scale) {
  switch (property) {
    case AnimatedProperty::PositionX: position.x = value; break;
    case AnimatedProperty::PositionY: position.y = value; break;
    case AnimatedProperty::PositionZ: position.z = value; break;
    case AnimatedProperty::RotationZ: turn = value; break;
    case AnimatedProperty::ScaleX: scale.x = value; break;
    case AnimatedProperty::ScaleY: scale.y = value; break;
    case AnimatedProperty::ScaleZ: scale.z = value; break;
  }
}
}  // namespace

void Animation::SampleStates() {
  static_assert(static_cast<int>(AnimatedProperty::ScaleZ) + 1 == kAnimatedPropertyCount);
  std::vector<Contribution>& parts = parts_;
  parts.clear();
  const uint64_t pass = ++samplingPass_;
  const uint64_t version = HierarchyVersion();
  // Entries of objects that went away pile up when targets keep changing.
  if (work_.size() > 2 * targets_.size() + 8) {
    work_.clear();
    ++workGeneration_;
    for (CachedTarget& t : targets_) {
      t.resolved = nullptr;
      t.work = -1;
    }
  }
  for (AnimationState* s : Playing()) {
    if (s->weight_ <= 0) continue;
    const WrapMode mode = Resolve(*s);
    const double length = s->Length();
    double t = s->time_;
    if (length > 0 && mode == WrapMode::Loop) {
      t = std::fmod(t, length);
      if (t < 0) t += length;
      // The exact end of a pass shows the last pose, not the first.
      if (t == 0 && s->time_ != 0) t = s->speed_ >= 0 ? length : 0;
    } else if (length > 0 && mode == WrapMode::PingPong) {
      double m = std::fmod(t, 2 * length);
      if (m < 0) m += 2 * length;
      t = m <= length ? m : 2 * length - m;
    } else {
      t = std::clamp(t, 0.0, length);
    }
    const AnimationClip& clip = s->Clip();
    const std::vector<AnimationBinding>& bindings = clip.Bindings();
    if (s->targetSlotsRevision_ != clip.BindingsRevision() || s->targetSlots_.size() != bindings.size()) {
      s->targetSlots_.clear();
      for (const AnimationBinding& b : bindings) s->targetSlots_.push_back(TargetSlot(b.path));
      s->targetSlotsRevision_ = clip.BindingsRevision();
      s->workSlotsVersion_ = UINT64_MAX;
    }
    // Objects go and paths change only with the tree's version: while it
    // stands, each binding poses the object it found last time.
    if (s->workSlotsVersion_ != version || s->workSlotsGeneration_ != workGeneration_ ||
        s->workSlots_.size() != bindings.size()) {
      s->workSlots_.resize(bindings.size());
      for (size_t i = 0; i < bindings.size(); ++i) {
        CachedTarget& cached = targets_[s->targetSlots_[i]];
        // Nothing is destroyed while the pass runs: a slot found once in it
        // stands for the rest.
        if (cached.sampledIn != pass) {
          Transform* target = TargetAt(s->targetSlots_[i]);
          cached.sampledIn = pass;
          if (target) WorkFor(cached, target);
          else cached.work = -1;
        }
        s->workSlots_[i] = cached.work;
      }
      s->workSlotsVersion_ = version;
      s->workSlotsGeneration_ = workGeneration_;
    }
    const int32_t* workSlots = s->workSlots_.data();
    // The bones lie apart in memory and are read and written below: ask for
    // all of them before the curves are evaluated.
    for (size_t i = 0; i < bindings.size(); ++i)
      if (workSlots[i] >= 0) Prefetch(work_[static_cast<size_t>(workSlots[i])].transform, sizeof(Transform));
    for (size_t i = 0; i < bindings.size(); ++i) {
      if (workSlots[i] < 0) continue;
      const AnimationBinding& b = bindings[i];
      TargetWork& w = work_[static_cast<size_t>(workSlots[i])];
      if (!w.touched) {
        w.touched = true;
        touched_.push_back(static_cast<int32_t>(&w - work_.data()));
      }
      const auto index = static_cast<int32_t>(parts.size());
      parts.push_back({s->layer_, s->weight_, b.curve.Evaluate(static_cast<float>(t)), -1});
      const auto p = static_cast<size_t>(b.property);
      if (w.tail[p] < 0) w.head[p] = index;
      else parts[static_cast<size_t>(w.tail[p])].next = index;
      w.tail[p] = index;
    }
  }
  // Per object and property, layers high to low, in the order seen within a
  // layer; each object's properties are written together. Which object is
  // written first does not matter: each writes its own values.
  std::vector<int32_t>& group = layered_;
  for (const int32_t touchedIndex : touched_) {
    TargetWork& w = work_[static_cast<size_t>(touchedIndex)];
    Transform* t = w.transform;
    Vector3 p = t->LocalPosition();
    Vector3 sc = t->LocalScale();
    float turn = t->LocalEulerZ();
    const Vector3 p0 = p, sc0 = sc;
    const float turn0 = turn;
    for (int property = 0; property < kAnimatedPropertyCount; ++property) {
      const int32_t head = w.head[property];
      if (head < 0) continue;
      w.head[property] = w.tail[property] = -1;
      // Mostly every part is of one layer: blended straight from the list,
      // with the same sums in the same order as the general case below.
      const int headLayer = parts[static_cast<size_t>(head)].layer;
      bool mixed = false;
      float oneLayerWeight = 0;
      for (int32_t i = head; i >= 0 && !mixed; i = parts[static_cast<size_t>(i)].next) {
        mixed = parts[static_cast<size_t>(i)].layer != headLayer;
        oneLayerWeight += parts[static_cast<size_t>(i)].weight;
      }
      if (!mixed) {
        const float scale = oneLayerWeight > 1.0f ? 1.0f / oneLayerWeight : 1.0f;
        float sum = 0, total = 0;
        for (int32_t i = head; i >= 0; i = parts[static_cast<size_t>(i)].next) {
          const Contribution& c = parts[static_cast<size_t>(i)];
          sum += c.value * c.weight * scale;
          total += c.weight * scale;
        }
        if (total <= 0) continue;
        Pose(static_cast<AnimatedProperty>(property), sum / total, p, turn, sc);
        continue;
      }
      group.clear();
      for (int32_t i = head; i >= 0; i = parts[static_cast<size_t>(i)].next) group.push_back(i);
      // A handful of parts: a stable insertion sort in place, without the
      // buffer a library stable sort asks the heap for each time.
      if (mixed)
        for (size_t i = 1; i < group.size(); ++i) {
          const int32_t moving = group[i];
          const int layer = parts[static_cast<size_t>(moving)].layer;
          size_t j = i;
          for (; j > 0 && parts[static_cast<size_t>(group[j - 1])].layer < layer; --j) group[j] = group[j - 1];
          group[j] = moving;
        }
      const size_t end = group.size();
      float remaining = 1, sum = 0, total = 0;
      for (size_t i = 0; i < end && remaining > 0;) {
        const int layer = parts[static_cast<size_t>(group[i])].layer;
        size_t j = i;
        float layerWeight = 0;
        while (j < end && parts[static_cast<size_t>(group[j])].layer == layer)
          layerWeight += parts[static_cast<size_t>(group[j++])].weight;
        const float scale = layerWeight > remaining ? remaining / layerWeight : 1.0f;
        for (size_t k = i; k < j; ++k) {
          const Contribution& c = parts[static_cast<size_t>(group[k])];
          sum += c.value * c.weight * scale;
          total += c.weight * scale;
        }
        remaining -= layerWeight * scale;
        i = j;
      }
      if (total <= 0) continue;
      Pose(static_cast<AnimatedProperty>(property), sum / total, p, turn, sc);
    }
    w.touched = false;
    if (Differs(p.x, p0.x) || Differs(p.y, p0.y) || Differs(p.z, p0.z)) t->SetLocalPosition(p);
    if (Differs(turn, turn0)) t->SetLocalEulerZ(turn);
    if (Differs(sc.x, sc0.x) || Differs(sc.y, sc0.y) || Differs(sc.z, sc0.z)) t->SetLocalScale(sc);
  }
  touched_.clear();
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
