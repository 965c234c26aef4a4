// The mythic synergy widget as the screen's template builds it: which pips
// light and when each flashes in the loop, the shrink, spring back and turn
// of an active mythic skill with its electricity, the screen's order of the
// equipped slots, and a widget activated again for another item.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "game/content/ItemStatContent.h"
#include "game/content/UIAtlases.h"
#include "screens/inventory/UIMythicSynergyController.h"
#include "screens/inventory/UIMythicSynergyPip.h"

namespace Quenthal {
namespace {

using Color = Engine::Color;
using T = EnumItemType;
using Widget = UIMythicSynergyController;

// Flash times are read once a frame, so this is their resolution. The 0.015 s tolerance below
// allows one and a half frames.
constexpr float kFrame = 0.01f;

// Allows a small error on each channel, as tweened colours need not land on the exact value. Alpha
// is not compared.
bool SameColour(Color a, Color b) {
  return std::abs(a.r - b.r) < 2e-3f && std::abs(a.g - b.g) < 2e-3f && std::abs(a.b - b.b) < 2e-3f;
}

// What one pip did over one loop.
struct PipTrace {
  float flashAt = -1;  // first time its fill left the lit red; -1: never
  // Begins at the resting scale, so it stays exactly 1 for a pip that does not shrink.
  float smallest = 1;
  float lastScale = 1;
  float lastTurn = 0;
  bool lit = false;
};

// Runs the widget on a bare engine host without the game's core. A test passes the equipped slots
// straight to the widget and watches its pips frame by frame.
class MythicSynergy : public ::testing::Test {
 protected:
  void SetUp() override {
    host.SetFrameTime(kFrame);
    RegisterUIAtlases();
    parent = Engine::GameObject::Create("ItemDetails");
    widget = BuildMythicSynergyWidget(*parent, "MythicSynergyController", {0, -74, 0});
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->mythicSynergyPips.size(), 4u);
    host.Step();
  }
  void TearDown() override {
    Engine::Tweens::KillAll();
    Engine::RunWideState::Reset();
  }

  // Gives nullptr when no pip stands for the slot.
  UIMythicSynergyPip* Pip(T slot) const {
    for (const auto& pip : widget->mythicSynergyPips)
      if (pip->slotItemType == slot) return pip.Get();
    return nullptr;
  }
  // Both parts must be dark, because during a flash the fill leaves its lit colour while the frame
  // keeps its own.
  static bool Unlit(const UIMythicSynergyPip* pip) {
    return SameColour(pip->spriteFrame->GetColor(), Widget::colorFrameStandardInactive.ToColor()) &&
           SameColour(pip->spriteFill->GetColor(), Widget::colorFillStandardInactive.ToColor());
  }
  bool Electricity() const { return widget->psMythicElectricity->GetGameObject()->ActiveSelf(); }

  // Each pip over `seconds` from now, times from now.
  std::map<T, PipTrace> Trace(float seconds) {
    std::map<T, PipTrace> traces;
    const Color lit = Widget::colorFillStandardActive.ToColor();
    for (float t = 0; t < seconds; t += kFrame) {
      // Steps before reading, so the first reading belongs to one frame after the start. That is
      // why a flash is recorded at t + kFrame.
      host.Step();
      for (const auto& pip : widget->mythicSynergyPips) {
        PipTrace& trace = traces[pip->slotItemType];
        trace.lit = SameColour(pip->spriteFrame->GetColor(), Widget::colorFrameStandardActive.ToColor());
        // The frame has to be lit as well, since an unlit pip's fill also differs from the lit red
        // and would be taken for a flash.
        if (trace.flashAt < 0 && trace.lit && !SameColour(pip->spriteFill->GetColor(), lit)) trace.flashAt = t + kFrame;
        const Engine::Transform* tr = pip->GetTransform();
        trace.smallest = std::min(trace.smallest, tr->LocalScale().x);
        trace.lastScale = tr->LocalScale().x;
        trace.lastTurn = tr->LocalEulerZ();
      }
    }
    return traces;
  }

