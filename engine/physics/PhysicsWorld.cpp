#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>

#include "engine/core/Guarded.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Runtime.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/IPhysicsListener.h"

namespace Engine {

namespace {
// Solid boxes closer than this count as touching, so a resting body keeps
// its contact between steps.
constexpr float kContactSkin = 1e-3f;

int LayerIndex(int layer) { return layer & 31; }
}  // namespace

uint8_t PhysicsWorld::CallbackOf(Phase phase, bool trigger) {
  switch (phase) {
    case Phase::Enter: return trigger ? IPhysicsListener::kTriggerEnter : IPhysicsListener::kCollisionEnter;
    case Phase::Stay: return trigger ? IPhysicsListener::kTriggerStay : IPhysicsListener::kCollisionStay;
    case Phase::Exit: break;
  }
  return trigger ? IPhysicsListener::kTriggerExit : IPhysicsListener::kCollisionExit;
}

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(runtime) {
  for (uint32_t& row : layerMatrix_) row = 0xFFFFFFFFu;
}

PhysicsWorld& PhysicsWorld::Install(Runtime& runtime) {
  if (PhysicsWorld* existing = runtime.GetSystem<PhysicsWorld>()) return *existing;
  return *runtime.AddSystem(std::make_unique<PhysicsWorld>(runtime));
}

uint64_t PhysicsWorld::Register(Collider& collider) {
  colliders_.emplace_back(&collider);
  return nextSerial_++;
}

uint64_t PhysicsWorld::Register(Rigidbody& body) {
  bodies_.emplace_back(&body);
  return nextSerial_++;
}

Rigidbody* PhysicsWorld::BodyAbove(const GameObject& object) {
  if (bodyOfVersion_ != HierarchyVersion()) {
    bodyOf_.clear();
    // Bodies register as they are made, and a component is attached as it is
    // made: on one object, registration order is component order.
    for (const Handle<Rigidbody>& handle : bodies_) {
      Rigidbody* body = handle.Get();
      if (!body || body->IsBeingDestroyed()) continue;
      if (const GameObject* owner = body->GetGameObject())
        bodyOf_.push_back({owner, body, static_cast<uint32_t>(bodyOf_.size())});
    }
    // By owner, each owner's first body kept: a lookup is a binary search,
    // and the rebuild (whenever the tree changes) allocates nothing.
    std::sort(bodyOf_.begin(), bodyOf_.end(), [](const BodyOf& x, const BodyOf& y) {
      return x.owner != y.owner ? std::less<>{}(x.owner, y.owner) : x.order < y.order;
    });
    bodyOf_.erase(std::unique(bodyOf_.begin(), bodyOf_.end(),
                              [](const BodyOf& x, const BodyOf& y) { return x.owner == y.owner; }),
                  bodyOf_.end());
    bodyOfVersion_ = HierarchyVersion();
  }
  if (bodyOf_.empty()) return nullptr;
  for (const Transform* t = object.GetTransform(); t; t = t->Parent()) {
    const GameObject* owner = t->GetGameObject();
    const auto it = std::lower_bound(bodyOf_.begin(), bodyOf_.end(), owner,
                                     [](const BodyOf& entry, const GameObject* o) { return std::less<>{}(entry.owner, o); });
    if (it != bodyOf_.end() && it->owner == owner) return it->body;
  }
  return nullptr;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  const int a = LayerIndex(layerA), b = LayerIndex(layerB);
  if (ignore) {
    layerMatrix_[a] &= ~(1u << b);
    layerMatrix_[b] &= ~(1u << a);
  } else {
    layerMatrix_[a] |= 1u << b;
    layerMatrix_[b] |= 1u << a;
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return (layerMatrix_[LayerIndex(layerA)] & (1u << LayerIndex(layerB))) == 0;
}

void PhysicsWorld::OnPhysicsStep(float dt) {
  Integrate(dt);
  GatherEntries();
  FindCandidates();

  // Solid pairs are resolved in pair order; the new contact set replaces the
  // old one before any callback runs, so callbacks that disable colliders
  // see a consistent set.
  std::vector<std::pair<PairKey, Contact>>& next = nextContacts_;
  next.clear();
  pushedThisStep_ = false;
  events_.clear();
  exits_.clear();
  // Most steps meet the pairs of the last one again, all staying: their
  // contacts are brought up to date where they lie.
  const bool allStay = candidates_.size() == contacts_.size() &&
                       std::equal(candidates_.begin(), candidates_.end(), contacts_.begin(),
                                  [](const Candidate& c, const std::pair<PairKey, Contact>& old) {
                                    return c.key == old.first;
                                  });
  if (allStay) {
    for (size_t i = 0; i < candidates_.size(); ++i) {
      Candidate& c = candidates_[i];
      Contact& contact = contacts_[i].second;
      contact.trigger = c.trigger;
      contact.normal = contact.point = {};
      if (!c.trigger) Resolve(c, contact);
      events_.push_back({Phase::Stay, static_cast<uint32_t>(i)});
    }
  } else {
    // Events go in key order; a pair that stays keeps its handles instead of
    // taking new ones.
    auto oldIt = contacts_.begin();
    const auto exit = [&](Contact& ended) {
      exits_.push_back(std::move(ended));
      events_.push_back({Phase::Exit, static_cast<uint32_t>(exits_.size() - 1)});
    };
    for (Candidate& c : candidates_) {
      for (; oldIt != contacts_.end() && oldIt->first < c.key; ++oldIt) exit(oldIt->second);
      const bool stays = oldIt != contacts_.end() && oldIt->first == c.key;
      Contact contact;
      if (stays) {
        contact.a = std::move(oldIt->second.a);
        contact.b = std::move(oldIt->second.b);
        contact.heardAt = oldIt->second.heardAt;
        contact.heard[0] = oldIt->second.heard[0];
        contact.heard[1] = oldIt->second.heard[1];
        for (int side = 0; side < 2; ++side)
          for (int k = 0; k < 2; ++k) contact.known[side][k] = oldIt->second.known[side][k];
        contact.knownPrunes = oldIt->second.knownPrunes;
        contact.knownSides = oldIt->second.knownSides;
        ++oldIt;
      } else {
        contact.a = entries_[c.first].collider;
        contact.b = entries_[c.second].collider;
      }
      contact.trigger = c.trigger;
      if (!c.trigger) Resolve(c, contact);
      next.emplace_back(c.key, std::move(contact));
      events_.push_back({stays ? Phase::Stay : Phase::Enter, static_cast<uint32_t>(next.size() - 1)});
    }
    for (; oldIt != contacts_.end(); ++oldIt) exit(oldIt->second);
    contacts_.swap(next);
  }

  // Callbacks may add colliders or switch them off (which ends their
  // contacts); neither moves contacts_ or exits_ until they are done.
  dispatching_ = true;
  {
    ScopeExit done([&] {
      dispatching_ = false;
      if (endedInDispatch_ > 0) {
        std::erase_if(contacts_, [](const std::pair<PairKey, Contact>& entry) { return entry.second.ended; });
        endedInDispatch_ = 0;
      }
    });
    for (size_t i = 0; i < events_.size(); ++i) {
      const PendingEvent e = events_[i];
      Dispatch(e.phase, e.phase == Phase::Exit ? exits_[e.index] : contacts_[e.index].second);
    }
  }
}

void PhysicsWorld::Integrate(float dt) {
  std::erase_if(bodies_, [](const Handle<Rigidbody>& h) { return !h; });
  for (const Handle<Rigidbody>& handle : bodies_) {
    Rigidbody& b = *handle.Get();
    if (!b.IsActiveAndEnabled()) continue;
    Transform* t = b.GetTransform();
    const uint32_t k = b.constraints_;
    if (b.kinematic_) {
      b.pendingForce_ = b.pendingImpulse_ = {};
      b.pendingTorque_ = b.pendingAngularImpulse_ = 0;
      if (b.hasMoveTarget_) {
        b.hasMoveTarget_ = false;
        const Vector3 p = t->Position();
        t->SetPosition({b.moveTarget_.x, b.moveTarget_.y, p.z});
      } else if (b.velocity_ != Vector2{}) {
        t->Translate(Vector3{b.velocity_.x * dt, b.velocity_.y * dt, 0});
      }
      if (b.angularVelocity_ != 0) t->Rotate(b.angularVelocity_ * dt);
      continue;
    }
    if (b.sleeping_) continue;

    Vector2 v = b.velocity_ + b.pendingImpulse_;
    Vector2 accel = b.pendingForce_;
    if (b.useGravity_) accel += gravity_ * b.gravityScale_;
    v += accel * dt;
    if (b.drag_ > 0) v *= 1.0f / (1.0f + b.drag_ * dt);
    if (k & RigidbodyConstraints::FreezePositionX) v.x = 0;
    if (k & RigidbodyConstraints::FreezePositionY) v.y = 0;
    b.velocity_ = v;

    float w = b.angularVelocity_ + b.pendingAngularImpulse_ + b.pendingTorque_ * dt;
    if (b.angularDrag_ > 0) w *= 1.0f / (1.0f + b.angularDrag_ * dt);
    if (k & RigidbodyConstraints::FreezeRotation) w = 0;
    b.angularVelocity_ = w;

    b.pendingForce_ = b.pendingImpulse_ = {};
    b.pendingTorque_ = b.pendingAngularImpulse_ = 0;

    if (v != Vector2{}) t->Translate(Vector3{v.x * dt, v.y * dt, 0});
    if (w != 0) t->Rotate(w * dt);
  }
}

void PhysicsWorld::GatherEntries() {
  std::erase_if(colliders_, [](const Handle<Collider>& h) { return !h; });
  entries_.clear();
  for (const Handle<Collider>& handle : colliders_) {
    Collider& c = *handle.Get();
    if (!c.IsActiveAndEnabled()) continue;
    Rigidbody* body = c.AttachedRigidbody();
    if (body && !body->IsActiveAndEnabled()) body = nullptr;
    const GameObject* object = c.GetGameObject();
    const int layer = LayerIndex(object->Layer());
    // Written in place member by member: an entry put together on the stack
    // and copied in whole is read back before its parts' stores are done.
    Entry& e = entries_.emplace_back();
    e.collider = &c;
    e.body = body;
    e.bounds = c.isBox_ ? static_cast<const BoxCollider&>(c).BoxBounds() : c.Bounds();
    e.layerBit = 1u << layer;
    e.meets = layerMatrix_[layer];
    e.object = object;
    e.serial = c.Serial();
    e.trigger = c.IsTrigger();
    e.dynamic = body && !body->IsKinematic();
  }
}

namespace {
// Triggers meet where the boxes overlap, solid boxes also where they touch.
// All four sides are compared without a branch between them: the answers
// change from step to step in no pattern a predictor would learn.
[[gnu::always_inline]] inline bool Meet(const Rect& ra, const Rect& rb, bool trigger) {
  const float axMax = ra.xMax(), ayMax = ra.yMax(), bxMax = rb.xMax(), byMax = rb.yMax();
  if (trigger) return (bxMax > ra.x) & (rb.x < axMax) & (byMax > ra.y) & (rb.y < ayMax);
  return !((rb.x > axMax + kContactSkin) | (ra.x > bxMax + kContactSkin) | (rb.y > ayMax + kContactSkin) |
           (ra.y > byMax + kContactSkin));
}
}  // namespace

bool PhysicsWorld::MayMeet(const Entry& a, const Entry& b, bool& trigger) {
  if ((a.meets & b.layerBit) == 0) return false;
  if (a.body && a.body == b.body) return false;
  if (a.object == b.object && !a.body && !b.body) return false;
  trigger = a.trigger || b.trigger;
  return trigger || a.dynamic || b.dynamic;
}

bool PhysicsWorld::SameParts(const Entry& a, const Entry& b) {
  return a.collider == b.collider && a.serial == b.serial && a.body == b.body && a.layerBit == b.layerBit &&
         a.meets == b.meets && a.object == b.object && a.trigger == b.trigger && a.dynamic == b.dynamic;
}

void PhysicsWorld::FindCandidates() {
  candidates_.clear();
  const uint32_t n = static_cast<uint32_t>(entries_.size());
  if (n <= kListedPairsUpTo) {
    ListedCandidates();
    return;
  }
  auto before = [&](uint32_t a, uint32_t b) {
    const float ax = entries_[a].bounds.x, bx = entries_[b].bounds.x;
    return ax != bx ? ax < bx : a < b;
  };
  // The order is a strict total one (ties go by index), so any sort gives
  // the same result. Boxes move little between steps: last step's order is
  // nearly sorted, and an insertion sort mends it in about one pass.
  if (order_.size() != n) {
    order_.resize(n);
    for (uint32_t i = 0; i < n; ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), before);
  } else {
    for (uint32_t i = 1; i < n; ++i) {
      const uint32_t moving = order_[i];
      uint32_t j = i;
      for (; j > 0 && before(moving, order_[j - 1]); --j) order_[j] = order_[j - 1];
      order_[j] = moving;
    }
  }
  // Sweep along x: only boxes whose x ranges meet are compared.
  for (uint32_t oi = 0; oi < n; ++oi) {
    const Entry& a = entries_[order_[oi]];
    const float reach = a.bounds.xMax() + kContactSkin;
    for (uint32_t oj = oi + 1; oj < n; ++oj) {
      const Entry& b = entries_[order_[oj]];
      if (b.bounds.x > reach) break;
      bool trigger = false;
      if (!MayMeet(a, b, trigger) || !Meet(a.bounds, b.bounds, trigger)) continue;
      uint32_t first = order_[oi], second = order_[oj];
      if (entries_[first].serial > entries_[second].serial) std::swap(first, second);
      candidates_.push_back({{entries_[first].serial, entries_[second].serial}, first, second, trigger});
    }
  }
  std::sort(candidates_.begin(), candidates_.end(),
            [](const Candidate& x, const Candidate& y) { return x.key < y.key; });
}

void PhysicsWorld::ListedCandidates() {
  const size_t n = entries_.size();
  bool same = pairsFor_.size() == n;
  for (size_t i = 0; same && i < n; ++i) same = SameParts(entries_[i], pairsFor_[i]);
  if (!same) {
    pairs_.clear();
    for (uint32_t i = 0; i < n; ++i)
      for (uint32_t j = i + 1; j < n; ++j)
        if (bool trigger = false; MayMeet(entries_[i], entries_[j], trigger)) pairs_.push_back({i, j, trigger});
    pairsFor_.assign(entries_.begin(), entries_.end());
  }
  // Entries follow colliders_, which is in serial order: so are the pairs,
  // first before second, and the candidates come out in key order.
  for (const Pair& p : pairs_) {
    const Entry& a = entries_[p.first];
    const Entry& b = entries_[p.second];
    if (Meet(a.bounds, b.bounds, p.trigger)) candidates_.push_back({{a.serial, b.serial}, p.first, p.second, p.trigger});
  }
}

void PhysicsWorld::Resolve(Candidate& candidate, Contact& contact) {
  Entry& ea = entries_[candidate.first];
  Entry& eb = entries_[candidate.second];
  // Earlier pushes in this step may have moved either box; before the first
  // one the gathered bounds still hold.
  const Rect a = pushedThisStep_ ? ea.collider->Bounds() : ea.bounds;
  const Rect b = pushedThisStep_ ? eb.collider->Bounds() : eb.bounds;
  const float overlapX = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
  const float overlapY = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);

