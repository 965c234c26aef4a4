/*
 * Puts the cloud modules into the type registry under their full names: first the abstract base,
 * which carries the ICoreService interface, then the concrete modules that name it as their base,
 * and last the configuration section.
 */
#include "net/cloud/CloudModuleTypes.h"

#include "core/reflection/TypeRegistry.h"
#include "net/cloud/CloudConfig.h"
#include "net/cloud/chat/ChatModule.h"
#include "net/cloud/friends/FriendsModule.h"
#include "net/cloud/mailbox/MailboxModule.h"
#include "net/cloud/matchmaking/MatchmakingModule.h"
#include "net/cloud/proxy/ProxyModule.h"

namespace TarvoskCloud {

void RegisterCloudModuleTypes() {
  using ::Orvandel::TypeRegistry;
  // No declarations: the modules start after every keyed service.
  TypeRegistry::Register<TarvoskCloudModule>("TarvoskCloud.TarvoskCloudModule")
      .Abstract()
      .Implements<::Orvandel::ICoreService>();
  // The order of these five registrations is the order the core starts the modules in, so moving a
  // call moves that module's start.
  TypeRegistry::Register<Chat::ChatModule>("TarvoskCloud.Chat.ChatModule").Base<TarvoskCloudModule>();
  TypeRegistry::Register<Friends::FriendsModule>("TarvoskCloud.Friends.FriendsModule").Base<TarvoskCloudModule>();
  TypeRegistry::Register<Mailbox::MailboxModule>("TarvoskCloud.Mailbox.MailboxModule").Base<TarvoskCloudModule>();
  TypeRegistry::Register<Matchmaking::MatchmakingModule>("TarvoskCloud.Matchmaking.MatchmakingModule")
      .Base<TarvoskCloudModule>();
  TypeRegistry::Register<Proxy::ProxyModule>("TarvoskCloud.Proxy.ProxyModule").Base<TarvoskCloudModule>();
  RegisterCloudConfigType();
}

}  // namespace TarvoskCloud
