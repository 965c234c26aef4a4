// Outlined labels as the game's label maker builds them: the copies spread
// by the builder's values, whether the label's object is built active (it
// wakes at once) or asleep (it wakes later).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextMesh.h"
#include "game/content/UIParts.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Orvandel::Localization::TextMeshOutline;

TEST(UILabel, CopiesSpreadByTheBuildersValuesWhetherBuiltActiveOrAsleep) {
  Quenthal::Testing::ShippedCoreHost core;
  struct Case {
    const char* name;
    bool active;
    bool configured;  // four copies at half a character, else the maker's eight at a fifth
  };
  for (const Case& c : {Case{"active", true, false}, Case{"asleep", false, false},
                        Case{"active, configured", true, true}, Case{"asleep, configured", false, true}}) {
    SCOPED_TRACE(c.name);
    Engine::GameObject* object = Engine::GameObject::Create("Label");
    object->SetActive(c.active);
    TextMeshOutline* label = c.configured ? Quenthal::AddUILabel(object, 32, 1000, 1000, false,
                                                                 [](TextMeshOutline& l) {
                                                                   l.outlinesCount = 4;
                                                                   l.baseShift = {0.5f, 0, 0};
                                                                 })
                                          : Quenthal::AddUILabel(object, 32, 1000, 1000);
    object->SetActive(true);
    label->SetTextDirectly("Go");
    // The maker's character size, 10, scales the spread in font units.
    const float spread = 10 * (c.configured ? 0.5f : 0.2f);
    const auto copies = label->Copies();
    ASSERT_EQ(copies.size(), c.configured ? 4u : 8u);
    for (const Engine::TextMesh* copy : copies) {
      const Engine::Vector3 at = copy->GetTransform()->LocalPosition();
      // On the square of half-side `spread` around the text.
      EXPECT_NEAR(std::max(std::abs(at.x), std::abs(at.y)), spread, 1e-4f) << at.x << ", " << at.y;
    }
    Engine::GameObject::Destroy(object);
    core.Host().Step();
  }
}

}  // namespace
