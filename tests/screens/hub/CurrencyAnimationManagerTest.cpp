// The currency fly-in: ten icons per start whatever the value, the label's
// text and ring of three, the timeline's sound, stagger and depths, the
// three-callback kinds' order, killed flights, the bursts' container, and
// that every start answers exactly once: with a dry pool, with overlapping
// starts of one kind, without a source or target.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/records/SoundEffects.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"
#include "game/content/CurrencyFlyInContent.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "tests/combat/skills/SkillSounds.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;
using Kind = CurrencyAnimationManager::Kind;
using Engine::Vector3;

constexpr float kFrame = 0.01f;
const Vector3 kSource{-200, -100, 0};
const Vector3 kCoinCounter{300, 320, 0};

// A manager as the top bar holds it, with its counters and a chest the gains
// come from; draws come from a seeded stream.
class CurrencyFlyIn : public ::testing::Test {
 protected:
  CurrencyFlyIn() : random(std::make_shared<Engine::ScriptedRandom>(7)), scoped(random, Engine::RandomStreamKind::Presentation) {
    host.SetFrameTime(kFrame);
    // The templates are registered before the manager is built and unregistered in the destructor
    // only after the HUD has been destroyed.
    RegisterCurrencyFlyInTemplates();
    hud = Engine::GameObject::Create("TopHUD");
    manager = BuildCurrencyAnimationManager(*hud->GetTransform());
    manager->transformCoinTo = Counter("Gold", kCoinCounter);
    manager->transformDiamondTo = Counter("Diamonds", {100, 320, 0});
    manager->transformRubyTo = Counter("Rubies", {-100, 320, 0});
    manager->transformSkipTokensTo = Counter("SkipTokens", {500, 320, 20});
    to = Counter("ProgressBar", {0, 200, 30});
    from = Counter("Chest", kSource);
  }
  ~CurrencyFlyIn() override {
    Engine::Object::Destroy(hud);
    UnregisterCurrencyFlyInTemplates();
  }

  Engine::Transform* Counter(const char* name, Vector3 at) {
    Engine::Transform* t = Engine::GameObject::Create(name, hud->GetTransform())->GetTransform();
    t->SetPosition(at);
    return t;
  }

  // Steps frames until the predicate holds; false after `seconds`.
  bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // One frame, noting every icon that appears since the last one.
  void Step() {
    // Tests should step through here and not through the host directly, or icons that appear go
    // unrecorded. It reads the manager's pools, so it must not run once the manager is destroyed.
    host.Step();
    ++frames;
    for (int k = 0; k < CurrencyAnimationManager::KindCount; ++k)
      for (const auto& icon : manager->State(static_cast<Kind>(k)).objects) {
        const bool active = icon->ActiveSelf();
        // An icon is recorded when it goes from hidden to shown, with its position after that
        // frame's movement. Hiding erases it from wasActive, so a pooled icon flown again by a
        // later batch is counted again.
        if (active && !wasActive.contains(icon.Get())) appeared.push_back({static_cast<Kind>(k), icon.Get(), icon->GetTransform()->Position(), frames});
        if (active)
          wasActive.insert(icon.Get());
        else
          wasActive.erase(icon.Get());
      }
  }
  void StepSeconds(double seconds) {
    // Rounded rather than truncated, so a quotient that falls a hair short of a whole number does
    // not lose a frame.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) Step();
  }
  int Appeared(Kind kind) const {
    return static_cast<int>(std::count_if(appeared.begin(), appeared.end(), [kind](const auto& a) { return a.kind == kind; }));
  }
  int ActiveIcons(Kind kind) const {
    const auto& pool = manager->State(kind).objects;
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const auto& icon) { return icon->ActiveSelf(); }));
  }
  std::string LabelText(int index) const {
    return manager->labelObjects[static_cast<size_t>(index)]->TextMesh()->Text();
  }
  bool LabelShown(int index) const {
    return manager->labelObjects[static_cast<size_t>(index)]->GetGameObject()->ActiveSelf();
  }
  // Starts any kind with callbacks that count into `calls`.
  struct Calls {
    // The counters tell how often each callback came, and order keeps the sequence across all
    // three. The callbacks hold a reference to this object, so it must outlive the flights it was
    // started with.
    int complete = 0, single = 0, first = 0;
    std::vector<std::string> order;
  };
  void StartCounted(Kind kind, Calls& calls, float delay = 0, int32_t value = 10) {
    // The target is passed for every kind, but not every kind uses it: a ruby start flies to the
    // manager's own transformRubyTo and fails without that one, even though a target is given
    // here.
    manager->Start(kind, from, to, value, delay,
                   {[&calls] {
                      ++calls.complete;
                      calls.order.push_back("complete");
                    },
                    [&calls] {
                      ++calls.single;
                      calls.order.push_back("single");
                    },
                    [&calls] {
                      ++calls.first;
                      calls.order.push_back("first");
                    }});
  }

  // Counts everything below the transform, not the transform itself, so an equal count before and
  // after a batch means that no piece was added to the manager.
  static int Descendants(const Engine::Transform* t) {
    int count = t->ChildCount();
    for (int i = 0; i < t->ChildCount(); ++i) count += Descendants(t->GetChild(i));
    return count;
  }

  struct Appearance {
    Kind kind;
    Engine::GameObject* icon;
    Vector3 at;
    int frame;
  };

  Engine::TestHost host;
  std::shared_ptr<Engine::ScriptedRandom> random;
  // Declared after random because members are initialized in this order and the scope is built
  // from that pointer. In reverse, the scope ends before the fixture lets go of the stream.
  Engine::ScopedRandomSource scoped;
  Engine::GameObject* hud = nullptr;
  CurrencyAnimationManager* manager = nullptr;
  Engine::Transform* to = nullptr;
  Engine::Transform* from = nullptr;
  int frames = 0;
  std::vector<Appearance> appeared;
  std::set<Engine::GameObject*> wasActive;
};