  Rigidbody* bodyA = ea.dynamic ? ea.body : nullptr;
  Rigidbody* bodyB = eb.dynamic ? eb.body : nullptr;
  auto frozen = [](Rigidbody* body, uint32_t flag) { return body && (body->constraints_ & flag) != 0; };
  const bool xBlocked = (!bodyA || frozen(bodyA, RigidbodyConstraints::FreezePositionX)) &&
                        (!bodyB || frozen(bodyB, RigidbodyConstraints::FreezePositionX));
  const bool yBlocked = (!bodyA || frozen(bodyA, RigidbodyConstraints::FreezePositionY)) &&
                        (!bodyB || frozen(bodyB, RigidbodyConstraints::FreezePositionY));
  bool alongY = overlapY <= overlapX;
  if (alongY && yBlocked && !xBlocked) alongY = false;
  if (!alongY && xBlocked && !yBlocked) alongY = true;

  const Vector2 ca = a.center(), cb = b.center();
  Vector2 normal = alongY ? Vector2{0, ca.y >= cb.y ? 1.0f : -1.0f} : Vector2{ca.x >= cb.x ? 1.0f : -1.0f, 0};
  const float depth = alongY ? overlapY : overlapX;
  contact.normal = normal;
  contact.point = {(std::max(a.x, b.x) + std::min(a.xMax(), b.xMax())) * 0.5f,
                   (std::max(a.y, b.y) + std::min(a.yMax(), b.yMax())) * 0.5f};

