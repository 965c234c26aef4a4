/*
 * Puts two status sources behind one interface, and works with either of them absent: a missing
 * part reads as Unknown, ignores writes and, for the store, reports a failed save. Construction
 * obtains the parts and then subscribes to the advertising source, whose changes are raised again
 * as events of this class. Writes to the store raise no event here.
 */
#include "data/consent/ConsentStatusController.h"

#include <fmt/format.h>

#include "core/logging/Log.h"
#include "core/reflection/ReflectionUtility.h"

namespace Orvandel::Privacy {

using Utility::ReflectionUtility;

ConsentStatusController::ConsentStatusController(const std::string& consentStatusDataTypeName) {
  consentStatusData_ = ReflectionUtility::CreateInstance<IConsentStatusData>(consentStatusDataTypeName);
  if (!consentStatusData_)
    Log::Error(fmt::format("{0} could not create instance of '{1}'. Consent statuses won't be saved. Check '{2}'",
                           "ConsentStatusController", consentStatusDataTypeName, "ConsentConfigNode"));
  const TypeInfo* sourceType = nullptr;
  // Without a registry entry for the interface the search is skipped. Otherwise the first type
  // that can be instantiated wins, so with several candidates the order from GetInheritingTypes
  // decides.
  if (const TypeInfo* base = TypeRegistry::Find(std::type_index(typeid(IAdvertisingIdentifierStatusData)))) {
    for (const TypeInfo* type : ReflectionUtility::GetInheritingTypes(*base)) {
      if (type->CanCreateInstance()) {
        sourceType = type;
        break;
      }
    }
  }
  if (sourceType) advertisingIdentifierStatusData_ = sourceType->CreateInstanceAs<IAdvertisingIdentifierStatusData>();
  if (!advertisingIdentifierStatusData_)
    Log::Warning(fmt::format(
        "{0} could not find implementation of '{1}' for current platform. Status of AdvertisingIdentifier consent "
        "will stay Unknown.",
        "ConsentStatusController", "IAdvertisingIdentifierStatusData"));
  Attach();
}

ConsentStatusController::ConsentStatusController(std::shared_ptr<IConsentStatusData> store,
                                                 std::shared_ptr<IAdvertisingIdentifierStatusData> advertisingSource)
    : consentStatusData_(std::move(store)), advertisingIdentifierStatusData_(std::move(advertisingSource)) {
  Attach();
}

// The source is shared and may outlive this object, so the subscription has to go first, or a
// later change would call into a destroyed controller. The delegate is rebuilt from the same
// object and method as in Attach to match the one added there.
ConsentStatusController::~ConsentStatusController() {
  if (advertisingIdentifierStatusData_)
    advertisingIdentifierStatusData_->ConsentStatusChanged().Remove(
        ::Engine::Delegate<void(ConsentStatus)>::Bind(this, &ConsentStatusController::OnAdvertisingStatusChanged));
}

void ConsentStatusController::Attach() {
  if (advertisingIdentifierStatusData_)
    advertisingIdentifierStatusData_->ConsentStatusChanged().Add(
        ::Engine::Delegate<void(ConsentStatus)>::Bind(this, &ConsentStatusController::OnAdvertisingStatusChanged));
}

void ConsentStatusController::OnAdvertisingStatusChanged(ConsentStatus status) {
  consentStatusChanged_.Raise(ConsentType::AdvertisingIdentifier, status);
}

void ConsentStatusController::WaitForInitialization(CompletionCallback done) {
  // The waits run in sequence, advertising source first and store second. The lambda holds the
  // store itself rather than this controller, so the second step does not depend on the controller
  // still existing. With neither part present, done runs before this method returns.
  auto afterSource = [store = consentStatusData_, done = std::move(done)]() mutable {
    if (store)
      store->WaitForInitialization(std::move(done));
    else if (done)
      done();
  };
  if (advertisingIdentifierStatusData_)
    advertisingIdentifierStatusData_->WaitForInitialization(std::move(afterSource));
  else
    afterSource();
}

ConsentStatus ConsentStatusController::GetConsentStatus(ConsentType type) {
  // The comparison is for the exact kind, not a bit test: callers pass one kind, since a mask such
  // as 2 | 8 = 10 differs from 8 and would go whole to the store.
  if (type == ConsentType::AdvertisingIdentifier)
    return advertisingIdentifierStatusData_ ? advertisingIdentifierStatusData_->GetConsentStatus()
                                            : ConsentStatus::Unknown;
  return consentStatusData_ ? consentStatusData_->GetConsentStatus(type) : ConsentStatus::Unknown;
}

void ConsentStatusController::SetConsentStatus(ConsentType type, ConsentStatus status) {
  if (type == ConsentType::AdvertisingIdentifier) {
    if (advertisingIdentifierStatusData_) advertisingIdentifierStatusData_->SetConsentStatus(status);
    // Returns even when there is no source, so this kind never ends up in the store.
    return;
  }
  if (consentStatusData_) consentStatusData_->SetConsentStatus(type, status);
}

// Covers the store only; the advertising status takes no part in the result.
void ConsentStatusController::SaveConsentStatuses(SaveCallback done) {
  if (consentStatusData_)
    consentStatusData_->SaveConsentStatuses(std::move(done));
  else if (done)
    done(false);
}

}  // namespace Orvandel::Privacy
