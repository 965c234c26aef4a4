#pragma once
// Work handed to the main thread from worker threads (HTTP completions,
// downloads, sockets). The frame loop empties the queue once per frame, at the
// start of the frame; callbacks run in the order they were posted.

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/StdFunction.h"

namespace Engine {

class MainThreadQueue {
 public:
  MainThreadQueue() : mainThread_(std::this_thread::get_id()) {}

  void Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
    posted_.store(true, std::memory_order_release);
  }
  // Runs everything posted so far; work posted while pumping waits for the
  // next pump. Returns how many callbacks ran.
  size_t Pump();
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
  void SetMainThread(std::thread::id id) { mainThread_ = id; }

 private:
  std::mutex mutex_;
  // Set with the first post after a pump, so a frame with nothing posted
  // takes no lock.
  std::atomic<bool> posted_{false};
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> running_;
  std::thread::id mainThread_;
};

}  // namespace Engine
