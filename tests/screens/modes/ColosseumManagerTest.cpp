#include "screens/modes/ColosseumManager.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "tests/support/CloudSaveFake.h"

namespace Quenthal {
namespace {

class Colosseum : public Testing::CloudSaveFixture {};

// A free entry goes first, then a paid one; with none left nothing changes.
TEST_F(Colosseum, ARunSpendsAFreeEntryThenAPaidOneThenNothing) {
  StartCore();
  auto* colosseum = ::Engine::GameObject::Create("ColosseumManager")->AddComponent<ColosseumManager>();
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  save.SetIntFromCore("freeEntriesLeft", 1);
  save.SetIntFromCore("payEntriesLeft", 1);
  const std::pair<int32_t, int32_t> expected[] = {{0, 1}, {0, 0}, {0, 0}};
  for (const auto& [freeLeft, paidLeft] : expected) {
    colosseum->ReduceEntries();
    EXPECT_EQ(colosseum->freeEntriesLeft(), freeLeft);
    EXPECT_EQ(colosseum->payEntriesLeft(), paidLeft);
  }
}

}  // namespace
}  // namespace Quenthal
