#pragma once
// Runs a clean-up when the scope ends, however it ends: a flag raised for
// the length of a call is lowered again even when the call throws.

#include <utility>

namespace Engine {

template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F cleanup) : cleanup_(std::move(cleanup)) {}
  ~ScopeExit() { cleanup_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  F cleanup_;
};

}  // namespace Engine
