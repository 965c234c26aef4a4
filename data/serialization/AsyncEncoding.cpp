/*
 * Passes one result from worker to main thread: Complete stores it under the mutex and wakes
 * Finish, and Deliver hands it to the callback.
 */
#include "data/serialization/AsyncEncoding.h"

#include "core/logging/Log.h"

namespace Orvandel::Serialization {

void AsyncEncoding::Complete(bool success, Bytes bytes, std::string error) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    success_ = success;
    bytes_ = std::move(bytes);
    error_ = std::move(error);
    isComplete_ = true;
  }
  ready_.notify_all();
}

void AsyncEncoding::Finish() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    ready_.wait(lock, [this] { return isComplete_; });
  }
  Deliver();
}

void AsyncEncoding::Deliver() {
  if (delivered_) return;
  // Set before the callback runs, so a nested Deliver returns at once.
  delivered_ = true;
  Callback callback = std::move(callback_);
  callback_ = Callback();
  if (!success_) Log::Error("Binary serialization failed: " + error_);
  if (callback) callback(success_, bytes_, error_);
}

}  // namespace Orvandel::Serialization
