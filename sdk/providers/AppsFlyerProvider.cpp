/*
 * Sends events straight to the installed backend, or through a shared queue while it has not
 * started. LogEvent, NotifyStarted and SetBackend can each drain that queue, always from the
 * front.
 */
#include "sdk/providers/AppsFlyerProvider.h"

#include <deque>
#include <utility>

#include "sdk/providers/DesktopAppsFlyerBackend.h"

namespace PM {

namespace {

struct Pending {
  std::string name;
  PropertyMap values;
};

// Stays null until Backend() is first called, which then creates the desktop backend.
std::shared_ptr<IAppsFlyerBackend>& InstalledBackend() {
  static std::shared_ptr<IAppsFlyerBackend> backend;
  return backend;
}

std::deque<Pending>& Queue() {
  static std::deque<Pending> queue;
  return queue;
}

}  // namespace

void AppsFlyerProvider::LogEvent(const std::string& eventName, const std::string& eventValue) {
  PropertyMap values{{ValueProperty, eventValue}};
  IAppsFlyerBackend& backend = Backend();
  // Behind anything still waiting, so the order of the events is kept.
  if (!backend.IsStarted() || !Queue().empty()) {
    Queue().push_back({eventName, std::move(values)});
    // With a started backend the queue is drained at once, so an event logged from within a send
    // goes out after those already waiting.
    if (backend.IsStarted()) NotifyStarted();
    return;
  }
  backend.LogEvent(eventName, values);
}

void AppsFlyerProvider::NotifyStarted() {
  IAppsFlyerBackend& backend = Backend();
  auto& queue = Queue();
  // The start is checked again before each event; if the backend stops being ready, the rest stay
  // queued.
  while (!queue.empty() && backend.IsStarted()) {
    // Taken off first: a sent event may log another.
    Pending next = std::move(queue.front());
    queue.pop_front();
    backend.LogEvent(next.name, next.values);
  }
}

size_t AppsFlyerProvider::QueuedCount() { return Queue().size(); }

void AppsFlyerProvider::SetBackend(std::shared_ptr<IAppsFlyerBackend> backend) {
  InstalledBackend() = std::move(backend);
  // Goes through Backend() so that a null argument has already been replaced by the desktop
  // backend.
  if (Backend().IsStarted()) NotifyStarted();
}

IAppsFlyerBackend& AppsFlyerProvider::Backend() {
  auto& backend = InstalledBackend();
  if (!backend) backend = std::make_shared<DesktopAppsFlyerBackend>();
  return *backend;
}

}  // namespace PM
