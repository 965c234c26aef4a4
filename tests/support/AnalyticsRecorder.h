#pragma once
// Records every analytics event while it lives: installed as the facade's
// provider, it sends through a desktop provider of its own (so the customer
// parameters are merged exactly as on the desktop) and keeps, in order, each
// event's name, its own properties and the merged properties that went out.
// The default provider is back once it is gone.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/providers/DesktopExponeaBackend.h"
#include "sdk/providers/PropertyMap.h"

namespace Quenthal::Testing {

class AnalyticsRecorder {
 public:
  struct Event {
    std::string name;
    PM::PropertyMap own;         // as the caller handed it
    PM::PropertyMap properties;  // merged with the customer parameters
  };

  AnalyticsRecorder();
  ~AnalyticsRecorder();
  AnalyticsRecorder(const AnalyticsRecorder&) = delete;
  AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

  const std::vector<Event>& Events() const { return events_; }
  std::vector<const Event*> Named(std::string_view name) const;
  // The newest event of that name; null when there is none.
  const Event* Last(std::string_view name) const;
  // The names of every event, in order.
  std::vector<std::string> Names() const;
  void Clear() { events_.clear(); }

  // What has been pushed as customer parameters (and the player's id).
  const PM::DesktopExponeaBackend& Provider() const;

 private:
  class Backend;
  std::shared_ptr<Backend> backend_;
  std::vector<Event> events_;
};

}  // namespace Quenthal::Testing
