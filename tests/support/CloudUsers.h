#pragma once
// Cloud users and the cloud friends module as the social screens' tests set
// them up: the module registered, as the game registers it, among the
// services of the cores started meanwhile, and held stopped until a test
// gives the player friends data.

#include <string>

#include "core/Core.h"
#include "core/ICoreService.h"
#include "core/reflection/TypeRegistry.h"
#include "net/cloud/TarvoskCloudModule.h"
#include "net/cloud/User.h"
#include "net/cloud/friends/FriendsModule.h"

namespace TestSupport {

// A cloud user (or friend) known by id and name.
template <class T = TarvoskCloud::User>
T Named(const std::string& id, const std::string& name = "") {
  T user;
  user.id = id;
  user.name = name;
  return user;
}

// While it lives, a core that starts has the friends module among its
// services. A program that registered the cloud modules already keeps them.
class CoreFriendsModule {
 public:
  CoreFriendsModule() {
    using Orvandel::TypeRegistry;
    if (TypeRegistry::Find(kName)) return;
    base_ = &TypeRegistry::Register<TarvoskCloud::TarvoskCloudModule>(kBaseName)
                 .Abstract()
                 .Implements<Orvandel::ICoreService>()
                 .Info();
    module_ = &TypeRegistry::Register<TarvoskCloud::Friends::FriendsModule>(kName)
                   .Base<TarvoskCloud::TarvoskCloudModule>()
                   .Info();
  }
  ~CoreFriendsModule() {
    if (module_) Orvandel::TypeRegistry::Unregister(*module_);
    if (base_) Orvandel::TypeRegistry::Unregister(*base_);
  }
  CoreFriendsModule(const CoreFriendsModule&) = delete;
  CoreFriendsModule& operator=(const CoreFriendsModule&) = delete;

  // The started core's module, stopped; its Initialize starts it again.
  // Null while no core runs.
  static TarvoskCloud::Friends::FriendsModule* Stopped() {
    auto* module = Orvandel::Core::GetService<TarvoskCloud::Friends::FriendsModule>();
    if (module) module->Deinitialize();
    return module;
  }

 private:
  static constexpr const char* kBaseName = "TarvoskCloud.TarvoskCloudModule";
  static constexpr const char* kName = "TarvoskCloud.Friends.FriendsModule";
  const Orvandel::TypeInfo* base_ = nullptr;
  const Orvandel::TypeInfo* module_ = nullptr;
};

}  // namespace TestSupport
