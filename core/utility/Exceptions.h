#pragma once
// The exception policy. Broken invariants and missing arguments are handed to
// Exceptions::Throw, which raises them to the caller when the "diagnostics"
// setting "throwExceptions" says "true" (any letter case) and otherwise only
// reports them (the WouldThrow event and an error line), letting the caller
// go on. Until Initialize runs, errors are only reported.
//
// When to use which:
//  - Exceptions::Throw: a caller's mistake that the framework can survive (a
//    missing argument, a call out of order, a value of the wrong kind): in a
//    diagnostic build it stops the developer, in a shipped one it is logged
//    and the call returns its failure value, so the code after it must
//    return sensibly.
//  - A plain throw: the error is the answer itself and the framework catches
//    it on the way out (a reader refusing damaged text, a step of a request
//    that its caller turns into a failed callback), or going on would leave
//    an object broken (a constructor without what it needs), or the calling
//    contract says the function throws (the assets service's lookups).
//  Either way no exception leaves a frame callback, a routine or a worker.

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Event.h"

namespace Orvandel {

template <class T>
class SmartProperty;

class Exceptions {
 public:
  static constexpr const char* throwExceptionsPropertyPath = "throwExceptions";

  // Without a diagnostics section: errors are raised (a fixed "true").
  static void Initialize();
  // With the diagnostics section's "throwExceptions" text property: follows
  // it and each later change of it. A null property counts as an absent
  // value, which means "do not raise".
  static void Initialize(std::shared_ptr<SmartProperty<std::string>> throwExceptionsProperty);
  // Stops following the property; the last applied value stays.
  static void Deinitialize();

  static bool ThrowsExceptions() { return throwExceptions_.load(std::memory_order_relaxed); }

  // Raises the error, or reports it, by the policy.
  template <class E>
  static void Throw(const E& error) {
    static_assert(std::is_base_of_v<std::exception, E>, "errors derive from std::exception");
    if (ThrowsExceptions() || raisingScopes_ > 0) throw error;
    Report(error);
  }

  // While one lives, errors on this thread are raised whatever the policy
  // says: for trial runs on copies, where the error is the answer sought and
  // not something to report.
  class RaisingScope {
   public:
    RaisingScope() { ++raisingScopes_; }
    ~RaisingScope() { --raisingScopes_; }
    RaisingScope(const RaisingScope&) = delete;
    RaisingScope& operator=(const RaisingScope&) = delete;
  };

  // Raised with every error that was reported instead of raised.
  static Engine::Event<const std::exception&>& WouldThrow();

 private:
  static void Report(const std::exception& error);
  static void Apply(const std::string& value);
  static void Observe(std::shared_ptr<SmartProperty<std::string>> property);

  static std::atomic<bool> throwExceptions_;
  static inline thread_local int raisingScopes_ = 0;
};

}  // namespace Orvandel