  const uint32_t axisFlag = alongY ? RigidbodyConstraints::FreezePositionY : RigidbodyConstraints::FreezePositionX;
  if (frozen(bodyA, axisFlag)) bodyA = nullptr;
  if (frozen(bodyB, axisFlag)) bodyB = nullptr;
  if (!bodyA && !bodyB) return;

  if (depth > 0) {
    float shareA = 1.0f;
    if (bodyA && bodyB) shareA = bodyB->mass_ / (bodyA->mass_ + bodyB->mass_);
    else if (!bodyA) shareA = 0.0f;
    if (bodyA) PushBody(*bodyA, normal * (depth * shareA));
    if (bodyB) PushBody(*bodyB, normal * (-depth * (1.0f - shareA)));
  }
  // Speed into the other box is lost.
  if (bodyA) {
    const float vn = Vector2::Dot(bodyA->velocity_, normal);
    if (vn < 0) bodyA->velocity_ -= normal * vn;
  }
  if (bodyB) {
    const float vn = Vector2::Dot(bodyB->velocity_, normal);
    if (vn > 0) bodyB->velocity_ -= normal * vn;
  }
}

void PhysicsWorld::PushBody(Rigidbody& body, Vector2 delta) {
  pushedThisStep_ = true;
  body.GetTransform()->Translate(Vector3{delta.x, delta.y, 0});
}