TEST_F(CurrencyFlyIn, MakesEveryPieceOnceAsItsChildrenAndABatchMakesNone) {
  for (int k = 0; k < CurrencyAnimationManager::KindCount; ++k) {
    const auto kind = static_cast<Kind>(k);
    const auto& state = manager->State(kind);
    // Thirty icons are three batches of ten in the air at once. The ten sparks checked below are
    // one burst per icon of a single batch.
    ASSERT_EQ(state.objects.size(), 30u);
    for (const auto& icon : state.objects) {
      EXPECT_FALSE(icon->ActiveSelf());
      EXPECT_EQ(icon->GetTransform()->Parent(), manager->GetTransform());
      ASSERT_EQ(icon->GetTransform()->ChildCount(), 1) << "each icon carries its spark";
      EXPECT_EQ(icon->GetTransform()->GetChild(0)->LocalPosition(), Vector3(0, 0, -10));
    }
    ASSERT_TRUE(state.containerParticles);
    EXPECT_EQ(state.containerParticles->Name(), CurrencyAnimationManager::ContainerName(kind));
    EXPECT_FALSE(state.containerParticles->ActiveSelf());
    EXPECT_EQ(state.sparksTopHUDParticles.size(), 10u);
  }
  EXPECT_EQ(manager->State(Kind::Coin).containerParticles->Name(), "Container - Particles - TopHUD - Coins");
  EXPECT_EQ(manager->State(Kind::SpinTokensRed).containerParticles->Name(), "Container - Particles - TopHUD - Spin Tokens Red");
  ASSERT_EQ(manager->labelObjects.size(), 3u);
  EXPECT_FALSE(LabelShown(0));

  // (What earlier tests of the program left may still be going away.)
  const size_t objects = host.GetRuntime().GameObjectCount();
  const int pieces = Descendants(manager->GetTransform());
  Calls calls;
  StartCounted(Kind::Coin, calls);
  StartCounted(Kind::VipPoints, calls);
  // Both kinds count into the same object, so 2 means that each of them has landed.
  ASSERT_TRUE(StepUntil([&] { return calls.complete == 2; }));
  EXPECT_EQ(Descendants(manager->GetTransform()), pieces);
  // At most, not equal: leftovers of earlier tests may vanish during the run and lower the count,
  // whereas the manager's own pieces above must match exactly.
  EXPECT_LE(host.GetRuntime().GameObjectCount(), objects);
}

