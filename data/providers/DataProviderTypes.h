#pragma once
// Registers the providers and the formatter interfaces they work through, so
// that containers can create providers by the names their configuration
// stores ("Orvandel.Data.PreferencesDataProvider").

namespace Orvandel::Data {

void RegisterDataProviderTypes();

}  // namespace Orvandel::Data