  Engine::TestHost host;
  Engine::GameObject* parent = nullptr;
  Widget* widget = nullptr;
};

// The first pip flashes 0.5 s into the loop, or 0.6 s with an active skill, and each following one
// 0.1 s later. With four active pips that gives 0.6, 0.7, 0.8 and 0.9.
TEST_F(MythicSynergy, LitPipsFlashInTurnAndAnActiveSkillAlsoTurnsThemWithElectricity) {
  const struct {
    const char* name;
    std::vector<T> items;
    bool active;
    std::map<T, float> flashes;  // slot -> start of its flash in the loop
  } cases[] = {
      {"helmet and weapon", {T::Helmet, T::Weapon}, false, {{T::Helmet, 0.5f}, {T::Weapon, 0.6f}}},
      {"all four",
       {T::Helmet, T::Armor, T::AdditionalGear, T::Weapon},
       true,
       {{T::Helmet, 0.6f}, {T::Armor, 0.7f}, {T::AdditionalGear, 0.8f}, {T::Weapon, 0.9f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    widget->ActivateSynergyPips(c.items, c.active);
    EXPECT_TRUE(widget->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Electricity(), c.active);
    // One loop lasts until the last pip's tweens end.
    float last = 0;
    for (const auto& [slot, at] : c.flashes) last = std::max(last, at);
    // For helmet and weapon the last flash starts at 0.6, so the loop takes 0.6 s plus the span of
    // one pip's tweens.
    const float loopLength = last + UIMythicSynergyPip::LoopSpan;
    // The second pass shows that the loop starts again with the same timing.
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass);
      // Read just before the loop restarts, when every pip has settled.
      const std::map<T, PipTrace> traces = Trace(loopLength - 2 * kFrame);
      // Runs the two frames left out of the trace, so the next pass begins at the start of a loop.
      host.StepSeconds(2 * kFrame);
      for (const auto& [slot, trace] : traces) {
        SCOPED_TRACE(static_cast<int>(slot));
        const auto expected = c.flashes.find(slot);
        // A pip missing from the table belongs to a slot that was not passed in: it must stay dark
        // and never flash.
        if (expected == c.flashes.end()) {
          EXPECT_FALSE(trace.lit);
          EXPECT_LT(trace.flashAt, 0);
          continue;
        }
        EXPECT_TRUE(trace.lit);
        EXPECT_NEAR(trace.flashAt, expected->second, 0.015f);
        if (c.active) {
          EXPECT_NEAR(trace.smallest, 0.9f, 0.01f);
          EXPECT_NEAR(trace.lastScale, 1.0f, 0.01f);
          EXPECT_NEAR(trace.lastTurn, -45.0f, 0.5f);
        } else {
          // Compared exactly, because without an active skill nothing may touch the scale or the
          // turn.
          EXPECT_EQ(trace.smallest, 1.0f);
          EXPECT_EQ(trace.lastTurn, 0.0f);
        }
      }
    }
    // The next case shows another item on the same widget.
  }
}

// The swap needs both helmet and gear, and it moves whatever stands in the last two places. Helmet
// and gear alone change places with each other, while armour and gear without a helmet stay as
// they are.
TEST_F(MythicSynergy, TheScreenSwapsTheLastTwoSlotsWhenHelmetAndGearAreBothWorn) {
  const struct {
    std::vector<T> worn, shown;
  } cases[] = {
      {{T::Helmet, T::Armor, T::AdditionalGear}, {T::Helmet, T::AdditionalGear, T::Armor}},
      {{T::Helmet, T::AdditionalGear}, {T::AdditionalGear, T::Helmet}},
      {{T::Helmet, T::Armor, T::Weapon, T::AdditionalGear}, {T::Helmet, T::Armor, T::AdditionalGear, T::Weapon}},
      {{T::Helmet, T::Weapon}, {T::Helmet, T::Weapon}},
      {{T::Armor, T::AdditionalGear}, {T::Armor, T::AdditionalGear}},
      {{T::AdditionalGear}, {T::AdditionalGear}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Widget::ScreenOrder(c.worn), c.shown);

  // So the armour pip flashes last.
  widget->ActivateSynergyPips(Widget::ScreenOrder({T::Helmet, T::Armor, T::AdditionalGear}), false);
  // The third pip starts at 0.5 + 2 * 0.1 = 0.7 s, so this covers one whole loop.
  const std::map<T, PipTrace> traces = Trace(0.7f + UIMythicSynergyPip::LoopSpan);
  EXPECT_NEAR(traces.at(T::Helmet).flashAt, 0.5f, 0.015f);
  EXPECT_NEAR(traces.at(T::AdditionalGear).flashAt, 0.6f, 0.015f);
  EXPECT_NEAR(traces.at(T::Armor).flashAt, 0.7f, 0.015f);
}

TEST_F(MythicSynergy, AnEmptyListShowsTheWidgetWithEveryPipUnlit) {
  // Hidden first, so that the activation has to show it.
  widget->GetGameObject()->SetActive(false);
  widget->ActivateSynergyPips({}, false);
  EXPECT_TRUE(widget->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Electricity());
  // Well past 0.5 s, when a first flash would have begun.
  host.StepSeconds(1.0);
  for (const auto& pip : widget->mythicSynergyPips) EXPECT_TRUE(Unlit(pip.Get()));
}

TEST_F(MythicSynergy, ASlotNoPipStandsForIsSkippedWithoutDelayingTheNext) {
  auto& pips = widget->mythicSynergyPips;
  // Takes the armour pip out of the widget's list, leaving an equipped slot with no pip to light.
  pips.erase(std::remove_if(pips.begin(), pips.end(), [](const auto& p) { return p->slotItemType == T::Armor; }),
             pips.end());
  widget->ActivateSynergyPips({T::Armor, T::Weapon}, false);
  const std::map<T, PipTrace> traces = Trace(0.5f + UIMythicSynergyPip::LoopSpan);
  // The weapon takes the first place at 0.5 s; had the skipped slot used up a turn, it would flash
  // at 0.6 s.
  EXPECT_NEAR(traces.at(T::Weapon).flashAt, 0.5f, 0.015f);
}

TEST_F(MythicSynergy, ActivatingAgainStopsTheEarlierLoopAndUnlightsItsPips) {
  widget->ActivateSynergyPips({T::Helmet, T::Armor, T::Weapon, T::AdditionalGear}, true);
  host.StepSeconds(1.05);  // mid-turn
  widget->ActivateSynergyPips({T::Weapon}, false);
  EXPECT_FALSE(Electricity());
  for (const T slot : {T::Helmet, T::Armor, T::AdditionalGear}) {
    SCOPED_TRACE(static_cast<int>(slot));
    const UIMythicSynergyPip* pip = Pip(slot);
    EXPECT_TRUE(Unlit(pip));
    // Read with no frame run since the second activation, so the reset of scale and turn has to
    // happen within that call.
    EXPECT_EQ(pip->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(pip->GetTransform()->LocalEulerZ(), 0.0f);
  }
  const std::map<T, PipTrace> traces = Trace(0.5f + UIMythicSynergyPip::LoopSpan);
  EXPECT_NEAR(traces.at(T::Weapon).flashAt, 0.5f, 0.015f);
  EXPECT_EQ(traces.at(T::Weapon).smallest, 1.0f) << "the earlier loop no longer moves the pips";
  EXPECT_FALSE(traces.at(T::Helmet).lit);
}

TEST_F(MythicSynergy, AWidgetDestroyedMidLoopEndsItsLoop) {
  widget->ActivateSynergyPips({T::Helmet, T::Armor, T::Weapon, T::AdditionalGear}, true);
  host.StepSeconds(0.8);
  // Copied beforehand, since the widget is destroyed together with its parent and can't be asked
  // for the id afterwards.
  const std::string loop = widget->LoopTweenId();
  Engine::GameObject::Destroy(parent);
  host.StepSeconds(1.0);
  EXPECT_FALSE(Engine::Tweens::IsTweening(loop));
}

}  // namespace
}  // namespace Quenthal
