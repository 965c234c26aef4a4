/*
 * Puts two recording backends behind the static Exponea and AppsFlyerProvider facades for as long
 * as the recorder lives. Each one passes its calls on to a desktop backend it owns and appends
 * what went through to a vector belonging to the recorder, which the query methods then read. The
 * facades are shared by the whole process and the destructor resets both whoever set them last, so
 * recorders must not overlap.
 */
#include "tests/support/AnalyticsRecorder.h"

#include "sdk/providers/AppsFlyerProvider.h"
#include "sdk/providers/DesktopAppsFlyerBackend.h"
#include "sdk/providers/Exponea.h"

namespace Quenthal::Testing {

class AnalyticsRecorder::Backend : public PM::IExponeaBackend {
 public:
  // The desktop backend calls this lambda with the merged properties, and pendingOwn_ supplies the
  // caller's own. The lambda captures this, so a Backend must stay where it was built.
  explicit Backend(std::vector<Event>& events)
      : events_(events), desktop_([this](const std::string& name, const PM::PropertyMap& merged) {
          events_.push_back({name, pendingOwn_, merged});
        }) {}

  void Identify(const std::string& playerId) override { desktop_.Identify(playerId); }
  void TrackEvent(const std::string& eventName, const PM::PropertyMap& properties) override {
    // Stored before the desktop call, because the lambda reads it while recording the event.
    pendingOwn_ = properties;
    desktop_.TrackEvent(eventName, properties);
  }
  void UpdateParameters(const PM::PropertyMap& parameters) override {
    ++pushes;
    desktop_.UpdateParameters(parameters);
  }

  const PM::DesktopExponeaBackend& Desktop() const { return desktop_; }
  int pushes = 0;

 private:
  std::vector<Event>& events_;
  PM::PropertyMap pendingOwn_;
  PM::DesktopExponeaBackend desktop_;
};

class AnalyticsRecorder::AttributionBackend : public PM::IAppsFlyerBackend {
 public:
  explicit AttributionBackend(std::vector<Attribution>& attributions) : attributions_(attributions) {}

  bool IsStarted() const override { return true; }
  void LogEvent(const std::string& eventName, const PM::PropertyMap& values) override {
    desktop_.LogEvent(eventName, values);
    const PM::PropertyValue* value = values.Find(PM::AppsFlyerProvider::ValueProperty);
    // A missing or non-text value is recorded as an empty string.
    attributions_.push_back({eventName, value && value->Text() ? *value->Text() : std::string()});
  }

 private:
  std::vector<Attribution>& attributions_;
  PM::DesktopAppsFlyerBackend desktop_;
};

// The backends are built before the two vectors, which are declared after them; that works because
// the constructors only bind references.
AnalyticsRecorder::AnalyticsRecorder()
    : backend_(std::make_shared<Backend>(events_)),
      attributionBackend_(std::make_shared<AttributionBackend>(attributions_)) {
  PM::Exponea::SetBackend(backend_);
  PM::AppsFlyerProvider::SetBackend(attributionBackend_);
}

AnalyticsRecorder::~AnalyticsRecorder() {
  PM::Exponea::SetBackend(nullptr);
  PM::AppsFlyerProvider::SetBackend(nullptr);
}

std::vector<std::string> AnalyticsRecorder::AttributionNames() const {
  std::vector<std::string> names;
  for (const auto& attribution : attributions_) names.push_back(attribution.name);
  return names;
}

// The pointers lead into events_, so recording another event or calling Clear can leave them
// dangling.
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

int AnalyticsRecorder::Pushes() const { return backend_->pushes; }

}  // namespace Quenthal::Testing