TEST_F(CurrencyFlyIn, AnyValueFliesTenIconsIntoTheCounterUnderItsLabel) {
  struct Case {
    int32_t value;
    const char* label;
  };
  for (const Case c : {Case{0, "+0"}, Case{25000, "+25k"}, Case{7, "+7"}}) {
    SCOPED_TRACE(c.value);
    appeared.clear();
    int completions = 0;
    // Read before the start, because labelId names the label that the next start will take and
    // moves on with it.
    const int label = manager->labelId;
    manager->StartCoinAnimation(from, c.value, 0.3f, [&] { ++completions; });
    // 25 frames reach 0.25 s, short of the 0.3 s delay. The ten frames further down reach 0.35 s,
    // just past it.
    StepSeconds(0.25);
    EXPECT_FALSE(LabelShown(label)) << "nothing shows before the delay";
    EXPECT_EQ(Appeared(Kind::Coin), 0);
    StepSeconds(0.1);
    EXPECT_TRUE(LabelShown(label));
    EXPECT_EQ(LabelText(label), c.label);
    ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
    // Runs on after the answer so that a second completion would be caught, and so that the label
    // has time to hide.
    StepSeconds(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Appeared(Kind::Coin), 10);
    EXPECT_EQ(ActiveIcons(Kind::Coin), 0) << "every icon hides as it lands";
    EXPECT_FALSE(LabelShown(label));
    // They burst out around the source (a frame into their first move)...
    for (const Appearance& a : appeared) EXPECT_LE(std::hypot(a.at.x - kSource.x, a.at.y - kSource.y), 50.01f);
    // They land on the counter (its point plus at most 10 of scatter).
    const Vector3 landed = manager->State(Kind::Coin).posParticleTopHUD;
    EXPECT_LE(std::hypot(landed.x - kCoinCounter.x, landed.y - kCoinCounter.y), 10.01f);
  }
}

