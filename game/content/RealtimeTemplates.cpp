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
  // The game spawns no networked object yet, so none is registered with
  // PhotonConnection::RegisterNetworkedTemplate: a peer's announcement makes nothing here.
}

}  // namespace Quenthal
