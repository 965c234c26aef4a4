#include "game/content/RealtimeTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "net/realtime/PhotonConnection.h"

namespace Quenthal {

void RegisterRealtimeTemplates() {
  using ::Orvandel::Networking::PhotonCore::PhotonConnection;
  Engine::Templates::Register(PhotonConnection::TemplatePath, [] {
    Engine::GameObject* connector = Engine::GameObject::Create(PhotonConnection::TemplatePath);
    connector->AddComponent<PhotonConnection>();
    return connector;
  });
}

}  // namespace Quenthal
