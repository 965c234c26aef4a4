#pragma once
// The one object above the rules that currently answers an interface the
// rules declare. Its owner sets itself when created and clears itself when
// destroyed; clearing leaves a newer one in place, so the source follows the
// owner's own Instance. Not owned. Main thread.

namespace Quenthal {

template <class Interface>
class CurrentSource {
 public:
  static void Set(const Interface& source) { current_ = &source; }
  static void Clear(const Interface& source) {
    if (current_ == &source) current_ = nullptr;
  }
  static const Interface* Get() { return current_; }

 private:
  static inline const Interface* current_ = nullptr;
};

}  // namespace Quenthal
