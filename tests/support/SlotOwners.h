#pragma once
// A check shared by the tests of the managers that answer the central
// state's slots: a live manager fills its slots, and a destroyed one leaves
// them empty, so the state skips its step. Each case makes the manager's
// object and names the slots it fills.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace Quenthal::Testing {

struct SlotOwnerCase {
  const char* name;
  std::function<::Engine::GameObject*()> make;
  std::vector<std::function<bool()>> filled;
};

inline void ExpectSlotsFollowTheirOwners(const std::vector<SlotOwnerCase>& cases, ::Engine::TestHost& host) {
  for (const SlotOwnerCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& filled : c.filled) EXPECT_FALSE(filled()) << "filled before the manager exists";
    ::Engine::GameObject* object = c.make();
    for (const auto& filled : c.filled) EXPECT_TRUE(filled());
    ::Engine::Object::Destroy(object);
    host.Step();
    for (const auto& filled : c.filled) EXPECT_FALSE(filled()) << "still filled by a destroyed manager";
  }
}

}  // namespace Quenthal::Testing
