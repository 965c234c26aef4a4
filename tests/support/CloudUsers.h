#pragma once
// Cloud users and the cloud modules as the social screens' tests set them
// up: a module registered, as the game registers it, among the services of
// the cores started meanwhile.

#include <string>

#include "core/Core.h"
#include "core/ICoreService.h"
#include "core/reflection/TypeRegistry.h"
#include "net/cloud/TarvoskCloudModule.h"
#include "net/cloud/User.h"
#include "net/cloud/friends/FriendsModule.h"
#include "net/cloud/mailbox/MailboxModule.h"

namespace TestSupport {

// A cloud user (or friend) known by id and name.
template <class T = TarvoskCloud::User>
T Named(const std::string& id, const std::string& name = "") {
  T user;
  user.id = id;
  user.name = name;
  return user;
}

// While it lives, a core that starts has the cloud module Module (registered
// under its type name) among its services. A program that registered the
// cloud modules already keeps them.
template <class Module>
class CoreCloudModule {
 public:
  explicit CoreCloudModule(const char* name) {
    using Orvandel::TypeRegistry;
    if (TypeRegistry::Find(name)) return;
    if (!TypeRegistry::Find(kBaseName))
      base_ = &TypeRegistry::Register<TarvoskCloud::TarvoskCloudModule>(kBaseName)
                   .Abstract()
                   .Implements<Orvandel::ICoreService>()
                   .Info();
    module_ = &TypeRegistry::Register<Module>(name).template Base<TarvoskCloud::TarvoskCloudModule>().Info();
  }
  ~CoreCloudModule() {
    if (module_) Orvandel::TypeRegistry::Unregister(*module_);
    if (base_) Orvandel::TypeRegistry::Unregister(*base_);
  }
  CoreCloudModule(const CoreCloudModule&) = delete;
  CoreCloudModule& operator=(const CoreCloudModule&) = delete;

  // The started core's module, stopped; its Initialize starts it again.
  // Null while no core runs.
  static Module* Stopped() {
    auto* module = Orvandel::Core::GetService<Module>();
    if (module) module->Deinitialize();
    return module;
  }

 private:
  static constexpr const char* kBaseName = "TarvoskCloud.TarvoskCloudModule";
  const Orvandel::TypeInfo* base_ = nullptr;
  const Orvandel::TypeInfo* module_ = nullptr;
};

// The friends module, held stopped until a test gives the player friends data.
class CoreFriendsModule : public CoreCloudModule<TarvoskCloud::Friends::FriendsModule> {
 public:
  CoreFriendsModule() : CoreCloudModule("TarvoskCloud.Friends.FriendsModule") {}
};

class CoreMailboxModule : public CoreCloudModule<TarvoskCloud::Mailbox::MailboxModule> {
 public:
  CoreMailboxModule() : CoreCloudModule("TarvoskCloud.Mailbox.MailboxModule") {}
};

}  // namespace TestSupport
