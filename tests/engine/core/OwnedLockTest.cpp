#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/OwnedLock.h"

namespace Engine {
namespace {

// A counter like the back key's: each owned level raises it, each give-back
// lowers it, never below 0; Reset is the force unlock.
struct Counter {
  int value = 0;
  std::vector<bool> lastFlags;
  LockLedger ledger{[this](bool last) {
    lastFlags.push_back(last);
    if (value > 0) --value;
  }};
  LockToken Take(std::string holder) {
    ++value;
    return ledger.Track(std::move(holder));
  }
  void Reset() {
    value = 0;
    ledger.VoidAll();
  }
};

TEST(OwnedLocks, EachTokenGivesItsLevelBackExactlyOnce) {
  Counter c;
  LockToken a = c.Take("a");
  LockToken b = c.Take("b");
  EXPECT_EQ(c.value, 2);
  EXPECT_TRUE(a.IsHeld());
  a.Release();
  a.Release();  // a second release gives nothing
  EXPECT_FALSE(a.IsHeld());
  EXPECT_EQ(c.value, 1);
  EXPECT_EQ(c.ledger.Holders(), std::vector<std::string>{"b"});
  {
    LockToken moved = std::move(b);
    EXPECT_FALSE(b.IsHeld());  // a moved-from token is empty
    b.Release();
    EXPECT_EQ(c.value, 1);
  }  // the holder goes, and the level with it
  EXPECT_EQ(c.value, 0);
  EXPECT_EQ(c.lastFlags, (std::vector<bool>{false, true}));
}

TEST(OwnedLocks, AssigningOverAHeldTokenGivesTheOldLevelBackFirst) {
  Counter c;
  LockToken slot = c.Take("first");
  slot = c.Take("second");
  EXPECT_EQ(c.value, 1);
  EXPECT_EQ(c.ledger.Holders(), std::vector<std::string>{"second"});
  slot = LockToken{};
  EXPECT_EQ(c.value, 0);
}

TEST(OwnedLocks, TokensHeldAcrossAResetGiveNothingBack) {
  // Without the voiding, the old holders would take off levels that holders
  // taken after the reset own.
  Counter c;
  LockToken before = c.Take("before");
  c.Reset();
  LockToken after = c.Take("after");
  EXPECT_FALSE(before.IsHeld());
  before.Release();
  EXPECT_EQ(c.value, 1);
  EXPECT_TRUE(after.IsHeld());
  after.Release();
  EXPECT_EQ(c.value, 0);
  EXPECT_EQ(c.ledger.HeldCount(), 0u);
}

TEST(OwnedLocks, ReleasingTheNewestGivesItsLevelBackInsteadOfItsToken) {
  Counter c;
  LockToken older = c.Take("older");
  LockToken newer = c.Take("newer");
  EXPECT_TRUE(c.ledger.ReleaseNewest());
  EXPECT_EQ(c.value, 1);
  EXPECT_FALSE(newer.IsHeld());
  newer.Release();  // already given back
  EXPECT_EQ(c.value, 1);
  EXPECT_TRUE(c.ledger.ReleaseNewest());
  EXPECT_FALSE(older.IsHeld());
  EXPECT_FALSE(c.ledger.ReleaseNewest()) << "none held";
  EXPECT_EQ(c.value, 0);
  EXPECT_EQ(c.lastFlags, (std::vector<bool>{false, true}));
}

TEST(OwnedLocks, ATokenThatOutlivesItsLedgerGivesNothing) {
  std::optional<LockToken> token;
  int giveBacks = 0;
  {
    LockLedger ledger([&giveBacks](bool) { ++giveBacks; });
    token = ledger.Track("outlives");
  }
  EXPECT_FALSE(token->IsHeld());
  token.reset();
  EXPECT_EQ(giveBacks, 0);
}

TEST(OwnedLocks, AnOwnerDestroyedWithItsTokensGivesEachBack) {
  struct Popup {
    std::vector<LockToken> held;
  };
  Counter c;
  auto popup = std::make_unique<Popup>();
  popup->held.push_back(c.Take("popup: entrance"));
  popup->held.push_back(c.Take("popup: exit"));
  LockToken other = c.Take("someone else");
  popup.reset();
  EXPECT_EQ(c.value, 1);
  EXPECT_EQ(c.ledger.Holders(), std::vector<std::string>{"someone else"});
}

}  // namespace
}  // namespace Engine
