#pragma once
// Records every analytics event while it lives: installed as the facade's
// provider, it sends through a desktop provider of its own (so the customer
// parameters are merged exactly as on the desktop) and keeps, in order, each
// event's name, its own properties and the merged properties that went out.
// It also stands in for the attribution provider, keeping each attribution
// event's name and "af_value" after the desktop one has logged it. The
// default providers are back once it is gone.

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

  struct Attribution {
    std::string name;
    std::string value;  // "af_value"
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
  void Clear() {
    events_.clear();
    attributions_.clear();
  }

  // Attribution events, in the order the provider sent them.
  const std::vector<Attribution>& Attributions() const { return attributions_; }
  std::vector<std::string> AttributionNames() const;

  // What has been pushed as customer parameters (and the player's id).
  const PM::DesktopExponeaBackend& Provider() const;
  // How many times customer parameters were pushed.
  int Pushes() const;

 private:
  class Backend;
  class AttributionBackend;
  std::shared_ptr<Backend> backend_;
  std::shared_ptr<AttributionBackend> attributionBackend_;
  std::vector<Event> events_;
  std::vector<Attribution> attributions_;
};

}  // namespace Quenthal::Testing
