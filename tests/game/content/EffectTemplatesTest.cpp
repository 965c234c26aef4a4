// The shipped effect templates: one per kind at its path, the kind's own
// component, and the time types and signs the fight's rules expect of them.

#include "game/content/EffectTemplates.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "combat/effects/EffectAura.h"
#include "combat/effects/EffectBleeding.h"
#include "combat/effects/EffectBoosts.h"
#include "combat/effects/EffectControl.h"
#include "combat/effects/EffectFireField.h"
#include "combat/effects/EffectIceBullet.h"
#include "combat/effects/EffectLightning.h"
#include "combat/effects/EffectMarkers.h"
#include "combat/effects/EffectPoisonBubbles.h"
#include "combat/effects/EffectRecovery.h"
#include "combat/effects/EffectsFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;
using T = EnumEffectTimeType;
using S = EnumEffectType;

// Compares a freshly made copy of each registered template with a table row for its kind. A row
// pairs the kind with a class check and the values its effect must carry, and a compile-time count
// ties the table's length to the enum. The test registers the templates, makes each copy from the
// path the effects factory gives for the kind, reads it through the base component and destroys it
// at the end of its turn. The fixture owns the host, and its destructor undoes the registration
// while that host still exists.
class EffectTemplatesTest : public ::testing::Test {
 protected:
  ~EffectTemplatesTest() override {
    UnregisterEffectTemplates();
    Engine::RunWideState::Reset();
  }

  Engine::TestHost host;
};

TEST_F(EffectTemplatesTest, EveryKindHasItsComponentAndTheValuesTheRulesExpect) {
  struct Case {
    EnumEffect kind;
    // A lambda without captures converts to this plain function pointer. Each one asks by
    // dynamic_cast, which a class derived from the wanted one passes too.
    bool (*isKind)(const EffectBase*);
    T timeType;
    S sign;
    bool infinite;
  };
  // Over time: what deals or heals in ticks. Negative: what cleansing and
  // death end. Infinite: what lasts the fight.
  const Case cases[] = {
      {EnumEffect::Bleeding, [](const EffectBase* e) { return dynamic_cast<const EffectBleeding*>(e) != nullptr; },
       T::OverTime, S::Negative, false},
      {EnumEffect::LethalPoison,
       [](const EffectBase* e) { return dynamic_cast<const EffectLethalPoison*>(e) != nullptr; }, T::OverTime,
       S::Negative, false},
      {EnumEffect::Cleanse, [](const EffectBase* e) { return dynamic_cast<const EffectCleanse*>(e) != nullptr; },
       T::Instant, S::Positive, false},
      {EnumEffect::HPRegen, [](const EffectBase* e) { return dynamic_cast<const EffectHPRegen*>(e) != nullptr; },
       T::OverTime, S::Positive, true},
      {EnumEffect::Heal, [](const EffectBase* e) { return dynamic_cast<const EffectHeal*>(e) != nullptr; },
       T::Instant, S::Positive, false},
      {EnumEffect::Slow, [](const EffectBase* e) { return dynamic_cast<const EffectSlow*>(e) != nullptr; },
       T::Duration, S::Negative, false},
      {EnumEffect::Stun, [](const EffectBase* e) { return dynamic_cast<const EffectStun*>(e) != nullptr; },
       T::Duration, S::Negative, false},
      {EnumEffect::Rage, [](const EffectBase* e) { return dynamic_cast<const EffectRage*>(e) != nullptr; },
       T::Duration, S::Positive, false},
      {EnumEffect::ElectricField,
       [](const EffectBase* e) { return dynamic_cast<const EffectElectricField*>(e) != nullptr; }, T::Duration,
       S::Positive, false},
      {EnumEffect::BleedingPreciseBlow,
       [](const EffectBase* e) { return dynamic_cast<const EffectBleedingPreciseBlow*>(e) != nullptr; },
       T::OverTime, S::Negative, false},
      {EnumEffect::Whirldwind,
       [](const EffectBase* e) { return dynamic_cast<const EffectWhirldwind*>(e) != nullptr; }, T::Duration,
       S::Positive, false},
      {EnumEffect::Freeze, [](const EffectBase* e) { return dynamic_cast<const EffectFreeze*>(e) != nullptr; },
       T::Duration, S::Negative, false},
      {EnumEffect::BoostedDamage,
       [](const EffectBase* e) {
         // Since a derived class passes the first cast, the second one rules out a template that
         // carries the HP boost under the damage kind.
         return dynamic_cast<const EffectBoostedDamage*>(e) != nullptr &&
                dynamic_cast<const EffectBoostedHP*>(e) == nullptr;
       },
       T::Instant, S::Positive, false},
      {EnumEffect::BoostedHP, [](const EffectBase* e) { return dynamic_cast<const EffectBoostedHP*>(e) != nullptr; },
       T::Instant, S::Positive, false},
      {EnumEffect::FireField,
       [](const EffectBase* e) { return dynamic_cast<const EffectFireField*>(e) != nullptr; }, T::Duration,
       S::None, true},
      {EnumEffect::Aura, [](const EffectBase* e) { return dynamic_cast<const EffectAura*>(e) != nullptr; }, T::None,
       S::None, true},
      {EnumEffect::PoisonBubbles,
       [](const EffectBase* e) { return dynamic_cast<const EffectPoisonBubbles*>(e) != nullptr; }, T::OverTime,
       S::None, true},
      {EnumEffect::Lightning,
       [](const EffectBase* e) { return dynamic_cast<const EffectLightning*>(e) != nullptr; }, T::Duration, S::None,
       false},
      {EnumEffect::IceBullet,
       [](const EffectBase* e) { return dynamic_cast<const EffectIceBullet*>(e) != nullptr; }, T::Duration,
       S::None, false},
  };
  // A kind added before Count without a row here stops the build. Rows may stand in any order, as
  // the loop finds the path by the kind's number and not by the row's.
  static_assert(std::size(cases) == static_cast<size_t>(EnumEffect::Count));

  const std::vector<std::string> paths = RegisterEffectTemplates();
  // Stops the test before the loop indexes the list: with as many paths as kinds, every kind's
  // number is a valid index.
  ASSERT_EQ(paths.size(), std::size(cases));
  for (const Case& c : cases) {
    const std::string path = EffectsFactory::TemplatePath(c.kind);
    SCOPED_TRACE(path);
    // The returned list must follow the enum's order, so the entry at a kind's number is that
    // kind's path.
    EXPECT_EQ(paths[static_cast<size_t>(c.kind)], path);
    Engine::GameObject* copy = Engine::Templates::Instantiate(path);
    ASSERT_NE(copy, nullptr);
    const auto* effect = copy->GetComponent<EffectBase>();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(c.isKind(effect));
    EXPECT_EQ(effect->Effect, c.kind);
    EXPECT_EQ(effect->EffectTimeType, c.timeType);
    EXPECT_EQ(effect->EffectType, c.sign);
    EXPECT_EQ(effect->IsInfinite, c.infinite);
    // Only a finite effect that lasts needs a positive time. Bleeding, over time and not infinite,
    // is checked; HPRegen is over time but infinite, and Heal is instant, so both skip it.
    if (!c.infinite && (c.timeType == T::Duration || c.timeType == T::OverTime)) {
      EXPECT_GT(effect->EffectTime, 0) << "a time to count down";
    }
    // Asked of every kind, instant and infinite ones included, so no template may leave the
    // interval at zero.
    EXPECT_GT(effect->EffectInterval, 0);
    Engine::Object::Destroy(copy);
  }
}

}  // namespace