TEST_F(CurrencyFlyIn, AnIngotBeyondThirtyTwoBitsShowsItsLowBitsAndFliesToGoldWithoutATarget) {
  int completions = 0;
  // The label shows only the low 32 bits: 2^32 + 25000 leaves 25000, hence "+25k". With no target
  // given, the ingots land on the coin counter.
  manager->StartIngotAnimation(from, nullptr, (int64_t{1} << 32) + 25000, 0, [&] { ++completions; });
  Step();
  EXPECT_EQ(LabelText(0), "+25k");
  ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
  const Vector3 landed = manager->State(Kind::Ingot).posParticleTopHUD;
  EXPECT_LE(std::hypot(landed.x - kCoinCounter.x, landed.y - kCoinCounter.y), 10.01f);

  completions = 0;
  manager->StartIngotAnimation(from, to, 5'000'000'000, 0, [&] { ++completions; });
  Step();
  // This start takes label 1, the next in the ring. 5,000,000,000 less 4,294,967,296 is
  // 705,032,704.
  EXPECT_EQ(LabelText(1), "+705M") << "5,000,000,000 keeps 705,032,704 in 32 bits";
  ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
  const Vector3 target = to->Position();
  EXPECT_LE(std::hypot(manager->State(Kind::Ingot).posParticleTopHUD.x - target.x, manager->State(Kind::Ingot).posParticleTopHUD.y - target.y),
            10.01f);
}

TEST_F(CurrencyFlyIn, TheSoundPlaysAsTheLastIconDepartsAboutASecondBeforeItLands) {
  Testing::SkillSounds sounds(host, {SoundEffects::Counter_Gold, SoundEffects::Counter_Diamonds});
  struct Case {
    Kind kind;
    const char* sound;
  };
  for (const Case c : {Case{Kind::Coin, SoundEffects::Counter_Gold}, Case{Kind::Ruby, SoundEffects::Counter_Diamonds},
                       Case{Kind::SkipTokens, SoundEffects::Counter_Diamonds}}) {
    Calls calls;
    appeared.clear();
    // Rubies and skip tokens share one sound, so its count carries over from one case to the next
    // and each case must measure from its own starting point.
    const int before = sounds.Played(c.sound);
    StartCounted(c.kind, calls);
    ASSERT_TRUE(StepUntil([&] { return sounds.Played(c.sound) > before; }));
    const int soundAt = frames;
    EXPECT_EQ(Appeared(c.kind), 10) << "the last icon has been built";
    EXPECT_EQ(calls.complete, 0);
    ASSERT_TRUE(StepUntil([&] { return calls.complete > 0; }));
    // D is the stagger and cancels out: 1.5 less 0.3 leaves 1.2 s between the sound and the
    // landing.
    EXPECT_NEAR((frames - soundAt) * kFrame, 1.2f, 2.5f * kFrame) << "departure at D + 0.3, landing at D + 1.5";
    StepSeconds(0.5);
    EXPECT_EQ(sounds.Played(c.sound), before + 1);
  }
}

TEST_F(CurrencyFlyIn, LaterIconsStaggerAndSitFartherBackAndTheNextBatchStartsWithTheStaggerLeft) {
  // The stagger of a fresh manager. A batch leaves its last icon's stagger behind, nine steps of
  // 0.04 or 0.36, and the following batch's first icon starts from that.
  EXPECT_FLOAT_EQ(manager->State(Kind::Coin).animNextDelay, 0.04f);
  // The time from a batch's first icon appearing until it grows past 0.75
  // on its way in, which it begins D + 0.65 after appearing; its sizes are
  // fixed so that only D differs.
  auto firstHover = [&] {
    appeared.clear();
    // Pushed again for each batch, so both measurements run on the same sizes and the thresholds
    // below mean the same in each.
    random->PushValues({0.5f, 0.5f});
    int completions = 0;
    manager->StartCoinAnimation(from, 5, 0, [&] { ++completions; });
    EXPECT_TRUE(StepUntil([&] { return !appeared.empty(); }));
    // A copy, because Step goes on appending to the vector while this icon is being watched, and
    // growth would leave a reference dangling.
    const Appearance firstIcon = appeared.front();
    // (The pool's icons start at their template's size the first time.)
    EXPECT_TRUE(StepUntil([&] { return firstIcon.icon->GetTransform()->LocalScale().x < 0.7f; }));
    // Only meaningful after the wait for a size below 0.7. An icon still at its template's size
    // could pass 0.75 at once and give a hover of no length.
    EXPECT_TRUE(StepUntil([&] { return firstIcon.icon->GetTransform()->LocalScale().x > 0.75f; }));
    const float hover = (frames - firstIcon.frame) * kFrame;
    // The batch must land before the lambda returns: its callback refers to the local counter, and
    // the next measurement clears the list of appearances.
    EXPECT_TRUE(StepUntil([&] { return completions > 0; }));
    return hover;
  };
  const float first = firstHover();
  ASSERT_EQ(appeared.size(), 10u);
  EXPECT_FLOAT_EQ(appeared[0].at.z, 2);
  EXPECT_FLOAT_EQ(appeared[1].at.z, 2);
  // The first two icons share depth 2. The third sits at 2 + 2 × 0.04 = 2.08 and the tenth at 2 +
  // 9 × 0.04 = 2.36.
  EXPECT_NEAR(appeared[2].at.z, 2.08f, 1e-4f);
  EXPECT_NEAR(appeared[9].at.z, 2.36f, 1e-4f);
  EXPECT_NEAR(manager->State(Kind::Coin).animNextDelay, 0.36f, 1e-5f);

  const float second = firstHover();
  // The hover includes the stagger, which is 0.04 s for the first batch and 0.36 s for the second,
  // so the second is 0.32 s or 32 frames longer.
  EXPECT_NEAR(second - first, 0.36f - 0.04f, 2.5f * kFrame) << "the second batch's first icon hovers longer";
}

TEST_F(CurrencyFlyIn, ThreeCallbackKindsCallTheFirstPointThenCompleteBeforeTheLastPerIconCallback) {
  for (Kind kind : {Kind::VipPoints, Kind::ChestTokens, Kind::SpinTokensGreen}) {
    Calls calls;
    StartCounted(kind, calls);
    ASSERT_TRUE(StepUntil([&] { return calls.complete > 0; }));
    StepSeconds(0.5);
    // Twelve calls for ten icons: the first point once, one call per icon, and the completion
    // slipped in between the ninth and the tenth.
    std::vector<std::string> expected{"first"};
    expected.insert(expected.end(), 9, "single");
    expected.push_back("complete");
    expected.push_back("single");
    EXPECT_EQ(calls.order, expected);
  }
  // Their points sit one in front of the source and of the target.
  EXPECT_FLOAT_EQ(manager->State(Kind::VipPoints).positionRef.z, -1 + 0.36f);
  // The start stores its target in the manager: the fixture never sets this field, so the value
  // can only come from the call.
  EXPECT_EQ(manager->transformVipPointsTo.Get(), to);
}

TEST_F(CurrencyFlyIn, KillingChestTokenFlightsAnswersOnceAndHidesTheirIcons) {
  // Killed while the last icon is in the air, and while the chain still builds.
  for (int framesBeforeKill : {60, 3}) {
    SCOPED_TRACE(framesBeforeKill);
    Calls calls;
    StartCounted(Kind::ChestTokens, calls);
    for (int i = 0; i < framesBeforeKill; ++i) Step();
    EXPECT_EQ(calls.complete, 0);
    // The kill answers on the spot, since no frame runs before the checks. After 60 frames the
    // icons are in the air, after 3 the chain is still being built, and either way the caller gets
    // one first and one complete.
    Engine::Tweens::Kill(CurrencyAnimationManager::ChestTokenAnimationId);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.first, 1);
    EXPECT_EQ(ActiveIcons(Kind::ChestTokens), 0);
    // Long enough for anything left of the chain to act. The counts must stay at one and the queue
    // must be empty, or a killed start would answer twice or keep hold of its icons.
    StepSeconds(2);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.first, 1);
    EXPECT_TRUE(manager->State(Kind::ChestTokens).objectsQueue.empty());
  }
}

