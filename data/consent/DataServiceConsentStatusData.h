#pragma once
// Consent statuses as properties of the data service, in its default local
// container: they are saved with that container (and follow its profile).
// Needs the data service: made without one, it fails.

#include <memory>
#include <string>
#include <vector>

#include "data/consent/ConsentTypes.h"
#include "engine/core/Delegate.h"

namespace Orvandel::Privacy {

class DataServiceConsentStatusData : public IConsentStatusData {
 public:
  DataServiceConsentStatusData();

  // Completes once the default local container is initialised.
  void WaitForInitialization(CompletionCallback done) override;
  ConsentStatus GetConsentStatus(ConsentType type) override;
  void SetConsentStatus(ConsentType type, ConsentStatus status) override;
  // Saves the container; completes with the save's success.
  void SaveConsentStatuses(SaveCallback done) override;

 private:
  struct Waiting {
    std::string containerKey;
    std::vector<CompletionCallback> callbacks;
    ::Engine::Delegate<void(const std::string&)> handler;
  };
  // False, with an error line, when reads and writes cannot work.
  bool Validate() const;

  std::shared_ptr<Waiting> waiting_;
};

}  // namespace Orvandel::Privacy
