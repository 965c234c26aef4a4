/*
 * Checks the helpers that sit on top of the engine: named proxy objects, pools of components and
 * of template copies, and waits for scene loading. Each test creates its own TestHost, builds
 * objects through the engine and advances frames by hand where an effect needs time, such as a
 * destruction or a load. Small behaviours defined here record what the helpers did to them. The
 * template test also switches the shared error policy between raising and reporting, and leaves it
 * on reporting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/NativeProxyUtility.h"
#include "core/pools/ComponentObjectPool.h"
#include "core/pools/TemplateObjectPool.h"
#include "core/threading/SceneWaits.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

namespace Orvandel {
namespace {

// Records how often it woke and whether the initializer had already run by then. The flag is
// copied inside Awake, because reading it afterwards could not tell which of the two came first.
struct Bridge : Engine::Behaviour {
  int awakes = 0;
  bool initializedBeforeAwake = false;
  bool initialized = false;
  void Awake() override {
    ++awakes;
    initializedBeforeAwake = initialized;
  }
};
// Has no behaviour of its own; it serves as a second component on the proxy and as the pooled type
// below.
struct Extra : Engine::Behaviour {};

TEST(NativeProxyUtilityTest, OneProxyPerNameUnderAPersistentParent) {
  Engine::TestHost host;
  int initializerCalls = 0;
  size_t componentsSeen = 0;
  // Receives the proxy as a base pointer, so the cast holds only while this callback is passed for
  // Bridge proxies, as in both calls below.
  auto init = [&](Engine::Component* proxy, const std::vector<Engine::Component*>& all) {
    ++initializerCalls;
    componentsSeen = all.size();
    static_cast<Bridge*>(proxy)->initialized = true;
  };
  // The first type is the one returned and looked up later; Extra is added to the same object.
  Bridge* bridge = Native::NativeProxyUtility::GetOrAddNativeProxy<Bridge, Extra>("AdsBridge", init);
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->awakes, 1);
  EXPECT_TRUE(bridge->initializedBeforeAwake) << "the initializer runs before the object is activated";
  EXPECT_NE(bridge->GetComponent<Extra>(), nullptr);
  // A lower bound, so further components on the object do not break the test.
  EXPECT_GE(componentsSeen, 2u);
  EXPECT_EQ(bridge->GetGameObject()->GetTransform()->Parent(), Native::NativeProxyUtility::NativeProxyParent()->GetTransform());
  EXPECT_EQ(Engine::GameObject::Find("NativeProxyParent"), Native::NativeProxyUtility::NativeProxyParent());

  // The second request finds the existing proxy and skips the initializer, so the count stays at
  // 1.
  EXPECT_EQ(Native::NativeProxyUtility::GetOrAddNativeProxy<Bridge>("AdsBridge", init), bridge);
  EXPECT_EQ(initializerCalls, 1);
  // Extra does sit on the object, yet the proxy was registered under Bridge, so a lookup by name
  // and Extra finds nothing.
  EXPECT_EQ(Native::NativeProxyUtility::GetNativeProxy<Extra>("AdsBridge"), nullptr) << "kept per type";

  // The entry goes at once: the second removal already fails, before a frame has passed.
  EXPECT_TRUE(Native::NativeProxyUtility::RemoveNativeProxy<Bridge>("AdsBridge"));
  EXPECT_FALSE(Native::NativeProxyUtility::RemoveNativeProxy<Bridge>("AdsBridge"));
  // Lets the frame finish the destruction before the object is searched by name.
  host.Step();
  EXPECT_EQ(Engine::GameObject::Find("AdsBridge"), nullptr);
  EXPECT_EQ(Native::NativeProxyUtility::GetNativeProxy<Bridge>("AdsBridge"), nullptr);
}

// The pool creates its two components on the owner in the constructor, before any Get. Clear acts
// on the returned elements, which is why the taken one is released first, and the step lets the
// destruction complete before counting.
TEST(ComponentObjectPoolTest, ComponentsOnTheOwner) {
  Engine::TestHost host;
  auto* owner = Engine::GameObject::Create("owner");
  ComponentObjectPool<Extra> pool(owner, {}, 2);
  EXPECT_EQ(owner->GetComponents<Extra>().size(), 2u);
  auto a = pool.Get();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->GetGameObject(), owner);
  pool.Release(a);
  pool.Clear();
  host.Step();
  EXPECT_TRUE(owner->GetComponents<Extra>().empty());
}

TEST(TemplateObjectPoolTest, CopiesOfATemplate) {
  Engine::TestHost host;
  // Scale and position both differ from the defaults, so the checks below can tell which of them a
  // pooled copy keeps.
  Engine::Templates::Register("Tests/PooledCoin", [] {
    auto* coin = Engine::GameObject::Create("Coin");
    coin->AddComponent<Extra>();
    coin->GetTransform()->SetLocalScale({2, 2, 2});
    coin->GetTransform()->SetLocalPosition({5, 5, 0});
    return coin;
  });
  auto* parent = Engine::GameObject::Create("parent");
  TemplateObjectPool pool("Tests/PooledCoin", parent->GetTransform(), true);
  std::vector<std::string> events;
  // The handlers are attached after construction, so the recorded "created" shows that the copy is
  // made by Get and not in advance.
  pool.objectCreated = [&](Engine::GameObject*) { events.push_back("created"); };
  pool.objectTaken = [&](Engine::GameObject*) { events.push_back("taken"); };
  pool.objectReturned = [&](Engine::GameObject*) { events.push_back("returned"); };
  pool.willDestroyObject = [&](Engine::GameObject*) { events.push_back("destroy"); };
  auto coin = pool.Get();
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->GetTransform()->Parent(), parent->GetTransform());
  // The template stood at x = 5: the position is reset under the parent, while the scale of 2
  // survives.
  EXPECT_EQ(coin->GetTransform()->LocalPosition().x, 0);
  EXPECT_EQ(coin->GetTransform()->LocalScale().x, 2);
  pool.Release(coin);
  pool.Clear();
  EXPECT_EQ(events, (std::vector<std::string>{"created", "taken", "returned", "destroy"}));

  TemplateObjectPoolOf<Extra> typed("Tests/PooledCoin");
  EXPECT_TRUE(typed.Get());
  // The template carries Extra but no Bridge. This pool is constructed before raising is switched
  // on, so the exception checked below is the one from Get.
  TemplateObjectPoolOf<Bridge> lacking("Tests/PooledCoin");
  Exceptions::Initialize();
  EXPECT_THROW(lacking.Get(), ArgumentException);
  // An unknown template path is already refused by the constructor.
  EXPECT_THROW(TemplateObjectPool("Tests/Nothing"), ArgumentException);
  // Back to report-only, so the same unknown path now yields a pool object that can be asked for
  // its validity.
  Exceptions::Deinitialize();
  Exceptions::Initialize(nullptr);
  TemplateObjectPool missing("Tests/Nothing");
  EXPECT_FALSE(missing.IsValid());
  EXPECT_FALSE(missing.Get()) << "an invalid pool makes nothing";
}

// Runs the load as a routine and keeps the wait and its results in members, where the test can
// read them between frames.
struct Waiter : Engine::Behaviour {
  std::vector<float> progress;
  bool done = false;
  std::shared_ptr<WaitForSceneLoad> wait;
  Engine::Routine Load() {
    wait = std::make_shared<WaitForSceneLoad>("Tests.Arena", Engine::LoadSceneMode::Additive);
    // Subscribed before the wait is awaited, so no step is missed. The handler captures this
    // component, which must therefore live as long as the wait can report.
    wait->ProgressChangedTo += [this](float p) { progress.push_back(p); };
    co_await wait;
    // Reached only once the routine has been resumed after the load.
    done = true;
  }
};

TEST(SceneWaitsTest, RoutineWaitsForTheLoadAndSeesProgress) {
  Engine::SceneRegistry::Register("Tests.Arena", [](Engine::Scene&) { Engine::GameObject::Create("arena"); }, 3);
  Engine::TestHost host;
  auto* waiter = Engine::GameObject::Create("waiter")->AddComponent<Waiter>();
  waiter->StartRoutine(waiter->Load());
  // True means that the condition was met, so a load that never finishes fails here.
  EXPECT_TRUE(host.RunUntil([&] { return waiter->done; }, 50));
  EXPECT_NE(Engine::GameObject::Find("arena"), nullptr);
  // Needed because the loop below passes without a check when there are fewer than two values.
  EXPECT_FALSE(waiter->progress.empty());
  // Strictly rising, so the same progress is not announced twice.
  for (size_t i = 1; i < waiter->progress.size(); ++i) EXPECT_GT(waiter->progress[i], waiter->progress[i - 1]);
}

TEST(SceneWaitsTest, AMissingOperationEndsTheWait) {
  Engine::TestHost host;
  // The cast gives the null pointer the type of a scene and so selects that constructor. The wait
  // must be done at once, with no frame run, or a routine awaiting it would hang.
  WaitForSceneUnload wait(static_cast<const Engine::Scene*>(nullptr));
  EXPECT_TRUE(wait.IsDone());
}

}  // namespace
}  // namespace Orvandel
