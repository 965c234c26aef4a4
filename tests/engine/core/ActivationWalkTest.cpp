/*
 * Builds small object trees, switches parts of them on and off, and compares what the behaviours
 * heard with a written list. Probes append each callback to a shared Journal, so one list shows
 * the order across the whole tree. A probe can also carry hooks that change the tree while a walk
 * is still running. The later tests leave the walk's order aside in part and check what objects
 * answer about being active, in a deep chain and after a series of moves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

// Switching an object on or off walks its subtree: each object's behaviours
// in component order, then its children in order, depth first, skipping
// children switched off themselves. Callbacks may change the tree mid-walk.
struct Journal {
  std::vector<std::string> entries;
};

// Records each callback before running its hook, so whatever the hook sets off is listed after the
// callback that caused it. The journal is held by reference and must outlive the probe.
class Probe : public Behaviour {
 public:
  Probe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  // Left empty, these do nothing. Cases set them after the tree is built, so the building itself
  // doesn't trigger them.
  std::function<void()> onEnable, onDisable;

 protected:
  void Awake() override { journal_.entries.push_back(name_ + ":Awake"); }
  void OnEnable() override {
    journal_.entries.push_back(name_ + ":OnEnable");
    if (onEnable) onEnable();
  }
  void OnDisable() override {
    journal_.entries.push_back(name_ + ":OnDisable");
    if (onDisable) onDisable();
  }

 private:
  Journal& journal_;
  std::string name_;
};

// root ─ a ─ b ─ d
//      │   └ c
//      └ e (off itself, never on yet) ─ f
// a carries two probes, "a" then "a2".
struct Tree {
  // Kept so that a hook can give probes to objects it creates during a walk.
  Journal& journal;
  std::map<std::string, GameObject*> objects;
  std::map<std::string, Probe*> probes;
  // The parent must have been added before, or at() throws; an empty name makes a root. The switch
  // is set before the probe is added, so a probe on an object that is off doesn't wake here. That
  // is why e and f are still asleep when a case begins.
  GameObject* Add(Journal& j, const std::string& name, const std::string& parent, bool on = true) {
    GameObject* o = GameObject::Create(name, parent.empty() ? nullptr : objects.at(parent)->GetTransform());
    o->SetActive(on);
    objects[name] = o;
    probes[name] = o->AddComponent<Probe>(j, name);
    return o;
  }
  // The order of these calls fixes the order of siblings, and the expected lists rely on it: b
  // comes before c, and a before e. The second probe on a is stored only under its own name, as it
  // has no object of its own.
  explicit Tree(Journal& j) : journal(j) {
    Add(j, "root", "");
    Add(j, "a", "root");
    probes["a2"] = objects["a"]->AddComponent<Probe>(j, "a2");
    Add(j, "b", "a");
    Add(j, "d", "b");
    Add(j, "c", "a");
    Add(j, "e", "root", false);
    Add(j, "f", "e");
  }
};

// One scenario: arrange is optional and unrecorded, act is what the journal must show.
struct WalkCase {
  const char* title;
  std::function<void(Tree&)> arrange;  // after the tree is built and switched off
  std::function<void(Tree&)> act;
  std::vector<std::string> expected;
};

// Lets GoogleTest print the title of a failing case instead of the raw bytes of the struct.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.title; }

class ActivationWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(ActivationWalk, CallbacksFollowTheTree) {
  const WalkCase& c = GetParam();
  // Declared first so that it is destroyed last, after the host and the tree whose probes refer to
  // it.
  Journal journal;
  TestHost host;
  Tree tree(journal);
  tree.objects["root"]->SetActive(false);
  if (c.arrange) c.arrange(tree);
  // Drops the entries from building and arranging. All but e and f woke during the build, so an
  // Awake in an expected list belongs to those two or to an object added later.
  journal.entries.clear();
  c.act(tree);
  EXPECT_EQ(journal.entries, c.expected);
}

// The hooks mostly sit on a or b because at that point part of the tree is still waiting: after b
// come its child d and then its sibling c. An entry missing from an expected list is as much a
// part of the check as one that is there, since the lists must match exactly.
INSTANTIATE_TEST_SUITE_P(
    Engine, ActivationWalk,
    ::testing::Values(
        WalkCase{"switched on: depth first, behaviours before children, a child off itself skipped",
                 nullptr,
                 [](Tree& t) { t.objects["root"]->SetActive(true); },
                 {"root:OnEnable", "a:OnEnable", "a2:OnEnable", "b:OnEnable", "d:OnEnable", "c:OnEnable"}},
        WalkCase{"switched off again: the same order",
                 [](Tree& t) { t.objects["root"]->SetActive(true); },
                 [](Tree& t) { t.objects["root"]->SetActive(false); },
                 {"root:OnDisable", "a:OnDisable", "a2:OnDisable", "b:OnDisable", "d:OnDisable", "c:OnDisable"}},
        WalkCase{"a branch never active wakes when it is first reached",
                 [](Tree& t) { t.objects["root"]->SetActive(true); },
                 [](Tree& t) { t.objects["e"]->SetActive(true); },
                 {"e:Awake", "e:OnEnable", "f:Awake", "f:OnEnable"}},
        WalkCase{"a middle object switched on under a parent that is off: nothing",
                 [](Tree& t) { t.objects["a"]->SetActive(false); },
                 [](Tree& t) { t.objects["a"]->SetActive(true); },
                 {}},
        WalkCase{"a disabled behaviour is passed over, its neighbours are not",
                 [](Tree& t) { t.probes["a"]->SetEnabled(false); },
                 [](Tree& t) { t.objects["root"]->SetActive(true); },
                 {"root:OnEnable", "a2:OnEnable", "b:OnEnable", "d:OnEnable", "c:OnEnable"}},
        WalkCase{"an enable that switches off a later sibling: that sibling is skipped",
                 [](Tree& t) { t.probes["b"]->onEnable = [&t] { t.objects["c"]->SetActive(false); }; },
                 [](Tree& t) { t.objects["root"]->SetActive(true); },
                 {"root:OnEnable", "a:OnEnable", "a2:OnEnable", "b:OnEnable", "d:OnEnable"}},
        WalkCase{"an enable that switches off its own object: its children stay off",
                 [](Tree& t) { t.probes["a"]->onEnable = [&t] { t.objects["a"]->SetActive(false); }; },
                 [](Tree& t) { t.objects["root"]->SetActive(true); },
                 {"root:OnEnable", "a:OnEnable", "a:OnDisable"}},
        WalkCase{"an enable that moves a later sibling under a switched-off object: it stays off",
                 [](Tree& t) {
                   // This takes c out of the very list of children being walked. The walk must
                   // neither trip over the change nor enable c, whose new parent e is off.
                   t.probes["b"]->onEnable = [&t] { t.objects["c"]->GetTransform()->SetParent(t.objects["e"]->GetTransform()); };
                 },
                 [](Tree& t) { t.objects["root"]->SetActive(true); },
                 {"root:OnEnable", "a:OnEnable", "a2:OnEnable", "b:OnEnable", "d:OnEnable"}},
        WalkCase{"an enable that switches on a branch elsewhere: that branch's walk runs inside",
                 [](Tree& t) { t.probes["b"]->onEnable = [&t] { t.objects["e"]->SetActive(true); }; },
                 [](Tree& t) { t.objects["root"]->SetActive(true); },
                 {"root:OnEnable", "a:OnEnable", "a2:OnEnable", "b:OnEnable", "e:Awake", "e:OnEnable", "f:Awake",
                  "f:OnEnable", "d:OnEnable", "c:OnEnable"}},
        WalkCase{"an enable that adds a child to an object not yet reached: the child wakes once",
                 [](Tree& t) {
                   // c already counts as active although its own callback is still to come, so g
                   // wakes as soon as it gets its probe, ahead of d. When the walk reaches c it
                   // must not enable g a second time, so no g follows c in the list.
                   t.probes["b"]->onEnable = [&t] {
                     GameObject* g = GameObject::Create("g", t.objects["c"]->GetTransform());
                     g->AddComponent<Probe>(t.journal, "g");
                   };
                 },
                 [](Tree& t) { t.objects["root"]->SetActive(true); },
                 {"root:OnEnable", "a:OnEnable", "a2:OnEnable", "b:OnEnable", "g:Awake", "g:OnEnable", "d:OnEnable",
                  "c:OnEnable"}},
        WalkCase{"mid-walk, objects not yet reached already read as switched on, or off",
                 [](Tree& t) {
                   // Writes the answer into the same journal, so the list shows at which point of
                   // the walk it was given.
                   auto ask = [&t](const char* who) {
                     t.journal.entries.push_back(std::string(who) +
                                                 (t.objects[who]->ActiveInHierarchy() ? " on" : " off"));
                   };
                   // Here d has not been reached but reads as on, because every switch above it is
                   // on. f reads as off, because its parent e is.
                   t.probes["a"]->onEnable = [ask] {
                     ask("d");
                     ask("f");
                   };
                   t.probes["a"]->onDisable = [ask] { ask("c"); };
                 },
                 [](Tree& t) {
                   // Both walks run in one act. The list therefore holds the whole walk on, then
                   // the whole walk off, where c reads as off before its own OnDisable.
                   t.objects["root"]->SetActive(true);
                   t.objects["root"]->SetActive(false);
                 },
                 {"root:OnEnable", "a:OnEnable", "d on", "f off", "a2:OnEnable", "b:OnEnable", "d:OnEnable",
                  "c:OnEnable", "root:OnDisable", "a:OnDisable", "c off", "a2:OnDisable", "b:OnDisable",
                  "d:OnDisable", "c:OnDisable"}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return "case" + std::to_string(info.index); });

// A long chain switched off and on several times: every level hears each
// change once, top down, and reads as its switch says.
TEST(ActivationWalkDeep, AChainSwitchedOffAndOnHearsEachChangeOnceTopDown) {
  Journal journal;
  TestHost host;
  constexpr int kDepth = 64;
  std::vector<GameObject*> chain;
  for (int i = 0; i < kDepth; ++i) {
    // Each object becomes the only child of the one before, so the depth equals the count and the
    // walk's order is simply 0 to 63.
    chain.push_back(GameObject::Create("n" + std::to_string(i), i ? chain.back()->GetTransform() : nullptr));
    chain.back()->AddComponent<Probe>(journal, std::to_string(i));
  }
  for (int round = 0; round < 3; ++round) {
    // The chain starts switched on, so off comes first. That way every switch is a real change and
    // must give all 64 entries.
    for (bool on : {false, true}) {
      journal.entries.clear();
      chain[0]->SetActive(on);
      // Stops here if the count is wrong, because the loop below reads the entries by index.
      ASSERT_EQ(journal.entries.size(), static_cast<size_t>(kDepth)) << "round " << round;
      for (int i = 0; i < kDepth; ++i) {
        EXPECT_EQ(journal.entries[i], std::to_string(i) + (on ? ":OnEnable" : ":OnDisable"));
        EXPECT_EQ(chain[i]->ActiveInHierarchy(), on);
      }
    }
  }
  // Cut in the middle: the lower half goes off, the upper half stays on.
  journal.entries.clear();
  // Level 32 is switched off, so levels 32 to 63 hear it, 32 entries in all. Levels 0 to 31 hear
  // nothing and stay active.
  chain[kDepth / 2]->SetActive(false);
  EXPECT_EQ(journal.entries.size(), static_cast<size_t>(kDepth / 2));
  EXPECT_EQ(journal.entries.front(), std::to_string(kDepth / 2) + ":OnDisable");
  EXPECT_TRUE(chain[kDepth / 2 - 1]->ActiveInHierarchy());
  EXPECT_FALSE(chain[kDepth - 1]->ActiveInHierarchy());
}

// Every object's answer is cached between changes, and a leaf switched or
// moved drops only its own: after each step every object reads what its own
// switch and those above it say, whichever answers were asked before.
struct CacheStep {
  const char* title;
  std::function<void(Tree&)> act;
};

TEST(ActivationCache, EveryAnswerFollowsTheSwitchesAboveItAfterEachMoveAndSwitch) {
  Journal journal;
  TestHost host;
  Tree tree(journal);
  // The steps build on each other in one tree, so their order matters. After the third, e holds f
  // and a, with b and c under a and d under c, all of it off. Switching on e in the fourth must
  // then refresh every one of them.
  const std::vector<CacheStep> steps = {
      {"a leaf moves under an object switched off",
       [](Tree& t) { t.objects["d"]->GetTransform()->SetParent(t.objects["e"]->GetTransform(), false); }},
      {"the leaf moves back under a live one",
       [](Tree& t) { t.objects["d"]->GetTransform()->SetParent(t.objects["c"]->GetTransform(), false); }},
      {"a branch with children moves under the one off",
       [](Tree& t) { t.objects["a"]->GetTransform()->SetParent(t.objects["e"]->GetTransform(), false); }},
      {"the one off is switched on", [](Tree& t) { t.objects["e"]->SetActive(true); }},
      {"a leaf is switched off", [](Tree& t) { t.objects["f"]->SetActive(false); }},
      {"a leaf switched off takes the moved leaf and is switched on",
       [](Tree& t) {
         // f is still off from the step before and had no children until now. Switching it on has
         // to reach d as well, and so does switching it off in the next step, although f was a
         // leaf a moment ago.
         t.objects["d"]->GetTransform()->SetParent(t.objects["f"]->GetTransform(), false);
         t.objects["f"]->SetActive(true);
       }},
      {"that former leaf, holding one now, is switched off", [](Tree& t) { t.objects["f"]->SetActive(false); }},
      {"a leaf leaves for the top", [](Tree& t) { t.objects["d"]->GetTransform()->SetParent(nullptr, false); }},
      {"the root is switched off", [](Tree& t) { t.objects["root"]->SetActive(false); }},
  };
  // Works out the answer from the switches alone, up to the top of the tree, with no use of the
  // cached one. A single switch that is off on the way decides it.
  auto expected = [](const GameObject* o) {
    for (const Transform* at = o->GetTransform(); at; at = at->Parent())
      if (!at->GetGameObject()->ActiveSelf()) return false;
    return true;
  };
  for (const CacheStep& step : steps) {
    // A stale answer can only show up if one was stored before the change, so every object is
    // asked first.
    for (auto& [name, object] : tree.objects) (void)object->ActiveInHierarchy();  // fill every cache first
    step.act(tree);
    // The map goes by name, so root is asked last, after the objects below it. An answer must
    // therefore be right without its parent having been asked first.
    for (auto& [name, object] : tree.objects)
      EXPECT_EQ(object->ActiveInHierarchy(), expected(object)) << step.title << ": " << name;
  }
}

}  // namespace
}  // namespace Engine
