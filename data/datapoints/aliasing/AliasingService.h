#pragma once
// An outside account service whose signed-in account data points are linked
// to. Created by type name from an aliasing service definition of the
// "dataPointService" section.

#include <string>

#include "data/datapoints/DataPointConfigNode.h"
#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::DataPoints::Aliasing {

class AliasingService {
 public:
  using LoginCallback = std::function<void(bool success)>;
  using LogoutCallback = std::function<void()>;

  virtual ~AliasingService() = default;

  const Configuration::AliasingServiceDefinition& Definition() const { return definition_; }
  void SetDefinition(Configuration::AliasingServiceDefinition definition) { definition_ = std::move(definition); }

  ::Engine::Event<> LoginSucceeded;
  ::Engine::Event<> LoginFailed;
  ::Engine::Event<> LoggedOut;
  void RaiseLoginSucceeded() { LoginSucceeded.Raise(); }
  void RaiseLoginFailed() { LoginFailed.Raise(); }
  void RaiseLoggedOut() { LoggedOut.Raise(); }

  virtual bool IsLoggedIn() = 0;
  // Goes into every alias type.
  virtual std::string ServiceIdentifier() = 0;
  // Goes into every alias id; empty while signed out.
  virtual std::string UniqueIdentifier() = 0;
  virtual void Initialize() {}
  virtual void Login(LoginCallback callback) = 0;
  virtual void Logout(LogoutCallback callback) = 0;

 private:
  Configuration::AliasingServiceDefinition definition_;
};

}  // namespace Orvandel::DataPoints::Aliasing
