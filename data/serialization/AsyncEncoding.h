#pragma once
// One binary encoding running on a worker thread. Its result reaches the
// callback on the main thread, once: by the dispatcher on a later frame, or
// earlier through Finish, which waits for the worker and delivers at once
// (a save that must land before the program stops or the core restarts).
// Whichever comes second does nothing.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace Orvandel::Serialization {

class AsyncEncoding {
 public:
  using Bytes = std::vector<uint8_t>;
  using Callback = ::Engine::Delegate<void(bool success, const Bytes& bytes, const std::string& error)>;

  explicit AsyncEncoding(Callback callback) : callback_(std::move(callback)) {}
  AsyncEncoding(const AsyncEncoding&) = delete;
  AsyncEncoding& operator=(const AsyncEncoding&) = delete;

  // Worker side: the result is ready.
  void Complete(bool success, Bytes bytes, std::string error);
  // Main thread: waits for the result, then delivers it unless already done.
  void Finish();
  // Main thread: delivers the completed result unless already done.
  void Deliver();
  // Main thread.
  bool IsDelivered() const { return delivered_; }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  bool isComplete_ = false;
  bool success_ = false;
  Bytes bytes_;
  std::string error_;
  bool delivered_ = false;
  Callback callback_;
};

}  // namespace Orvandel::Serialization
