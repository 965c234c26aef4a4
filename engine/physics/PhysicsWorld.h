#pragma once
// The 2D physics of one runtime, run as a frame system in the fixed step:
// bodies are integrated, then overlaps are found, solid contacts are resolved
// (a dynamic body is pushed out of the other box along the axis of least
// penetration and loses its speed into it), and finally enter, stay and exit
// callbacks run. Pairs are kept and reported in the order of (first
// collider, second collider) creation, so runs are deterministic.
//
// Rules of who meets whom: colliders on the same rigid body never do; a pair
// with a trigger meets whenever the boxes overlap; two solid colliders meet
// only when at least one belongs to a dynamic (non-kinematic) body, and
// touching counts as meeting so that a body resting on the ground keeps its
// contact. The layer matrix can switch pairs of layers off.

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IPhysicsListener.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

class Runtime;
class GameObject;
class Component;

class PhysicsWorld final : public FrameSystem {
 public:
  static constexpr int AllLayers = -1;

  explicit PhysicsWorld(Runtime& runtime);
  // The runtime's world, added on first use.
  static PhysicsWorld& Install(Runtime& runtime);

  void OnPhysicsStep(float fixedDeltaTime) override;

  Vector2 Gravity() const { return gravity_; }
  void SetGravity(Vector2 gravity) { gravity_ = gravity; }

  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // The nearest collider a ray meets within `distance`; a ray that starts
  // inside a box hits it at distance 0.
  std::optional<RaycastHit> Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                    bool hitTriggers = true) const;
  // Every collider the ray meets, nearest first.
  std::vector<RaycastHit> RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                     bool hitTriggers = true) const;
  // A ray in depth (for example from a camera through the pointer): each box
  // is a flat rectangle at its object's world z.
  std::optional<RaycastHit> Raycast(const Ray& ray, float distance, int layerMask, bool hitTriggers = true) const;
  // Every shape the ray meets, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance, int layerMask, bool hitTriggers = true) const;
  std::vector<Collider*> OverlapPoint(Vector2 point, int layerMask) const;

  // Pairs currently in contact (triggers and solid), for tests and tools.
  size_t ContactCount() const { return contacts_.size() - endedInDispatch_; }

  // Used by colliders and bodies.
  uint64_t Register(Collider& collider);
  uint64_t Register(Rigidbody& body);
  void ColliderDisabled(Collider& collider);
  // The first rigid body on the object or its nearest ancestor that has one
  // (as GetComponentInParent finds it), from the registered bodies: no
  // component's type is compared.
  Rigidbody* BodyAbove(const GameObject& object);

 private:
  using PairKey = std::pair<uint64_t, uint64_t>;
  struct KnownListeners;
  struct Contact {
    Handle<Collider> a, b;
    bool trigger = false;
    Vector2 normal;  // from b towards a
    Vector2 point;
    bool ended = false;  // its collider went off while the step's callbacks ran
    // The callbacks each side's listeners override (a then b), as of that
    // hierarchy version; a side not yet asked under it counts as all.
    mutable uint64_t heardAt = UINT64_MAX;
    mutable uint8_t heard[2] = {IPhysicsListener::kEveryCallback, IPhysicsListener::kEveryCallback};
    // Each side's objects that listen (its own, then its body's; null for
    // one that is off, going or absent), found under heardAt and the
    // listener table's prune count; sides holds which sides were found.
    mutable const KnownListeners* known[2][2] = {};
    mutable uint32_t knownPrunes = 0;
    mutable uint8_t knownSides = 0;
  };
  struct Entry {
    Collider* collider;
    Rigidbody* body;  // null when static or the body is off
    Rect bounds;
    uint32_t layerBit;
    // The layers this one meets (its row of the layer matrix), and its
    // object: the sweep reads both for every pair it looks at.
    uint32_t meets;
    const GameObject* object;
    uint64_t serial;  // the collider's, read here so the sweep stays in this list
    bool trigger;
    bool dynamic;
  };
  struct Candidate {
    PairKey key;
    uint32_t first, second;  // indices into entries_, first has the lower serial
    bool trigger;
  };
  // A pair of entries that may meet whenever their boxes do.
  struct Pair {
    uint32_t first, second;
    bool trigger;
  };
  // Up to this many colliders in a step, the pairs that may meet are listed
  // once for as long as the step's colliders, bodies, layers and kinds stay
  // the same, and only their boxes are compared; more take the sweep.
  static constexpr size_t kListedPairsUpTo = 32;
  enum class Phase { Enter, Stay, Exit };
  // An event of the step: for an enter or stay the contact's place in
  // contacts_, for an exit its place in exits_. Neither list moves while the
  // step's callbacks run, so no event copies its contact's handles.
  struct PendingEvent {
    Phase phase;
    uint32_t index;
  };

  void Integrate(float dt);
  void GatherEntries();
  void FindCandidates();
  void ListedCandidates();
  // Whether two entries may meet at all, whatever their boxes; `trigger`
  // tells how they would.
  static bool MayMeet(const Entry& a, const Entry& b, bool& trigger);
  // Everything of an entry but its box.
  static bool SameParts(const Entry& a, const Entry& b);
  void Resolve(Candidate& candidate, Contact& contact);
  void PushBody(Rigidbody& body, Vector2 delta);
  void Dispatch(Phase phase, const Contact& contact);
  void Notify(Phase phase, const Contact& contact, bool sideA);
  // The listener callback an event of this phase calls.
  static uint8_t CallbackOf(Phase phase, bool trigger);
  struct Listener {
    Component* owner;
    IPhysicsListener* receiver;
    uint8_t callbacks;  // the ones its class overrides, asked once
  };
  using ListenerList = std::vector<Listener>;
  // The object's components that listen for contacts, in their order; the
  // answer holds while the object holds the same live components.
  const KnownListeners& ListenersOf(const GameObject& object);
  bool Accepts(const Collider& c, int layerMask, bool hitTriggers) const;

  Runtime& runtime_;
  Vector2 gravity_{0.0f, -9.81f};
  uint32_t layerMatrix_[32];
  uint64_t nextSerial_ = 1;
  std::vector<Handle<Collider>> colliders_;
  std::vector<Handle<Rigidbody>> bodies_;
  std::vector<std::pair<PairKey, Contact>> contacts_;  // sorted by key
  // Scratch of one step, kept to avoid allocations.
  std::vector<Entry> entries_;
  std::vector<uint32_t> order_;
  std::vector<Candidate> candidates_;
  std::vector<Pair> pairs_;
  std::vector<Entry> pairsFor_;  // the entries pairs_ was listed for
  std::vector<PendingEvent> events_;
  std::vector<Contact> exits_;
  std::vector<std::pair<PairKey, Contact>> nextContacts_;
  // While the step's callbacks run, a collider that goes off marks its
  // contacts ended instead of taking them out; they go after the callbacks.
  bool dispatching_ = false;
  size_t endedInDispatch_ = 0;
  // A solid contact pushed a body since the bounds were gathered.
  bool pushedThisStep_ = false;
  struct KnownListeners {
    // The object's components when they were looked through, in order: a
    // gone one (or one whose address a new one took) no longer matches.
    std::vector<Handle<Component>> seen;
    ListenerList listeners;
    uint8_t callbacks = 0;  // every callback any of them overrides
    uint64_t checkedAt = UINT64_MAX;  // hierarchy version of the last check
  };
  std::unordered_map<const GameObject*, KnownListeners> listeners_;
  // Entries of listeners_ found lately, by the object's address; the map's
  // nodes stay put until a prune, which empties this.
  struct RecentListeners {
    const GameObject* object = nullptr;
    KnownListeners* known = nullptr;
  };
  std::array<RecentListeners, 32> recent_{};
  size_t listenersPruneAt_ = 64;
  uint32_t listenerPrunes_ = 0;
  // Each object's first live body, rebuilt when the hierarchy version moves.
  struct BodyOf {
    const GameObject* owner;
    Rigidbody* body;
    uint32_t order;  // of registration
  };
  std::vector<BodyOf> bodyOf_;
  uint64_t bodyOfVersion_ = UINT64_MAX;
};

}  // namespace Engine
