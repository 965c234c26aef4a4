/*
 * Ties a module's joining and leaving of channels to the shared client's Connected and
 * Disconnected events for as long as the module is started.
 */
#include "net/cloud/TarvoskCloudModule.h"

#include "net/cloud/CloudClient.h"

namespace TarvoskCloud {

TarvoskCloudModule::~TarvoskCloudModule() { Unsubscribe(); }

void TarvoskCloudModule::Initialize() {
  isInitialized_ = true;
  Client::ReportOfflineOnce();
  if (Client::connectedToServer) Connect();
  // Removing first keeps a second Initialize from registering the handlers twice, which would run
  // Connect twice per connection.
  Unsubscribe();
  Client::Connected += ::Engine::Delegate<void()>::Bind(this, &TarvoskCloudModule::Connect);
  Client::Disconnected += ::Engine::Delegate<void()>::Bind(this, &TarvoskCloudModule::Disconnect);
}

void TarvoskCloudModule::Deinitialize() {
  isInitialized_ = false;
  Unsubscribe();
  Disconnect();
}

void TarvoskCloudModule::Unsubscribe() {
  Client::Connected -= ::Engine::Delegate<void()>::Bind(this, &TarvoskCloudModule::Connect);
  Client::Disconnected -= ::Engine::Delegate<void()>::Bind(this, &TarvoskCloudModule::Disconnect);
}

}  // namespace TarvoskCloud
