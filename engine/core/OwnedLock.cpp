/*
 * Keeps the held levels as a list of ids and holders in a state that the ledger owns and tokens
 * reference weakly. A token counts as held only while its id is in that list, so removing the
 * entry is what ends it. The callback runs after the removal and is told whether the list is now
 * empty.
 */
#include "engine/core/OwnedLock.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace detail {

struct LockLedgerState {
  struct Entry {
    uint64_t id;
    std::string holder;
  };
  LockLedger::GiveBack giveBack;
  std::vector<Entry> held;
  uint64_t nextId = 0;
};

}  // namespace detail

// ---- LockToken ----------------------------------------------------------------------------

LockToken::LockToken(LockToken&& other) noexcept
    : ledger_(std::move(other.ledger_)), id_(std::exchange(other.id_, 0)) {
  other.ledger_.reset();
}

LockToken& LockToken::operator=(LockToken&& other) noexcept {
  if (this == &other) return *this;
  Release();
  ledger_ = std::move(other.ledger_);
  other.ledger_.reset();
  id_ = std::exchange(other.id_, 0);
  return *this;
}

bool LockToken::IsHeld() const {
  if (id_ == 0) return false;
  const auto state = ledger_.lock();
  return state && std::any_of(state->held.begin(), state->held.end(),
                              [this](const detail::LockLedgerState::Entry& e) { return e.id == id_; });
}

void LockToken::Release() {
  // Cleared before the callback runs, so a nested Release of this same token finds id 0 and
  // returns.
  const uint64_t id = std::exchange(id_, 0);
  const auto state = ledger_.lock();
  ledger_.reset();
  if (id == 0 || !state) return;
  const auto it = std::find_if(state->held.begin(), state->held.end(),
                               [id](const detail::LockLedgerState::Entry& e) { return e.id == id; });
  if (it == state->held.end()) return;  // voided by a reset
  state->held.erase(it);
  // A copy: giving back may release further tokens of this ledger.
  const LockLedger::GiveBack giveBack = state->giveBack;
  if (giveBack) giveBack(state->held.empty());
}

// ---- LockLedger ---------------------------------------------------------------------------

LockLedger::LockLedger(GiveBack giveBack) : state_(std::make_shared<detail::LockLedgerState>()) {
  state_->giveBack = std::move(giveBack);
}

LockLedger::~LockLedger() = default;

LockToken LockLedger::Track(std::string holder) {
  // Ids start at 1, because 0 marks an empty token.
  const uint64_t id = ++state_->nextId;
  state_->held.push_back({id, std::move(holder)});
  return LockToken(state_, id);
}

// nextId is kept, so a token voided here cannot match a level tracked later.
void LockLedger::VoidAll() { state_->held.clear(); }

bool LockLedger::ReleaseNewest() {
  // Tokens are taken with rising ids and removed in place: the last is the newest.
  if (state_->held.empty()) return false;
  // Its token keeps the id but finds no entry, so its later Release skips the callback.
  state_->held.pop_back();
  const GiveBack giveBack = state_->giveBack;
  if (giveBack) giveBack(state_->held.empty());
  return true;
}

size_t LockLedger::HeldCount() const { return state_->held.size(); }

std::vector<std::string> LockLedger::Holders() const { return Holders(UINT64_MAX); }

// The id the next token will get: after ids 1 to 3 this is 4, and Holders(4) leaves out that next
// token.
uint64_t LockLedger::Mark() const { return state_->nextId + 1; }

std::vector<std::string> LockLedger::Holders(uint64_t takenBefore) const {
  std::vector<std::string> names;
  for (const auto& entry : state_->held)
    if (entry.id < takenBefore) names.push_back(entry.holder);
  return names;
}

}  // namespace Engine
