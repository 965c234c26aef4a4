#include "tests/support/AnalyticsRecorder.h"

#include "sdk/providers/Exponea.h"

namespace Quenthal::Testing {

class AnalyticsRecorder::Backend : public PM::IExponeaBackend {
 public:
  explicit Backend(std::vector<Event>& events)
      : events_(events), desktop_([this](const std::string& name, const PM::PropertyMap& merged) {
          events_.push_back({name, pendingOwn_, merged});
        }) {}

  void Identify(const std::string& playerId) override { desktop_.Identify(playerId); }
  void TrackEvent(const std::string& eventName, const PM::PropertyMap& properties) override {
    pendingOwn_ = properties;
    desktop_.TrackEvent(eventName, properties);
  }
  void UpdateParameters(const PM::PropertyMap& parameters) override { desktop_.UpdateParameters(parameters); }

  const PM::DesktopExponeaBackend& Desktop() const { return desktop_; }

 private:
  std::vector<Event>& events_;
  PM::PropertyMap pendingOwn_;
  PM::DesktopExponeaBackend desktop_;
};

AnalyticsRecorder::AnalyticsRecorder() : backend_(std::make_shared<Backend>(events_)) {
  PM::Exponea::SetBackend(backend_);
}

AnalyticsRecorder::~AnalyticsRecorder() { PM::Exponea::SetBackend(nullptr); }

std::vector<const AnalyticsRecorder::Event*> AnalyticsRecorder::Named(std::string_view name) const {
  std::vector<const Event*> found;
  for (const auto& event : events_)
    if (event.name == name) found.push_back(&event);
  return found;
}

const AnalyticsRecorder::Event* AnalyticsRecorder::Last(std::string_view name) const {
  for (auto it = events_.rbegin(); it != events_.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

std::vector<std::string> AnalyticsRecorder::Names() const {
  std::vector<std::string> names;
  for (const auto& event : events_) names.push_back(event.name);
  return names;
}

const PM::DesktopExponeaBackend& AnalyticsRecorder::Provider() const { return backend_->Desktop(); }

}  // namespace Quenthal::Testing
