#pragma once
// The plug-in manager's shared home for routines that outlive a scene: a
// CoroutineHelper on the object "AbstractGO", made on first use and kept
// across scene loads.

#include "engine/core/GameObject.h"
#include "sdk/crosspromo/CoroutineHelper.h"

namespace PM {

class AbstractManager {
 public:
  static PM::CoroutineHelper* CoroutineHelper() {
    return Engine::GameObject::SurvivingComponent<PM::CoroutineHelper>("AbstractGO");
  }
};

}  // namespace PM
