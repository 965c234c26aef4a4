#pragma once
// Keeps the consent statuses, asks for them through the configured views
// (automatically at start for the kinds configured so) and raises
// ConsentStatusChanged when an answer changes one.

#include <memory>
#include <string>
#include <vector>

#include "core/CoreService.h"
#include "data/consent/ConsentConfigNode.h"
#include "data/consent/ConsentStatusController.h"
#include "data/consent/IConsentService.h"
#include "engine/core/LifetimeGuard.h"

namespace Orvandel {
class TypeInfo;
}

namespace Orvandel::Privacy {

struct ConsentViewInfo {
  const TypeInfo* consentViewType = nullptr;
  ConsentType consentType = ConsentType::None;
};

class ConsentService : public CoreService, public IConsentService {
 public:
  static const std::vector<ConsentType>& ConsentPriority();

  ConsentService();
  ~ConsentService() override;

  ::Engine::Event<ConsentType, ConsentStatus>& ConsentStatusChanged() override { return consentStatusChanged_; }
  ConsentStatus GetConsentStatus(ConsentType consentType) override;
  void SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) override;
  void AskForConsentAsync(ConsentType consentType, ConsentViewCallback done) override;
  void OpenConsentManagementAsync(ConsentViewCallback done) override;

  // Starts from this section instead of the configuration's (and with the
  // given controller when one is passed).
  void InitializeWith(std::shared_ptr<ConsentConfigNode> config,
                      std::shared_ptr<ConsentStatusController> controller = nullptr);

  ConsentType SupportedConsentTypes() const { return supportedConsentTypes_; }
  const std::vector<std::shared_ptr<ConsentViewInfo>>& ConsentViewsInfo() const { return consentViewsInfo_; }
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 protected:
  void OnInitialize() override;
  void OnDeinitialize() override;

 private:
  struct AskState;

  void Start(std::shared_ptr<ConsentConfigNode> config, std::shared_ptr<ConsentStatusController> controller);
  void BuildViewList();
  std::shared_ptr<ConsentViewInfo> ResolveView(const std::string& name,
                                               std::vector<std::pair<std::string, std::shared_ptr<ConsentViewInfo>>>& seen);
  ConsentStatusList GetConsentStatuses(ConsentType mask);
  void ApplyConsentStatusChange(const ConsentStatusList& statuses);
  void AskNextView(std::shared_ptr<AskState> state);
  void AskForConsentAutomatically();
  void OnControllerStatusChanged(ConsentType type, ConsentStatus status);

  std::shared_ptr<ConsentConfigNode> config_;
  std::shared_ptr<ConsentConfigNode> pendingConfig_;
  std::shared_ptr<ConsentStatusController> pendingController_;
  std::vector<std::shared_ptr<ConsentViewInfo>> consentViewsInfo_;
  ConsentType supportedConsentTypes_ = ConsentType::None;
  std::shared_ptr<ConsentViewInfo> consentConfigurationView_;
  std::shared_ptr<ConsentStatusController> consentStatusController_;
  ::Engine::Event<ConsentType, ConsentStatus> consentStatusChanged_;
  // The views asked and not answered yet: they go with the service, so a
  // view still showing when the core stops does not hold the one popup.
  std::vector<std::shared_ptr<IConsentView>> askingViews_;
  // Lets late callbacks see that the service is gone or restarted.
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::Privacy