TEST_F(CurrencyFlyIn, AFourthLabelWithinItsTimeReusesTheFirstWhichItsFirstSequenceHides) {
  int completions = 0;
  const Kind kinds[] = {Kind::Coin, Kind::Diamond, Kind::Ruby, Kind::MissionPoints};
  // Starts at 0, 0.2, 0.4 and 0.6 s share three labels, so the fourth writes "+4" over the first
  // label while that one is still showing. The ring's index then stands at 1.
  for (int i = 0; i < 4; ++i) {
    manager->Start(kinds[i], from, to, i + 1, 0, {[&] { ++completions; }, {}, {}});
    StepSeconds(0.2);
  }
  EXPECT_EQ(LabelText(0), "+4");
  EXPECT_TRUE(LabelShown(0));
  EXPECT_EQ(manager->labelId, 1);
  StepSeconds(0.45);  // 1.25 s after the first label
  EXPECT_FALSE(LabelShown(0)) << "the first label's sequence hides it";
  // The second label started at 0.2 s and is only 1.05 s old here. The first is hidden by the
  // sequence begun at 0 s, although its newer text has been up for just 0.65 s.
  EXPECT_TRUE(LabelShown(1));
  ASSERT_TRUE(StepUntil([&] { return completions == 4; }));
}

TEST_F(CurrencyFlyIn, TheBurstsContainerGoesOffAfterTheLastBurstDespiteLaterBursts) {
  int first = 0, second = 0;
  manager->StartDiamondAnimation(from, 1, 0, [&] { ++first; });
  // The second batch starts 1 s after the first and therefore lands about 1 s after it, inside the
  // 1.2 s the container stays on. If later bursts restarted that timer, the container would go off
  // about a second later than is checked below.
  StepSeconds(1);
  manager->StartDiamondAnimation(from, 1, 0, [&] { ++second; });
  // The counter runs down from 9 to -1 as the bursts play, so falling below 9 means that instance
  // 9 has just been used, and -1 means that all ten have.
  ASSERT_TRUE(StepUntil([&] { return manager->State(Kind::Diamond).helperIterationCounter < 9; }));
  EXPECT_TRUE(manager->State(Kind::Diamond).containerParticles->ActiveSelf());
  EXPECT_TRUE(manager->State(Kind::Diamond).sparksTopHUDParticles[9]->IsPlaying());
  EXPECT_EQ(manager->State(Kind::Diamond).sparksTopHUDParticles[9]->GetTransform()->LocalPosition().z, -74);
  ASSERT_TRUE(StepUntil([&] { return first > 0; }));
  const int lastBurst = frames;
  EXPECT_EQ(manager->State(Kind::Diamond).helperIterationCounter, -1) << "instance 0 played last";
  // The second batch lands within the 1.2 s: the timer still runs out.
  ASSERT_TRUE(StepUntil([&] { return !manager->State(Kind::Diamond).containerParticles->ActiveSelf(); }));
  EXPECT_NEAR((frames - lastBurst) * kFrame, 1.2f, 2.5f * kFrame);
  EXPECT_EQ(second, 1) << "the second batch's bursts all played meanwhile";
}

