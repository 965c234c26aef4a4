/*
 * Passes work from other threads to a runtime's main-thread queue through a shared port. A frame
 * system owned by the runtime holds the port and closes it on destruction; holders of the port can
 * outlive both.
 */
#include "engine/net/MainThreadPort.h"

#include "engine/core/FrameSystem.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {
// Owned by the runtime, so it is destroyed with it (before the runtime's
// queue): that is the moment the port must close.
class MainThreadPortSystem final : public FrameSystem {
 public:
  explicit MainThreadPortSystem(Runtime& runtime)
      : port(std::make_shared<MainThreadPort>(runtime.MainThread())) {}
  ~MainThreadPortSystem() override { port->Close(); }
  std::shared_ptr<MainThreadPort> port;
};
}  // namespace

std::shared_ptr<MainThreadPort> MainThreadPort::For(Runtime& runtime) {
  auto* system = runtime.GetSystem<MainThreadPortSystem>();
  // Later calls find this system, so one runtime's callers share one port.
  if (!system) system = runtime.AddSystem(std::make_unique<MainThreadPortSystem>(runtime));
  return system->port;
}

std::shared_ptr<MainThreadPort> MainThreadPort::ForCurrent() {
  Runtime* runtime = Runtime::Current();
  return runtime ? For(*runtime) : nullptr;
}

NetDispatcher MainThreadPort::CurrentDispatcher() {
  auto port = ForCurrent();
  if (!port) return [](std::function<void()>) {};
  // The captured pointer keeps the port alive after the runtime has gone; Post then drops the
  // work.
  return [port](std::function<void()> work) { port->Post(std::move(work)); };
}

bool MainThreadPort::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    if (!queue_) return false;
    // Queued under the lock, so Close cannot finish while the queue is in use.
    queue_->Post(std::move(work));
    unseenPost_ = true;
  }
  // No system call when nobody waits.
  posted_.notify_one();
  return true;
}

bool MainThreadPort::WaitForPost(std::chrono::microseconds timeout) {
  std::unique_lock lock(mutex_);
  // The flag catches a post made before the wait; three posts before it still give one true.
  if (!posted_.wait_for(lock, timeout, [&] { return unseenPost_; })) return false;
  unseenPost_ = false;
  return true;
}

bool MainThreadPort::IsOpen() const {
  std::lock_guard lock(mutex_);
  return queue_ != nullptr;
}

void MainThreadPort::Close() {
  std::lock_guard lock(mutex_);
  queue_ = nullptr;
}

}  // namespace Engine
