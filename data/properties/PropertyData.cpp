/*
 * Holds a record's key steady while a registry has it, and passes value changes of its handle on
 * to the record's subscribers. The first subscriber starts the watch on the handle, the last one
 * leaving ends it, and replacing the handle carries a running watch over.
 */
#include "data/properties/PropertyData.h"

#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel::Data {

// The handle is shared and may outlive the record, so no handler bound to the record may stay on
// it.
PropertyData::~PropertyData() { Watch(false); }

void PropertyData::SetKey(std::string key) {
  if (key == key_) return;
  if (registrations_ > 0) {
    Exceptions::Throw(InvalidOperationException("The key of registered property '" + key_ +
                                                "' cannot change; remove the property first."));
    return;
  }
  key_ = std::move(key);
}

void PropertyData::Watch(bool on) {
  // Most records are never watched; making the handler costs an allocation.
  if (!watched_ && !(on && property)) return;
  const auto handler = ::Engine::Delegate<void(ISmartProperty<>&)>::Bind(this, &PropertyData::OnHandleChanged);
  // Unsubscribes from the handle actually watched, whatever property holds now; watching twice
  // therefore never doubles the handler.
  if (watched_) {
    watched_->SmartPropertyValueChanged().Remove(handler);
    watched_ = nullptr;
  }
  if (on && property) {
    watched_ = property;
    watched_->SmartPropertyValueChanged().Add(handler);
  }
}

void PropertyData::SetProperty(std::shared_ptr<ISmartProperty<>> handle) {
  // Read first, because Watch(false) clears watched_.
  const bool watching = watched_ != nullptr;
  Watch(false);
  property = std::move(handle);
  if (watching) Watch(true);
}

void PropertyData::AddPropertyUpdated(const UpdatedHandler& handler) {
  if (!handler) return;
  const bool first = PropertyUpdatedInternal.Empty();
  PropertyUpdatedInternal.Add(handler);
  if (first) Watch(true);
}

void PropertyData::RemovePropertyUpdated(const UpdatedHandler& handler) {
  PropertyUpdatedInternal.Remove(handler);
  if (PropertyUpdatedInternal.Empty()) Watch(false);
}

void PropertyData::OnHandleChanged(ISmartProperty<>&) { PropertyUpdatedInternal.Raise(*this); }

}  // namespace Orvandel::Data