void PhysicsWorld::ColliderDisabled(Collider& collider) {
  const uint64_t serial = collider.Serial();
  const auto involves = [serial](const std::pair<PairKey, Contact>& entry) {
    return !entry.second.ended && (entry.first.first == serial || entry.first.second == serial);
  };
  if (dispatching_) {
    // The step's events point into contacts_: the ended ones stay in place
    // until the callbacks are done.
    std::vector<size_t> ended;
    for (size_t i = 0; i < contacts_.size(); ++i)
      if (involves(contacts_[i])) {
        contacts_[i].second.ended = true;
        ++endedInDispatch_;
        ended.push_back(i);
      }
    for (size_t i : ended) Dispatch(Phase::Exit, contacts_[i].second);
    return;
  }
  std::vector<Contact> ended;
  std::erase_if(contacts_, [&](std::pair<PairKey, Contact>& entry) {
    if (!involves(entry)) return false;
    ended.push_back(std::move(entry.second));
    return true;
  });
  for (const Contact& c : ended) Dispatch(Phase::Exit, c);
}

void PhysicsWorld::Dispatch(Phase phase, const Contact& c) {
  Collider* a = c.a.Get();
  Collider* b = c.b.Get();
  if (!a || !b) return;
  if (phase != Phase::Exit) {
    // An earlier callback of this step may have switched one of them off;
    // its exit has been reported already.
    if (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) return;
  } else if (!c.trigger) {
    // A body that loses the ground under it must fall again.
    for (Collider* side : {a, b})
      if (Rigidbody* body = side->AttachedRigidbody(); body && body->IsSleeping()) body->WakeUp();
  }
  Notify(phase, c, true);
  Notify(phase, c, false);
}

