#pragma once
// An event list from scene data: Initialize once after loading (again after
// a change), then Execute whenever the event happens. Event<> has no
// argument; Event<T> is raised with a T and runs typed copies of its
// actions.

#include <vector>

#include "core/events/EventAction.h"

namespace Orvandel::Events {

template <class A>
class EventBase {
 public:
  virtual ~EventBase() = default;
  virtual void Initialize() {
    for (auto& action : actions) action.Initialize();
  }
  std::vector<A> actions;
};

template <class T = void>
class Event;

template <>
class Event<void> : public EventBase<EventAction<>> {
 public:
  void Execute() const {
    for (const auto& action : actions) action.Execute();
  }
};

template <class T>
class Event : public Event<void> {
 public:
  // The untyped actions are not resolved on this path.
  void Initialize() override {
    genericActions.clear();
    for (const auto& action : actions) {
      genericActions.emplace_back(action);
      genericActions.back().Initialize();
    }
  }
  void Execute(const T& parameter) {
    for (auto& action : genericActions) action.Execute(parameter);
  }
  using Event<void>::Execute;

  std::vector<EventAction<T>> genericActions;
};

}  // namespace Orvandel::Events
