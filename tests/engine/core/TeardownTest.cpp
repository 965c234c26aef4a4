/*
 * Builds small hierarchies of Hooked components, lets their hooks move, destroy or create objects
 * in the middle of a teardown, and counts the lifecycle calls by name in a Ledger. The tests then
 * read the counts: one destroy for each object that goes, enables and disables that pair up, and
 * no GameObject left after a shutdown. Handles tell whether an object is still there before a raw
 * pointer to it is used again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

// Teardown passes (a destroy, a scene unload, the runtime's shutdown) whose
// OnDisable and OnDestroy change the hierarchy under them: a row giving its
// borrowed icons back to a pool, a child handed to a sibling that goes in the
// same pass, objects destroyed or made from a dying one. The sanitizer build
// sees any touch of freed memory.

namespace Engine {
namespace {

// The map creates a zeroed entry on first access, so a name that has reported nothing reads as 0.
struct Counts {
  int enable = 0, disable = 0, destroy = 0, update = 0;
};
// Outlives the host: its shutdown still reports here.
using Ledger = std::map<std::string, Counts>;

// Counts each lifecycle call and then runs the hook the test has set, if there is one. The count
// comes first, so it stands whatever the hook does to the hierarchy.
class Hooked : public Behaviour {
 public:
  Hooked(Ledger& ledger, std::string name) : ledger_(ledger), name_(std::move(name)) {}
  std::function<void()> onDisable, onDestroy;

 protected:
  void OnEnable() override { ++ledger_[name_].enable; }
  void Update() override { ++ledger_[name_].update; }
  void OnDisable() override {
    ++ledger_[name_].disable;
    // The hooks are optional, and calling an empty std::function would throw
    // std::bad_function_call.
    if (onDisable) onDisable();
  }
  void OnDestroy() override {
    ++ledger_[name_].destroy;
    if (onDestroy) onDestroy();
  }

 private:
  // Borrowed: the ledger must be declared ahead of the host, so that it is still there for the
  // calls made while the host is destroyed.
  Ledger& ledger_;
  std::string name_;
};

// The name serves both as the GameObject's name and as the ledger key, so objects made with the
// same name would share one set of counts.
Hooked* Make(Ledger& ledger, const std::string& name, GameObject* parent = nullptr) {
  return GameObject::Create(name, parent ? parent->GetTransform() : nullptr)->AddComponent<Hooked>(ledger, name);
}

// Moves `what` under `where` when both are still there.
std::function<void()> MoveUnder(GameObject* what, GameObject* where) {
  // Captures handles because the hook runs in the middle of a teardown, when either object may be
  // gone; it then does nothing. Passing false keeps the local values instead of the place in the
  // world.
  return [what = Handle<GameObject>(what), where = Handle<GameObject>(where)] {
    if (what && where) what->GetTransform()->SetParent(where->GetTransform(), false);
  };
}

// The scene's builder adds nothing, so after a load the objects still found come from the test
// itself and an expected count of 0 can hold.
void RegisterEmptyScene() {
  SceneRegistry::Register("TeardownNext", [](Scene&) {}, 1);
}

// ---- What is handed out to a living object survives --------------------------------

enum class Road { DestroyInFrame, UnloadAtFrameEnd, UnloadAtOnce };
// The moment at which the icon leaves: while its row is disabled, while its row is destroyed, or
// from its own OnDisable, when the pass has already reached the icon.
enum class Giver { RowOnDisable, RowOnDestroy, IconItself };

// `title` is also the generated test's name, so it must be unique and keep to letters, digits and
// underscores.
struct GiveBackCase {
  const char* title;
  Road road;
  Giver giver;
};
void PrintTo(const GiveBackCase& c, std::ostream* os) { *os << c.title; }

class GiveBack : public ::testing::TestWithParam<GiveBackCase> {};

TEST_P(GiveBack, AnIconReturnedToALivingPoolSurvivesAndKeepsRunning) {
  const auto& c = GetParam();
  RegisterEmptyScene();
  Ledger ledger;
  TestHost host;
  GameObject* pool = Make(ledger, "pool")->GetGameObject();
  // Keeps the pool through a scene load; otherwise the unload roads would take the receiver away
  // together with the row.
  GameObject::DontDestroyOnLoad(pool);
  Hooked* row = Make(ledger, "row");
  Hooked* icon = Make(ledger, "icon", row->GetGameObject());
  // A child of the icon, to show that the whole subtree is rescued and not just the object that
  // was moved.
  Make(ledger, "iconLabel", icon->GetGameObject());
  GameObject* iconObject = icon->GetGameObject();
  auto giveBack = MoveUnder(iconObject, pool);
  switch (c.giver) {
    case Giver::RowOnDisable: row->onDisable = giveBack; break;
    case Giver::RowOnDestroy: row->onDestroy = giveBack; break;
    case Giver::IconItself: icon->onDisable = giveBack; break;
  }
  Handle<Hooked> rowHandle(row), iconHandle(icon);
  host.Step();
  // Taken after one normal frame, as the mark that later updates must pass.
  const int updatesBefore = ledger["icon"].update;

  switch (c.road) {
    case Road::DestroyInFrame:
      Object::Destroy(row->GetGameObject(), 0.01f);  // a delay: it goes at the next frame's end
      host.Step();
      break;
    // The braces give `op` its own scope. Without them the next case label would jump past its
    // initialization, which does not compile.
    case Road::UnloadAtFrameEnd: {
      auto op = SceneManager::LoadSceneAsync("TeardownNext");
      ASSERT_TRUE(host.RunUntil([&] { return op->IsDone(); }, 10));
      break;
    }
    case Road::UnloadAtOnce:
      ASSERT_TRUE(SceneManager::LoadScene("TeardownNext"));
      break;
  }
  // Leaves two frames after the pass, in which the icon can be updated again and a destroy still
  // pending against it would show.
  host.Step(2);

  EXPECT_FALSE(rowHandle);
  // An ASSERT, because the lines below go through the raw `iconObject` and `icon` pointers, valid
  // only while the icon lives.
  ASSERT_TRUE(iconHandle);
  EXPECT_EQ(iconObject->GetTransform()->Parent(), pool->GetTransform());
  EXPECT_EQ(iconObject->GetScene(), pool->GetScene());
  EXPECT_FALSE(iconObject->IsBeingDestroyed());
  EXPECT_TRUE(icon->IsActiveAndEnabled());
  EXPECT_NE(iconObject->GetTransform()->Find("iconLabel"), nullptr);
  EXPECT_GT(ledger["icon"].update, updatesBefore) << "the returned icon is updated again";
  EXPECT_EQ(ledger["icon"].destroy, 0);
  EXPECT_EQ(ledger["iconLabel"].destroy, 0);
  // The icon may have been disabled and enabled again on the way. One enable with no disable and
  // two enables with one disable both give 1, the balance of a component that is now enabled.
  EXPECT_EQ(ledger["icon"].enable - ledger["icon"].disable, 1) << "OnEnable and OnDisable stay paired";
  EXPECT_EQ(ledger["row"].destroy, 1);
  // Ends the runtime while the host still exists, so its object count can be read. The icon's
  // single destroy has to come now, having been 0 just before.
  host.GetRuntime().Shutdown();
  EXPECT_EQ(ledger["icon"].destroy, 1);
  EXPECT_EQ(ledger["iconLabel"].destroy, 1);
  EXPECT_EQ(host.GetRuntime().GameObjectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Teardown, GiveBack,
    ::testing::Values(GiveBackCase{"DestroyRowOnDisable", Road::DestroyInFrame, Giver::RowOnDisable},
                      GiveBackCase{"DestroyRowOnDestroy", Road::DestroyInFrame, Giver::RowOnDestroy},
                      GiveBackCase{"DestroyIconItself", Road::DestroyInFrame, Giver::IconItself},
                      GiveBackCase{"UnloadAtFrameEndRowOnDisable", Road::UnloadAtFrameEnd, Giver::RowOnDisable},
                      GiveBackCase{"UnloadAtFrameEndRowOnDestroy", Road::UnloadAtFrameEnd, Giver::RowOnDestroy},
                      GiveBackCase{"UnloadAtFrameEndIconItself", Road::UnloadAtFrameEnd, Giver::IconItself},
                      GiveBackCase{"UnloadAtOnceRowOnDisable", Road::UnloadAtOnce, Giver::RowOnDisable},
                      GiveBackCase{"UnloadAtOnceRowOnDestroy", Road::UnloadAtOnce, Giver::RowOnDestroy},
                      GiveBackCase{"UnloadAtOnceIconItself", Road::UnloadAtOnce, Giver::IconItself}),
    [](const auto& info) { return std::string(info.param.title); });

// ---- Handed to another object of the same pass ------------------------------------

enum class Pass { SiblingsUnderOneRoot, RootsOfAnUnload, RootsAtShutdown };

struct SamePassCase {
  const char* title;
  Pass pass;
  bool receiverFirst;  // the receiving object is made (and torn down) before the giver
};
void PrintTo(const SamePassCase& c, std::ostream* os) { *os << c.title; }

class SamePass : public ::testing::TestWithParam<SamePassCase> {};

TEST_P(SamePass, AChildHandedToAnObjectGoingInTheSamePassGoesOnceWithIt) {
  const auto& c = GetParam();
  RegisterEmptyScene();
  Ledger ledger;
  {
    TestHost host;
    // Just the sibling pass has a common root. In the other two `top` is null, which makes the
    // giver and the receiver roots themselves.
    GameObject* top = c.pass == Pass::SiblingsUnderOneRoot ? Make(ledger, "top")->GetGameObject() : nullptr;
    Hooked* receiver = nullptr;
    // The two orders put the receiver on either side of the giver, so the child is handed both to
    // an object the pass has already dealt with and to one it has yet to reach.
    if (c.receiverFirst) receiver = Make(ledger, "receiver", top);
    Hooked* giver = Make(ledger, "giver", top);
    if (!c.receiverFirst) receiver = Make(ledger, "receiver", top);
    Hooked* child = Make(ledger, "child", giver->GetGameObject());
    Make(ledger, "grandchild", child->GetGameObject());
    giver->onDisable = MoveUnder(child->GetGameObject(), receiver->GetGameObject());
    host.Step();

    switch (c.pass) {
      case Pass::SiblingsUnderOneRoot:
        // Called between frames, so the tree goes at once and the count below needs no step.
        Object::Destroy(top);
        break;
      case Pass::RootsOfAnUnload:
        ASSERT_TRUE(SceneManager::LoadScene("TeardownNext"));
        break;
      case Pass::RootsAtShutdown:
        host.GetRuntime().Shutdown();
        break;
    }
    EXPECT_EQ(host.GetRuntime().GameObjectCount(), 0u);
  }
  // Read after the host is gone, so a second teardown of the same object at that point would show
  // as 2. "top" is left out because it exists in just one of the passes.
  for (const char* name : {"receiver", "giver", "child", "grandchild"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ledger[name].disable, 1);
    EXPECT_EQ(ledger[name].destroy, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Teardown, SamePass,
                         ::testing::Values(SamePassCase{"SiblingAfter", Pass::SiblingsUnderOneRoot, false},
                                           SamePassCase{"SiblingBefore", Pass::SiblingsUnderOneRoot, true},
                                           SamePassCase{"UnloadRootAfter", Pass::RootsOfAnUnload, false},
                                           SamePassCase{"UnloadRootBefore", Pass::RootsOfAnUnload, true},
                                           SamePassCase{"ShutdownRootAfter", Pass::RootsAtShutdown, false},
                                           SamePassCase{"ShutdownRootBefore", Pass::RootsAtShutdown, true}),
                         [](const auto& info) { return std::string(info.param.title); });

// ---- Destroying and making objects from a dying one --------------------------------

TEST(Teardown, AnIconHandedToAnObjectTheRowThenDestroysGoesWithIt) {
  Ledger ledger;
  TestHost host;
  GameObject* shelf = Make(ledger, "shelf")->GetGameObject();
  Hooked* row = Make(ledger, "row");
  Hooked* icon = Make(ledger, "icon", row->GetGameObject());
  // The icon starts in the row's tree, moves to the shelf when the row is disabled, and is under
  // the shelf when the row's OnDestroy destroys that. Two destroys can thus reach it, yet it must
  // be counted once.
  row->onDisable = MoveUnder(icon->GetGameObject(), shelf);
  row->onDestroy = [shelf = Handle<GameObject>(shelf)] { Object::Destroy(shelf.Get()); };
  Handle<GameObject> shelfHandle(shelf);
  host.Step();

  Object::Destroy(row->GetGameObject());  // between frames: at once
  EXPECT_FALSE(shelfHandle);
  EXPECT_EQ(host.GetRuntime().GameObjectCount(), 0u);
  for (const char* name : {"shelf", "row", "icon"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ledger[name].destroy, 1);
  }
}

TEST(Teardown, ObjectsMadeWhileAPassRunsEndUpInALoadedSceneOrGone) {
  RegisterEmptyScene();
  Ledger ledger;
  {
    TestHost host;
    Hooked* maker = Make(ledger, "maker");
    // Creates a new root object while the scene it came from is being unloaded.
    maker->onDisable = [&ledger] { Make(ledger, "madeOnDisable"); };
    maker->onDestroy = [&ledger, self = Handle<GameObject>(maker->GetGameObject())] {
      Make(ledger, "madeOnDestroy");
      // The parent is already being destroyed here, so this child joins a tree that is on its way
      // out. The check on `self` guards the access to the parent.
      if (self) Make(ledger, "madeUnderMaker", self.Get());
    };
    host.Step();

    ASSERT_TRUE(SceneManager::LoadScene("TeardownNext"));  // between frames: the old scene goes at once
    host.Step(2);                                           // the old scene's record is released here
    // Does not say which of the new objects must survive, just that those still listed belong to a
    // valid scene and are not half destroyed.
    for (GameObject* o : host.GetRuntime().AllGameObjects()) {
      SCOPED_TRACE(o->Name());
      EXPECT_TRUE(SceneManager::IsValid(o->GetScene()));
      EXPECT_FALSE(o->IsBeingDestroyed());
    }

    Hooked* late = Make(ledger, "lateMaker");
    // Makes an object during the shutdown itself, so the runtime has to clear away something that
    // did not exist when the shutdown began.
    late->onDestroy = [&ledger] { Make(ledger, "madeAtShutdown"); };
    host.GetRuntime().Shutdown();
    EXPECT_EQ(host.GetRuntime().GameObjectCount(), 0u) << "what the shutdown's callbacks make goes too";
  }
  // A count of 0 would mean that the child was not made, or that it was made and its OnDestroy did
  // not run; 2 would mean it was torn down twice.
  EXPECT_EQ(ledger["madeUnderMaker"].destroy, 1) << "what is made in a dying tree goes with it";
  EXPECT_EQ(ledger["madeAtShutdown"].destroy, 1);
  EXPECT_EQ(ledger["maker"].destroy, 1);
}

}  // namespace
}  // namespace Engine