void PhysicsWorld::Notify(Phase phase, const Contact& contact, bool sideA) {
  // Who listens on a side follows from the tree's shape alone: while it
  // stands, a side none of whose listeners wants this callback is passed over.
  const uint8_t callback = CallbackOf(phase, contact.trigger);
  const uint64_t version = HierarchyVersion();
  uint8_t& heard = contact.heard[sideA ? 0 : 1];
  if (contact.heardAt == version && !(heard & callback)) return;
  Collider* self = sideA ? contact.a.Get() : contact.b.Get();
  Collider* other = sideA ? contact.b.Get() : contact.a.Get();
  if (!self || !other) return;

  // Which objects of the side listen follows from the tree's shape too: it
  // is looked up once per version.
  const int side = sideA ? 0 : 1;
  const bool found = contact.heardAt == version && contact.knownPrunes == listenerPrunes_ &&
                     (contact.knownSides & (1u << side));
  if (!found) {
    GameObject* objects[2] = {self->GetGameObject(), nullptr};
    Rigidbody* selfBody = self->AttachedRigidbody();
    if (selfBody && selfBody->GetGameObject() != objects[0]) objects[1] = selfBody->GetGameObject();
    const KnownListeners* known[2] = {};
    // A lookup that prunes the table may take what an earlier one found:
    // then both are looked up again.
    for (uint32_t prunes = listenerPrunes_ - 1; prunes != listenerPrunes_;) {
      prunes = listenerPrunes_;
      for (int k = 0; k < 2; ++k) {
        const GameObject* object = objects[k];
        known[k] = object && !object->IsBeingDestroyed() && object->ActiveInHierarchy() ? &ListenersOf(*object)
                                                                                         : nullptr;
      }
    }
    // Both sides are asked under one version and prune count; a step that
    // changed the tree asks both again.
    if (contact.heardAt != version || contact.knownPrunes != listenerPrunes_) {
      contact.heardAt = version;
      contact.heard[0] = contact.heard[1] = IPhysicsListener::kEveryCallback;
      contact.knownPrunes = listenerPrunes_;
      contact.knownSides = 0;
    }
    contact.known[side][0] = known[0];
    contact.known[side][1] = known[1];
    contact.knownSides |= 1u << side;
    uint8_t sideHears = 0;
    for (const KnownListeners* k : known)
      if (k) sideHears |= k->callbacks;
    heard = sideHears;
  }

  // Snapshot the receivers first: a callback may add components. Objects
  // are destroyed at the end of the frame, so the pointers stay good.
  // Only the listeners whose class overrides this callback: the others'
  // would do nothing.
  constexpr size_t kInline = 16;
  IPhysicsListener* inlineReceivers[kInline];
  Component* inlineOwners[kInline];
  std::vector<std::pair<Component*, IPhysicsListener*>> more;
  size_t count = 0;
  for (const KnownListeners* known : contact.known[side]) {
    if (!known || !(known->callbacks & callback)) continue;
    for (const auto& [component, listener, callbacks] : known->listeners) {
      if (!(callbacks & callback) || component->IsBeingDestroyed()) continue;
      if (count < kInline) {
        inlineReceivers[count] = listener;
        inlineOwners[count] = component;
      } else {
        more.emplace_back(component, listener);
      }
      ++count;
    }
  }
  if (count == 0) return;

  Collision collision;
  if (!contact.trigger) {
    Rigidbody* otherBody = other->AttachedRigidbody();
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = otherBody;
    collision.gameObject = other->GetGameObject();
    collision.normal = sideA ? contact.normal : -contact.normal;
    collision.point = contact.point;
    Rigidbody* selfBody = self->AttachedRigidbody();
    const Vector2 vs = selfBody ? selfBody->Velocity() : Vector2{};
    const Vector2 vo = otherBody ? otherBody->Velocity() : Vector2{};
    collision.relativeVelocity = vs - vo;
  }

  for (size_t i = 0; i < count; ++i) {
    Component* owner = i < kInline ? inlineOwners[i] : more[i - kInline].first;
    IPhysicsListener* listener = i < kInline ? inlineReceivers[i] : more[i - kInline].second;
    if (owner->IsBeingDestroyed()) continue;
    // The other collider may have gone in an earlier callback of this call.
    Collider* target = sideA ? contact.b.Get() : contact.a.Get();
    Collider* own = sideA ? contact.a.Get() : contact.b.Get();
    if (!target || !own) return;
    if (phase != Phase::Exit && (!target->IsActiveAndEnabled() || !own->IsActiveAndEnabled())) return;
    Guarded("physics callback", [&] {
      if (contact.trigger) {
        switch (phase) {
          case Phase::Enter: listener->OnTriggerEnter(target); break;
          case Phase::Stay: listener->OnTriggerStay(target); break;
          case Phase::Exit: listener->OnTriggerExit(target); break;
        }
      } else {
        switch (phase) {
          case Phase::Enter: listener->OnCollisionEnter(collision); break;
          case Phase::Stay: listener->OnCollisionStay(collision); break;
          case Phase::Exit: listener->OnCollisionExit(collision); break;
        }
      }
    });
  }
}

