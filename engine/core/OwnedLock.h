#pragma once
// Lock levels and switches with owners. A counter or switch that hands out
// owned levels keeps a LockLedger; each level taken through it comes as a
// move-only LockToken naming its holder, which gives the level back when it
// is released, replaced or destroyed with whatever holds it (a popup, a
// request, a routine's object).
//
// Rules it keeps:
//   - A token gives its level back at most once; an empty or moved-from
//     token gives nothing.
//   - VoidAll is for a wholesale reset of the counter (the back key's force
//     unlock): the tokens held until then give nothing back afterwards, so
//     a reset is never taken off a second time by its old holders.
//   - A token that outlives its ledger gives nothing back.
//   - Holders() names what is still held, for the leak checks at scene
//     changes and at exit.
// Main thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/StdFunction.h"

namespace Engine {

namespace detail {
struct LockLedgerState;
}

class LockToken {
 public:
  LockToken() = default;
  LockToken(LockToken&& other) noexcept;
  // Gives back what this token held before it takes the other's.
  LockToken& operator=(LockToken&& other) noexcept;
  LockToken(const LockToken&) = delete;
  LockToken& operator=(const LockToken&) = delete;
  ~LockToken() { Release(); }

  // Whether the level is still held: taken, not given back, not voided.
  bool IsHeld() const;
  void Release();

 private:
  friend class LockLedger;
  LockToken(std::weak_ptr<detail::LockLedgerState> ledger, uint64_t id) : ledger_(std::move(ledger)), id_(id) {}
  std::weak_ptr<detail::LockLedgerState> ledger_;
  uint64_t id_ = 0;
};

class LockLedger {
 public:
  // Runs for each level a token gives back; `lastHeld` is true when no
  // other token of this ledger holds one any more.
  using GiveBack = std::function<void(bool lastHeld)>;

  explicit LockLedger(GiveBack giveBack);
  ~LockLedger();
  LockLedger(const LockLedger&) = delete;
  LockLedger& operator=(const LockLedger&) = delete;

  // A token for the level the ledger's owner has just taken for `holder`.
  [[nodiscard]] LockToken Track(std::string holder);
  // The levels were reset wholesale: every token held gives nothing back.
  void VoidAll();
  // Gives back the newest level still held, as its token's release would;
  // that token then gives nothing. False when none is held.
  bool ReleaseNewest();
  size_t HeldCount() const;
  std::vector<std::string> Holders() const;
  // A point in the ledger's history: Holders(mark) names only the tokens
  // taken before it that are still held.
  uint64_t Mark() const;
  std::vector<std::string> Holders(uint64_t takenBefore) const;

 private:
  std::shared_ptr<detail::LockLedgerState> state_;
};

}  // namespace Engine