// Thirty icons of a kind already in the air: the pool is dry.
TEST_F(CurrencyFlyIn, AStartThatFindsNoFreeIconStillAnswersOnce) {
  for (Kind kind : {Kind::Coin, Kind::ChestTokens}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // Sized up front, because the callbacks keep references to the elements and a vector that grew
    // would move them.
    std::vector<Calls> calls(4);
    for (int i = 0; i < 3; ++i) {
      StartCounted(kind, calls[static_cast<size_t>(i)]);
      StepSeconds(0.2);
    }
    // Three batches started 0.2 s apart are all still flying at 0.6 s, which takes the whole pool
    // of thirty.
    ASSERT_EQ(ActiveIcons(kind), 30);
    StartCounted(kind, calls[3], 0.1f);
    StepSeconds(0.15);
    EXPECT_EQ(calls[3].complete, 1) << "nothing to fly: it answers when its wait ends";
    EXPECT_EQ(calls[3].first, kind == Kind::ChestTokens ? 1 : 0);
    // The fourth start is answered while the first is still in the air, so a dry pool makes no
    // caller wait for icons to come back.
    EXPECT_EQ(calls[0].complete, 0);
    ASSERT_TRUE(StepUntil([&] { return calls[2].complete > 0; }));
    StepSeconds(0.5);
    for (const Calls& c : calls) {
      EXPECT_EQ(c.complete, 1);
      EXPECT_EQ(c.first, kind == Kind::ChestTokens ? 1 : 0);
    }
    EXPECT_EQ(ActiveIcons(kind), 0);
  }
}