const PhysicsWorld::KnownListeners& PhysicsWorld::ListenersOf(const GameObject& object) {
  // Components come and go only with a new hierarchy version; after one, an
  // object whose live components are the ones seen keeps its answer, so the
  // casts run again only for objects that changed.
  const uint64_t version = HierarchyVersion();
  // The few objects in contact are asked twice per contact each step: a
  // small table by address answers before the map is hashed.
  RecentListeners& recent = recent_[(reinterpret_cast<uintptr_t>(&object) >> 4) % recent_.size()];
  bool added = false;
  if (recent.object != &object) {
    if (listeners_.size() >= listenersPruneAt_) {
      std::erase_if(listeners_, [](const auto& entry) {
        const std::vector<Handle<Component>>& seen = entry.second.seen;
        return std::any_of(seen.begin(), seen.end(), [](const Handle<Component>& h) { return !h; });
      });
      listenersPruneAt_ = std::max<size_t>(64, 2 * listeners_.size());
      ++listenerPrunes_;
      recent_.fill({});  // its entries may have gone with the pruned ones
    }
    auto [it, fresh] = listeners_.try_emplace(&object);
    added = fresh;
    recent = {&object, &it->second};
  }
  KnownListeners& known = *recent.known;
  if (known.checkedAt == version) return known;
  known.checkedAt = version;
  const auto& components = object.Components();
  bool same = !added && known.seen.size() == components.size();
  for (size_t i = 0; same && i < components.size(); ++i) same = known.seen[i].Get() == components[i].get();
  if (same) return known;
  known.seen.clear();
  known.listeners.clear();
  known.callbacks = 0;
  for (const auto& component : components) {
    known.seen.emplace_back(component.get());
    if (auto* listener = dynamic_cast<IPhysicsListener*>(component.get())) {
      const uint8_t callbacks = listener->Callbacks();
      known.listeners.push_back({component.get(), listener, callbacks});
      known.callbacks |= callbacks;
    }
  }
  return known;
}

