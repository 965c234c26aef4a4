#pragma once
#include <string>

#include "core/ICoreService.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::States {

// One application state of the state machine. States live as long as the
// state service that made them.
class IState {
 public:
  virtual ~IState() = default;
  virtual const std::string& Identifier() const = 0;
  // Raised when the state is left, with the state.
  virtual ::Engine::Event<IState*>& Exited() = 0;
};

// The handler of a change of the active state: (previous, current); either
// may be null.
using StateSwitchAction = ::Engine::Delegate<void(IState* previous, IState* current)>;

// The application state service; this system has no implementation, but the
// module core and the activity service use it when one is configured.
class IStateService : public virtual ::Orvandel::ICoreService {
 public:
  virtual void StartUp() = 0;
  virtual void ShutDown(std::function<void()> callback) = 0;
  virtual void ProcessBackRequest() = 0;

  virtual bool IsStarted() const = 0;
  virtual bool IsShuttingDown() const = 0;
  virtual bool IsSwitchingState() const = 0;
  // Raised once the state machine has started.
  virtual ::Engine::Event<>& StartSucceeded() = 0;
  // Raised after a state switch has finished (IsSwitchingState false again).
  virtual ::Engine::Event<IState*, IState*>& ActiveStateChanged() = 0;
  virtual void EnterState(const std::string& stateIdentifier) = 0;
  virtual void ExitState(IState* state) = 0;
};

}  // namespace Orvandel::States