// A start of a kind while the kind's previous chain still builds.
TEST_F(CurrencyFlyIn, OverlappingStartsOfOneKindEachAnswerOnceAndShareNoIcon) {
  struct Case {
    Kind kind;
    int framesApart;
    float secondDelay;
  };
  // The second start comes while the first is still handing out icons, then also with a delay of
  // its own that ends after the first chain is built, and for skip tokens in the very same frame.
  for (const Case c : {Case{Kind::Coin, 3, 0}, Case{Kind::Coin, 3, 0.5f}, Case{Kind::VipPoints, 4, 0},
                       Case{Kind::SkipTokens, 0, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Calls a, b;
    StartCounted(c.kind, a);
    for (int i = 0; i < c.framesApart; ++i) Step();
    StartCounted(c.kind, b, c.secondDelay);
    bool unique = true;
    ASSERT_TRUE(StepUntil([&] {
      const auto& queue = manager->State(c.kind).objectsQueue;
      std::set<Engine::GameObject*> seen;
      // The insert comes first in the condition so that it runs for each icon. Once a duplicate is
      // seen, unique stays false through the later frames.
      for (const auto& icon : queue) unique = seen.insert(icon.Get()).second && unique;
      return a.complete > 0 && b.complete > 0;
    }));
    StepSeconds(2);
    EXPECT_TRUE(unique) << "two flights moved one icon";
    const int firsts = c.kind == Kind::Coin ? 0 : 1;
    EXPECT_EQ(a.complete, 1);
    EXPECT_EQ(b.complete, 1);
    EXPECT_EQ(a.first, firsts);
    EXPECT_EQ(b.first, firsts);
    EXPECT_EQ(ActiveIcons(c.kind), 0);
  }
}

// Switched off, the manager's waits stop and its flights would never land:
// each start it owes is answered there and then, and never again.
TEST_F(CurrencyFlyIn, ASwitchedOffManagerAnswersEveryStartItOwesOnce) {
  struct Case {
    const char* when;
    Kind kind;
    float delay;
    int framesBefore;
    bool wholeObject;  // else only the component
    // What the caller must have heard by the moment of switching off. Coins have no first
    // callback, so only the completion is expected of them. No per-icon call appears in any case,
    // because no icon has arrived.
    std::vector<std::string> order;
  };
  const std::vector<Case> cases{
      {"waiting, object off", Kind::Coin, 0.5f, 3, true, {"complete"}},
      {"waiting, component off", Kind::ChestTokens, 0.5f, 3, false, {"first", "complete"}},
      // The chain is built; no icon has set off towards the target yet.
      {"in the air, object off", Kind::VipPoints, 0, 20, true, {"first", "complete"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    auto switchOn = [&](bool on) {
      if (c.wholeObject)
        manager->GetGameObject()->SetActive(on);
      else
        manager->SetEnabled(on);
    };
    appeared.clear();
    Calls calls;
    StartCounted(c.kind, calls, c.delay);
    for (int i = 0; i < c.framesBefore; ++i) Step();
    // Guards the case itself: if the start had already been answered, switching off would owe
    // nothing and the checks below would prove nothing.
    ASSERT_EQ(calls.complete, 0);
    switchOn(false);
    // Checked without stepping a frame, so the answer has to come from the switching off itself
    // and not from a later update.
    EXPECT_EQ(calls.order, c.order);
    EXPECT_EQ(ActiveIcons(c.kind), 0);
    EXPECT_TRUE(manager->State(c.kind).objectsQueue.empty());
    Calls whileOff;
    StartCounted(c.kind, whileOff);
    EXPECT_EQ(whileOff.complete, 1) << "nothing to wait on: answered at once";

    switchOn(true);
    // Taken after switching on again. The 2.5 s that follow outlast the 0.5 s delay, so a wait
    // that had survived would add appearances to this number.
    const int flown = Appeared(c.kind);
    StepSeconds(2.5);
    EXPECT_EQ(calls.order, c.order) << "switched on again, nothing is answered twice";
    EXPECT_EQ(whileOff.complete, 1);
    EXPECT_EQ(Appeared(c.kind), flown) << "nor does anything fly";
  }
}

TEST_F(CurrencyFlyIn, ADestroyedManagerAnswersEveryStartItOwesOnce) {
  Calls flying, waiting;
  StartCounted(Kind::Diamond, flying);
  StepSeconds(0.2);
  // A delay of 1 s keeps this start waiting when the manager goes, while the diamonds are already
  // flying, so both states are covered by one destruction.
  StartCounted(Kind::SkipTokens, waiting, 1);
  Step();
  ASSERT_GT(ActiveIcons(Kind::Diamond), 0);
  Engine::Object::Destroy(manager->GetGameObject());
  manager = nullptr;  // the fixture's steps look at its icons
  // The host is stepped directly because the fixture's Step would read the pools of the destroyed
  // manager.
  host.Step();
  EXPECT_EQ(flying.complete, 1);
  EXPECT_EQ(waiting.complete, 1);
  EXPECT_EQ(waiting.first, 1);
  // 200 frames are 2 s, past the end of the 1 s delay, so a wait left running would answer a
  // second time here.
  host.Step(200);
  EXPECT_EQ(flying.complete, 1);
  EXPECT_EQ(waiting.order, (std::vector<std::string>{"first", "complete"}));
}

TEST_F(CurrencyFlyIn, AStartWithoutSourceOrTargetAnswersAtOnceAndSaysWhy) {
  Testing::LogCapture log;
  manager->transformRubyTo = nullptr;
  Calls noTarget, noSource, noTo;
  StartCounted(Kind::Ruby, noTarget);
  manager->Start(Kind::Coin, nullptr, nullptr, 1, 0, {[&] { ++noSource.complete; }, {}, {}});
  // This call takes the first-point callback before the completion, whereas the braces passed to
  // Start hold completion, per-icon call and first point in that order. Swapping the two would
  // still compile.
  manager->StartVipPointsAnimation(from, nullptr, 1, 0, [&] { ++noTo.first; }, [&] { ++noTo.complete; }, {});
  // No frame has run since the starts, so each was answered inside its own call. A caller must
  // therefore be ready for its callback before the start returns.
  EXPECT_EQ(noTarget.complete, 1);
  EXPECT_EQ(noSource.complete, 1);
  EXPECT_EQ(noTo.complete, 1);
  EXPECT_EQ(noTo.first, 1);
  EXPECT_TRUE(log.Contains("has no target"));
  EXPECT_TRUE(log.Contains("has no source"));
  StepSeconds(0.5);
  EXPECT_TRUE(appeared.empty());
}

}  // namespace
