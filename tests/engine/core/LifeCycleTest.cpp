/*
 * Drives game objects through simulated frames and compares the callbacks they receive, in order
 * and with frame numbers, against written-out lists. Recording behaviours append to a journal
 * owned by the test, while a host steps the runtime and finally tears it down, so the journal has
 * to be declared before the host. Hooks on the recorders change other objects in the middle of a
 * pass, which is how the timing rules for start, enable and destroy are pinned down. Later tests
 * cover fixed steps, the choice of phases by overridden methods, lookup by name and transform
 * arithmetic.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {

// Every callback of a recorder lands in one shared journal as "name:Event",
// with the frame it happened in.
struct Journal {
  // Kept in call order across all recorders, so the list also shows how callbacks of different
  // objects interleave.
  std::vector<std::string> entries;
  void Add(const std::string& who, const std::string& what) {
    // The count is read at the moment of the call. Work done before the first step is stamped 0,
    // and work done between steps carries the number of the frame that has just ended.
    entries.push_back(std::to_string(Time::FrameCount()) + " " + who + ":" + what);
  }
  // Picks one recorder's entries and keeps their order. The space before the name and the colon
  // after it make the match exact: "a" finds "1 a:Start" but not "1 aa:Start".
  std::vector<std::string> For(const std::string& who) const {
    std::vector<std::string> out;
    for (const auto& e : entries)
      if (e.find(" " + who + ":") != std::string::npos) out.push_back(e);
    return out;
  }
};

// Writes down each callback first and runs the optional hook second. A hook that throws therefore
// still leaves its entry, and whatever a hook triggers is listed after the callback that caused
// it.
class Recorder : public Behaviour {
 public:
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  std::function<void(Recorder&)> onUpdate, onStart, onAwake;

 protected:
  void Awake() override {
    journal_.Add(name_, "Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { journal_.Add(name_, "OnEnable"); }
  void Start() override {
    journal_.Add(name_, "Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    journal_.Add(name_, "Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { journal_.Add(name_, "LateUpdate"); }
  void OnDisable() override { journal_.Add(name_, "OnDisable"); }
  void OnDestroy() override { journal_.Add(name_, "OnDestroy"); }
  void OnApplicationPause(bool p) override { journal_.Add(name_, p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { journal_.Add(name_, "Quit"); }

 private:
  // Held by reference, so the journal must outlive the recorder, including the OnDisable and
  // OnDestroy calls made at teardown.
  Journal& journal_;
  std::string name_;
};

// Awake and OnEnable have already run when this returns, because the new object is active when the
// component is added. Hooks set on the returned pointer are still in time for Start and Update.
Recorder* Spawn(Journal& j, const std::string& name) {
  return GameObject::Create(name)->AddComponent<Recorder>(j, name);
}

struct LifeCycleCase {
  const char* title;
  std::function<void(Journal&)> setup;  // runs before the first frame
  int frames;
  // Entries of other recorders in the same case, such as a host or a killer, are ignored.
  const char* who;
  // The complete list for that name, so an extra callback fails the case just as a missing one
  // does.
  std::vector<std::string> expected;
};

// GoogleTest finds this overload by argument type and prints the title where it would otherwise
// dump the bytes of the struct.
void PrintTo(const LifeCycleCase& c, std::ostream* os) { *os << c.title; }

class LifeCycleTable : public ::testing::TestWithParam<LifeCycleCase> {};

TEST_P(LifeCycleTable, CallbacksComeInOrder) {
  const auto& c = GetParam();
  Quenthal::Testing::LogCapture log;  // some cases throw on purpose
  Journal journal;  // outlives the host, whose shutdown still writes to it
  TestHost host;
  Time::SetFixedDeltaTime(1.0f);  // keep fixed steps out of the journal
  c.setup(journal);
  host.Step(c.frames);
  // Compared while the host is still alive, which is why the expected lists do not end with the
  // OnDisable and OnDestroy of the final shutdown.
  EXPECT_EQ(journal.For(c.who), c.expected) << c.title;
}

INSTANTIATE_TEST_SUITE_P(
    Engine, LifeCycleTable,
    ::testing::Values(
        LifeCycleCase{"created before the loop",
                      [](Journal& j) { Spawn(j, "a"); },
                      2,
                      "a",
                      {"0 a:Awake", "0 a:OnEnable", "1 a:Start", "1 a:Update", "1 a:LateUpdate", "2 a:Update",
                       "2 a:LateUpdate"}},
        LifeCycleCase{"created during another's update: starts before its first update, next frame",
                      [](Journal& j) {
                        auto* host = Spawn(j, "host");
                        // The flag lives inside the closure, hence mutable; without it frame 2
                        // would spawn a second child. The child arrives during the update pass of
                        // frame 1, is started before that frame's late updates and gets its first
                        // Update in frame 2.
                        host->onUpdate = [&j, done = false](Recorder&) mutable {
                          if (!done) Spawn(j, "child");
                          done = true;
                        };
                      },
                      2,
                      "child",
                      {"1 child:Awake", "1 child:OnEnable", "1 child:Start", "1 child:LateUpdate", "2 child:Update",
                       "2 child:LateUpdate"}},
        LifeCycleCase{"created during another's start",
                      [](Journal& j) {
                        auto* host = Spawn(j, "host");
                        // A start made by another start is still handled ahead of the update pass,
                        // so this child gets a full frame 1, unlike one created during an update.
                        host->onStart = [&j](Recorder&) { Spawn(j, "child"); };
                      },
                      1,
                      "child",
                      {"1 child:Awake", "1 child:OnEnable", "1 child:Start", "1 child:Update",
                       "1 child:LateUpdate"}},
        LifeCycleCase{"deactivated before its first frame never starts",
                      [](Journal& j) { Spawn(j, "a")->GetGameObject()->SetActive(false); },
                      3,
                      "a",
                      {"0 a:Awake", "0 a:OnEnable", "0 a:OnDisable"}},
        LifeCycleCase{"created inactive: no awake until activated",
                      [](Journal& j) {
                        // The object has to be inactive before the component is added, since
                        // adding to an active object would call Awake at once.
                        auto* go = GameObject::Create("a");
                        go->SetActive(false);
                        go->AddComponent<Recorder>(j, "a");
                      },
                      2,
                      "a",
                      {}},
        LifeCycleCase{"destroyed in the frame it was created: never started, gone at frame end",
                      [](Journal& j) {
                        auto* host = Spawn(j, "host");
                        host->onUpdate = [&j, done = false](Recorder&) mutable {
                          if (done) return;
                          done = true;
                          // Destroy inside a frame is deferred, yet it already blocks Start and
                          // LateUpdate. Only the teardown pair follows, still in frame 1.
                          Object::Destroy(Spawn(j, "short")->GetGameObject());
                        };
                      },
                      2,
                      "short",
                      {"1 short:Awake", "1 short:OnEnable", "1 short:OnDisable", "1 short:OnDestroy"}},
        LifeCycleCase{"disabled behaviour skips updates but keeps its object",
                      [](Journal& j) { Spawn(j, "a")->SetEnabled(false); },
                      2,
                      "a",
                      {"0 a:Awake", "0 a:OnEnable", "0 a:OnDisable"}},
        // Each change of started, enabled or being destroyed decides whether
        // the next pass calls the behaviour, also when it comes mid-frame.
        LifeCycleCase{"disabled in its own start: no update",
                      [](Journal& j) { Spawn(j, "a")->onStart = [](Recorder& r) { r.SetEnabled(false); }; },
                      2,
                      "a",
                      {"0 a:Awake", "0 a:OnEnable", "1 a:Start", "1 a:OnDisable"}},
        LifeCycleCase{"a start that throws still counts as started",
                      [](Journal& j) {
                        // The exception stays inside the Start call. The behaviour is not started
                        // a second time and goes on to Update and LateUpdate in the same frame.
                        Spawn(j, "a")->onStart = [](Recorder&) { throw std::runtime_error("start failed"); };
                      },
                      1,
                      "a",
                      {"0 a:Awake", "0 a:OnEnable", "1 a:Start", "1 a:Update", "1 a:LateUpdate"}},
        LifeCycleCase{"disabled before its first frame, enabled by an earlier update: starts before its late update",
                      [](Journal& j) {
                        auto* enabler = Spawn(j, "enabler");
                        auto* a = Spawn(j, "a");
                        a->SetEnabled(false);
                        enabler->onUpdate = [a](Recorder&) {
                          // In frame 2 the update pass comes to "a" after the enabler, but "a" has
                          // not started yet and is passed over. It starts before the late updates,
                          // so its first Update falls in frame 3.
                          if (Time::FrameCount() == 2) a->SetEnabled(true);
                        };
                      },
                      3,
                      "a",
                      {"0 a:Awake", "0 a:OnEnable", "0 a:OnDisable", "2 a:OnEnable", "2 a:Start", "2 a:LateUpdate",
                       "3 a:Update", "3 a:LateUpdate"}},
        LifeCycleCase{"its object switched off and on again by an earlier update",
                      [](Journal& j) {
                        auto* switcher = Spawn(j, "switcher");
                        auto* a = Spawn(j, "a");
                        switcher->onUpdate = [a](Recorder&) {
                          // "a" was created after the switcher, so both changes land before its
                          // turn. Frame 2 loses Update and LateUpdate, while frame 3 has both.
                          // There is no second Start, because reactivation does not reset the
                          // started state.
                          if (Time::FrameCount() == 2) a->GetGameObject()->SetActive(false);
                          if (Time::FrameCount() == 3) a->GetGameObject()->SetActive(true);
                        };
                      },
                      3,
                      "a",
                      {"0 a:Awake", "0 a:OnEnable", "1 a:Start", "1 a:Update", "1 a:LateUpdate", "2 a:OnDisable",
                       "3 a:OnEnable", "3 a:Update", "3 a:LateUpdate"}},
        LifeCycleCase{"disabled and enabled again by an earlier update before the pass reaches it",
                      [](Journal& j) {
                        auto* toggler = Spawn(j, "toggler");
                        auto* a = Spawn(j, "a");
                        toggler->onUpdate = [a](Recorder&) {
                          if (Time::FrameCount() != 2) return;
                          // Leaving and rejoining within one pass must neither lose the turn nor
                          // double it: exactly one Update appears in frame 2.
                          a->SetEnabled(false);
                          a->SetEnabled(true);
                        };
                      },
                      2,
                      "a",
                      {"0 a:Awake", "0 a:OnEnable", "1 a:Start", "1 a:Update", "1 a:LateUpdate", "2 a:OnDisable",
                       "2 a:OnEnable", "2 a:Update", "2 a:LateUpdate"}},
        LifeCycleCase{"the behaviour alone destroyed by an earlier update: no more calls, gone at frame end",
                      [](Journal& j) {
                        auto* killer = Spawn(j, "killer");
                        auto* a = Spawn(j, "a");
                        killer->onUpdate = [a](Recorder&) {
                          // The frame check also protects the captured pointer, which is no longer
                          // valid in frame 3.
                          if (Time::FrameCount() == 2) Object::Destroy(a);
                        };
                      },
                      3,
                      "a",
                      {"0 a:Awake", "0 a:OnEnable", "1 a:Start", "1 a:Update", "1 a:LateUpdate", "2 a:OnDisable",
                       "2 a:OnDestroy"}}),
    [](const ::testing::TestParamInfo<LifeCycleCase>& info) { return "case" + std::to_string(info.index); });

TEST(LifeCycle, DestroyWaitsForTheEndOfTheFrame) {
  Journal journal;
  TestHost host;
  auto* victim = Spawn(journal, "victim");
  auto* killer = Spawn(journal, "killer");
  // A handle can be asked whether its object still exists, which the raw victim pointer cannot
  // answer once the object is gone.
  Handle<GameObject> handle(victim->GetGameObject());
  killer->onUpdate = [&](Recorder&) {
    if (Time::FrameCount() == 2) {
      Object::Destroy(victim->GetGameObject());
      EXPECT_TRUE(handle);  // still there for the rest of the frame
      EXPECT_TRUE(handle->IsBeingDestroyed());
    }
  };
  host.Step(1);
  // Drops the entries of creation and frame 1, so the comparison below sees frame 2 alone.
  journal.entries.clear();
  host.Step(1);
  // The victim updated before the killer (creation order), then no more
  // callbacks until it is torn down after every late update.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"2 victim:Update", "2 killer:Update", "2 killer:LateUpdate",
                                                        "2 victim:OnDisable", "2 victim:OnDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_EQ(GameObject::Find("victim"), nullptr);
}

TEST(LifeCycle, DestroyingAParentTakesItsChildren) {
  Journal journal;
  TestHost host;
  auto* parent = Spawn(journal, "parent");
  auto* child = GameObject::Create("child", parent->GetTransform());
  child->AddComponent<Recorder>(journal, "child");
  // Follows the child rather than the destroyed parent, to show that the destruction travels down
  // the hierarchy.
  Handle<GameObject> childHandle(child);
  Object::Destroy(parent->GetGameObject());  // outside a frame: at once
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(journal.For("child").back(), "0 child:OnDestroy");
  // The count covers the whole runtime, so zero proves that neither parent nor child was left
  // registered.
  EXPECT_EQ(host.GetRuntime().GameObjectCount(), 0u);
}

TEST(LifeCycle, ReactivationStartsAndStopsUpdates) {
  Journal journal;
  TestHost host;
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("c", parent->GetTransform());
  child->AddComponent<Recorder>(journal, "c");
  host.Step(1);
  // Only the parent is switched. The child keeps its own active flag but stops being active in the
  // hierarchy, and that is what decides whether its behaviours are called.
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  host.Step(1);
  parent->SetActive(true);
  host.Step(1);
  // The switches happen between steps, so they carry the number of the finished frame: off after
  // frame 1, on after frame 2. Frame 2 itself adds no updates, and frame 3 resumes without another
  // Start.
  EXPECT_EQ(journal.For("c"), (std::vector<std::string>{"0 c:Awake", "0 c:OnEnable", "1 c:Start", "1 c:Update",
                                                        "1 c:LateUpdate", "1 c:OnDisable", "2 c:OnEnable",
                                                        "3 c:Update", "3 c:LateUpdate"}));
}

TEST(LifeCycle, PauseFocusAndQuitReachActiveBehaviours) {
  // Declared outside the inner scope because it is read after the host has been destroyed.
  Journal journal;
  {
    TestHost host;
    Spawn(journal, "a");
    host.Step(1);
    host.GetRuntime().SetPaused(true);
    host.GetRuntime().SetPaused(true);  // no change, no second call
    host.GetRuntime().SetPaused(false);
    // Shut down by hand before the host goes out of scope. The host's own end must not add further
    // callbacks, or the last five entries would differ.
    host.GetRuntime().Shutdown();
  }
  auto a = journal.For("a");
  // Guards the iterator arithmetic below: with fewer than five entries, end() - 5 would point
  // before the beginning.
  ASSERT_GE(a.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(a.end() - 5, a.end()),
            (std::vector<std::string>{"1 a:Pause", "1 a:Resume", "1 a:Quit", "1 a:OnDisable", "1 a:OnDestroy"}));
}

TEST(LifeCycle, AnExceptionInOneUpdateDoesNotStopTheFrame) {
  Quenthal::Testing::LogCapture log;
  Journal journal;
  TestHost host;
  auto* bad = Spawn(journal, "bad");
  // "bad" is created first, so its exception comes before the turn of "good" in both frames.
  bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  Spawn(journal, "good");
  host.Step(2);
  // awake, enable, then start, update, late update, update, late update
  EXPECT_EQ(journal.For("good").size(), 7u);
  EXPECT_TRUE(log.Contains("boom"));
}

TEST(LifeCycle, FixedStepsRunBeforeUpdatesAtTheirOwnRate) {
  TestHost host;  // 0.1 s frames, 0.02 s fixed step
  struct Counter : Behaviour {
    // The -1 tells "no update yet" apart from "updated with no fixed step before it", which would
    // give 0.
    int fixed = 0, updates = 0, fixedBeforeFirstUpdate = -1;
    void FixedUpdate() override {
      ++fixed;
      // During a fixed step DeltaTime reports the step length and not the 0.1 s of the frame.
      EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
    }
    void Update() override {
      // The post-increment makes the condition true on the first update alone, so the snapshot is
      // taken once.
      if (updates++ == 0) fixedBeforeFirstUpdate = fixed;
    }
  };
  auto* c = GameObject::Create("c")->AddComponent<Counter>();
  host.Step(10);
  // One frame of 0.1 s holds five steps of 0.02 s, all run before the first Update. Ten frames
  // give 10 * 5 = 50 steps against 10 updates.
  EXPECT_EQ(c->fixedBeforeFirstUpdate, 5);
  EXPECT_EQ(c->fixed, 50);
  EXPECT_EQ(c->updates, 10);
}

// Behaviours that implement only some of the per-frame callbacks, declared in
// the ways subclasses do: public, protected in a final class, inherited from
// an intermediate class, or not at all.
struct PhaseJournal {
  // Entries carry no frame number, as the test that uses them runs a single frame and is about
  // order.
  std::vector<std::string> entries;
};
struct PublicUpdate : Behaviour {
  PublicUpdate(PhaseJournal& j, std::string n) : journal(j), name(std::move(n)) {}
  void Update() override { journal.entries.push_back(name + ":Update"); }
  PhaseJournal& journal;
  std::string name;
};
class ProtectedLateFinal final : public Behaviour {
 public:
  ProtectedLateFinal(PhaseJournal& j, std::string n) : journal_(j), name_(std::move(n)) {}

 protected:
  void LateUpdate() override { journal_.entries.push_back(name_ + ":LateUpdate"); }

 private:
  PhaseJournal& journal_;
  std::string name_;
};
// The override is private here and reaches the next struct by inheritance, so detection has to
// work without access to the method by name.
class PrivateFixed : public Behaviour {
 public:
  PrivateFixed(PhaseJournal& j, std::string n) : journal_(j), name_(std::move(n)) {}

 private:
  void FixedUpdate() override { journal_.entries.push_back(name_ + ":FixedUpdate"); }
  PhaseJournal& journal_;
  std::string name_;
};
// Overrides nothing itself; the inherited FixedUpdate must still count as implemented.
struct InheritsEverything final : PrivateFixed {
  using PrivateFixed::PrivateFixed;
};
struct NoPhases : Behaviour {};

// The phases are worked out from the type at compile time, so a wrong answer stops the build.
// Equality also rules out extra phases: a class with Update alone must not be listed for late or
// fixed updates.
static_assert(Behaviour::PhasesOf<NoPhases>() == 0);
static_assert(Behaviour::PhasesOf<PublicUpdate>() == Behaviour::kUpdate);
static_assert(Behaviour::PhasesOf<ProtectedLateFinal>() == Behaviour::kLateUpdate);
static_assert(Behaviour::PhasesOf<InheritsEverything>() == Behaviour::kFixedUpdate);

TEST(LifeCycle, EachPhaseCallsItsImplementersInCreationOrder) {
  PhaseJournal j;
  TestHost host;                  // 0.1 s frames
  Time::SetFixedDeltaTime(0.1f);  // one fixed step per frame
  GameObject::Create("n")->AddComponent<NoPhases>();
  GameObject::Create("u1")->AddComponent<PublicUpdate>(j, "u1");
  GameObject::Create("l1")->AddComponent<ProtectedLateFinal>(j, "l1");
  GameObject::Create("f1")->AddComponent<InheritsEverything>(j, "f1");
  auto* shared = GameObject::Create("shared");
  // These three are added in the reverse of the order in which their phases run. The phase decides
  // first, and creation order counts only within a phase, so f2 runs ahead of u2 and u2 ahead of
  // l2.
  shared->AddComponent<ProtectedLateFinal>(j, "l2");
  shared->AddComponent<PublicUpdate>(j, "u2");
  shared->AddComponent<PrivateFixed>(j, "f2");
  host.Step(1);
  EXPECT_EQ(j.entries, (std::vector<std::string>{"f1:FixedUpdate", "f2:FixedUpdate", "u1:Update", "u2:Update",
                                                 "l1:LateUpdate", "l2:LateUpdate"}));
}

TEST(LifeCycle, ChangesDuringAnUpdatePassAreSeenAsBefore) {
  // "a" acts on the others during its update: b (after it) is disabled, c
  // (after it, disabled earlier) is enabled, d (after it) is destroyed, and a
  // new one is created. Whether each is updated in this pass depends on its
  // state when the pass reaches it; the new one waits for the next pass.
  Journal journal;
  TestHost host;
  Time::SetFixedDeltaTime(1.0f);
  auto* a = Spawn(journal, "a");
  auto* b = Spawn(journal, "b");
  auto* c = Spawn(journal, "c");
  auto* d = Spawn(journal, "d");
  auto* e = Spawn(journal, "e");  // destroyed and removed before the pass
  // Lets all five start in frame 1. When c is enabled again later it needs no Start and can be
  // updated in the very pass that enables it.
  host.Step(1);
  c->SetEnabled(false);
  Object::Destroy(e->GetGameObject());
  journal.entries.clear();
  // The changes are made once, in frame 2. In frame 3 the d pointer is no longer valid, so the
  // early return is needed.
  a->onUpdate = [&, done = false](Recorder&) mutable {
    if (done) return;
    done = true;
    b->SetEnabled(false);
    c->SetEnabled(true);
    Object::Destroy(d->GetGameObject());
    Spawn(journal, "new");
  };
  host.Step(2);
  // The search text "Update" also matches "LateUpdate", so both passes are kept while enable,
  // disable, start and destroy entries drop out.
  std::vector<std::string> updates;
  for (const auto& entry : journal.entries)
    if (entry.find("Update") != std::string::npos) updates.push_back(entry);
  EXPECT_EQ(updates, (std::vector<std::string>{"2 a:Update", "2 c:Update", "2 a:LateUpdate", "2 c:LateUpdate",
                                               "2 new:LateUpdate", "3 a:Update", "3 c:Update", "3 new:Update",
                                               "3 a:LateUpdate", "3 c:LateUpdate", "3 new:LateUpdate"}));
  // Re-enabled after all that, b is back in its old place.
  journal.entries.clear();
  // Happens between frames, so OnEnable is entry 0 with frame number 3. In frame 4, b is called
  // right after a and ahead of c, although c was enabled earlier.
  b->SetEnabled(true);
  host.Step(1);
  EXPECT_EQ(journal.For("b"), (std::vector<std::string>{"3 b:OnEnable", "4 b:Update", "4 b:LateUpdate"}));
  EXPECT_EQ(journal.entries[1], "4 a:Update");
  EXPECT_EQ(journal.entries[2], "4 b:Update");
}

TEST(LifeCycle, FindAndFindOrCreate) {
  TestHost host;
  auto* a = GameObject::Create("Manager");
  auto* child = GameObject::Create("Panel", a->GetTransform());
  EXPECT_EQ(GameObject::Find("Manager"), a);
  // A slash walks from an object to its child.
  EXPECT_EQ(GameObject::Find("Manager/Panel"), child);
  EXPECT_EQ(GameObject::FindOrCreate("Manager"), a);
  GameObject* made = GameObject::FindOrCreate("Audio");
  EXPECT_EQ(made->Name(), "Audio");
  // The second call finds the object made by the first, so repeated calls do not pile up
  // duplicates.
  EXPECT_EQ(GameObject::FindOrCreate("Audio"), made);
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("Manager"), nullptr);  // only active objects are found
}

TEST(Transform, WorldAndLocalAgreeThroughAHierarchy) {
  TestHost host;
  auto* parent = GameObject::Create("p")->GetTransform();
  parent->SetLocalPosition({10, 0, 1});
  parent->SetLocalEulerZ(90);
  parent->SetLocalScale({2, 2, 1});
  auto* child = GameObject::Create("c", parent)->GetTransform();
  child->SetLocalPosition({1, 0, 0});
  // Scale applies first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turned by
  // 90 degrees (0, 2, 0), and moved by the parent (10, 2, 1).
  Vector3 world = child->Position();
  EXPECT_NEAR(world.x, 10, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);
  EXPECT_NEAR(world.z, 1, 1e-5);
  // The inverse path: minus the parent position leaves (0, -4, 0), turning back gives (-4, 0, 0),
  // and halving gives a local x of -2.
  child->SetPosition({10, -4, 1});
  EXPECT_NEAR(child->LocalPosition().x, -2, 1e-5);
  EXPECT_NEAR(child->LocalPosition().y, 0, 1e-5);
  // Re-parenting to the root keeps the world position.
  child->SetParent(nullptr);
  EXPECT_NEAR(child->Position().x, 10, 1e-5);
  EXPECT_NEAR(child->Position().y, -4, 1e-5);
  // The parent's scale of 2 is carried over to the detached child, so its world size stays the
  // same too.
  EXPECT_NEAR(child->LossyScale().x, 2, 1e-5);
}

}  // namespace
}  // namespace Engine