bool PhysicsWorld::Accepts(const Collider& c, int layerMask, bool hitTriggers) const {
  if (!c.IsActiveAndEnabled()) return false;
  if (!hitTriggers && c.IsTrigger()) return false;
  return (static_cast<uint32_t>(layerMask) & (1u << LayerIndex(c.GetGameObject()->Layer()))) != 0;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                                 bool hitTriggers) const {
  std::vector<RaycastHit> hits;
  const Vector2 d = direction.normalized();
  if (d == Vector2{} || !(distance >= 0)) return hits;
  for (const Handle<Collider>& handle : colliders_) {
    Collider* c = handle.Get();
    if (!c || !Accepts(*c, layerMask, hitTriggers)) continue;
    const Rect r = c->Bounds();
    // Slab test against the box.
    float tMin = 0, tMax = distance;
    Vector2 normal;
    bool hit = true;
    for (int axis = 0; axis < 2 && hit; ++axis) {
      const float o = axis == 0 ? origin.x : origin.y;
      const float dir = axis == 0 ? d.x : d.y;
      const float lo = axis == 0 ? r.x : r.y;
      const float hi = axis == 0 ? r.xMax() : r.yMax();
      if (std::fabs(dir) < 1e-12f) {
        if (o < lo || o > hi) hit = false;
        continue;
      }
      float t1 = (lo - o) / dir, t2 = (hi - o) / dir;
      float sign = -1.0f;  // entering through the low face
      if (t1 > t2) {
        std::swap(t1, t2);
        sign = 1.0f;
      }
      if (t1 > tMin) {
        tMin = t1;
        normal = axis == 0 ? Vector2{sign, 0} : Vector2{0, sign};
      }
      tMax = std::min(tMax, t2);
      if (tMin > tMax) hit = false;
    }
    if (!hit) continue;
    RaycastHit h;
    h.collider = c;
    h.rigidbody = c->AttachedRigidbody();
    h.distance = tMin;
    h.point = {origin.x + d.x * tMin, origin.y + d.y * tMin, c->Depth()};
    h.normal = normal;
    hits.push_back(h);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                                bool hitTriggers) const {
  std::vector<RaycastHit> hits = RaycastAll(origin, direction, distance, layerMask, hitTriggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float distance, int layerMask,
                                                bool hitTriggers) const {
  std::vector<RaycastHit> hits = RaycastAll(ray, distance, layerMask, hitTriggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float distance, int layerMask,
                                                 bool hitTriggers) const {
  const Vector3 d = ray.direction.normalized();
  if (std::fabs(d.z) < 1e-6f) return RaycastAll(Vector2{ray.origin.x, ray.origin.y}, Vector2{d.x, d.y}, distance,
                                                layerMask, hitTriggers);
  // A ray through the depths: each shape is met at its own depth.
  std::vector<RaycastHit> hits;
  for (const Handle<Collider>& handle : colliders_) {
    Collider* c = handle.Get();
    if (!c || !Accepts(*c, layerMask, hitTriggers)) continue;
    const float t = (c->Depth() - ray.origin.z) / d.z;
    if (t < 0 || t > distance) continue;
    const Vector2 p{ray.origin.x + d.x * t, ray.origin.y + d.y * t};
    if (!c->Bounds().Contains(p)) continue;
    RaycastHit h;
    h.collider = c;
    h.rigidbody = c->AttachedRigidbody();
    h.distance = t;
    h.point = {p.x, p.y, c->Depth()};
    hits.push_back(h);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vector2 point, int layerMask) const {
  std::vector<Collider*> out;
  for (const Handle<Collider>& handle : colliders_) {
    Collider* c = handle.Get();
    if (c && Accepts(*c, layerMask, true) && c->Bounds().Contains(point)) out.push_back(c);
  }
  return out;
}

}  // namespace Engine
