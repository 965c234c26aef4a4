/*
 * Reads and writes each consent status as a property of the data service, under a key built from
 * the kind's name. The service is fetched anew in every method, so its absence is handled per call
 * and not only at construction. Callers wait for initialization first, then get or set, and save
 * separately, because setting changes just the property.
 */
#include "data/consent/DataServiceConsentStatusData.h"

#include <fmt/format.h>

#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/utility/SystemExceptions.h"
#include "data/IDataService.h"

namespace Orvandel::Privacy {

DataServiceConsentStatusData::DataServiceConsentStatusData() {
  if (!Core::Data())
    throw Exception(
        "DataServiceConsentStatusData requires Data module that is not installed. Either install Data module or "
        "change '$consentStatusDataTypeName' in '$ConsentConfigNode'.");
}

bool DataServiceConsentStatusData::Validate() const {
  Data::IDataService* data = Core::Data();
  if (!data) {
    Log::Error(fmt::format("{0} not found. Make sure Data module is installed when using '{1}'.", "IDataService",
                           "DataServiceConsentStatusData"));
    return false;
  }
  if (data->DefaultLocalContainerKey().empty()) {
    Log::Error(fmt::format("{0} requires '{1}' to be set. Setting/Getting status of consents will not work.",
                           "DataServiceConsentStatusData", "DefaultLocalContainerKey"));
    return false;
  }
  return true;
}

void DataServiceConsentStatusData::WaitForInitialization(CompletionCallback done) {
  Data::IDataService* data = Core::Data();
  const std::string key = data ? data->DefaultLocalContainerKey() : std::string();
  // With no service there is nothing to wait for, so done runs at once; completion therefore does
  // not prove that statuses can be read.
  if (!data || data->IsContainerInitialized(key)) {
    if (done) done();
    return;
  }
  // Later callers for the same container join the pending wait, so one handler on the event serves
  // them all.
  if (waiting_ && waiting_->containerKey == key) {
    if (done) waiting_->callbacks.push_back(std::move(done));
    return;
  }
  waiting_ = std::make_shared<Waiting>();
  waiting_->containerKey = key;
  if (done) waiting_->callbacks.push_back(std::move(done));
  // The handler is stored inside the Waiting object, so a strong capture would make that object
  // own itself and never be freed. With a weak one, the handler does nothing once this store is
  // gone.
  std::weak_ptr<Waiting> weak = waiting_;
  waiting_->handler = ::Engine::Delegate<void(const std::string&)>([weak](const std::string& initialized) {
    auto waiting = weak.lock();
    if (!waiting || initialized != waiting->containerKey) return;
    if (auto* service = Core::Data()) service->ContainerInitializationSucceeded().Remove(waiting->handler);
    // The list is moved out before the calls, so a callback that starts another wait cannot change
    // the vector being looped over.
    auto callbacks = std::move(waiting->callbacks);
    waiting->callbacks.clear();
    for (auto& callback : callbacks) callback();
  });
  data->ContainerInitializationSucceeded().Add(waiting_->handler);
}

ConsentStatus DataServiceConsentStatusData::GetConsentStatus(ConsentType type) {
  if (!Validate()) return ConsentStatus::Unknown;
  Data::IDataService* data = Core::Data();
  // For Analytics the key is "consent_status_Analytics". Unknown is passed as the default and is
  // also the answer when no property comes back.
  auto property = data->GetProperty<ConsentStatus>(ConsentStatusDataUtility::GetConsentStatusPrefKey(type),
                                                   ConsentStatus::Unknown, data->DefaultLocalContainerKey());
  return property ? property->Value() : ConsentStatus::Unknown;
}

void DataServiceConsentStatusData::SetConsentStatus(ConsentType type, ConsentStatus status) {
  if (!Validate()) return;
  Data::IDataService* data = Core::Data();
  auto property = data->GetProperty<ConsentStatus>(ConsentStatusDataUtility::GetConsentStatusPrefKey(type),
                                                   ConsentStatus::Unknown, data->DefaultLocalContainerKey());
  if (property) property->SetValue(status);
}

void DataServiceConsentStatusData::SaveConsentStatuses(SaveCallback done) {
  Data::IDataService* data = Core::Data();
  if (!data) {
    if (done) done(false);
    return;
  }
  // The service's callback also passes a string, which is dropped here to fit SaveCallback; an
  // empty done is accepted and the save still runs.
  data->Save(data->DefaultLocalContainerKey(), [done = std::move(done)](const std::string&, bool success) {
    if (done) done(success);
  });
}

}  // namespace Orvandel::Privacy
