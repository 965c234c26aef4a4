#pragma once
// Stand-ins for the data service tests: a preference-store provider that
// counts its writes (and can refuse them), and the configuration documents
// the tests start from.

#include <map>
#include <string>
#include <vector>

#include "core/reflection/TypeRegistry.h"
#include "data/providers/PreferencesDataProvider.h"

namespace DataTests {

// Writes through to the device store, counting every write that reaches it.
class CountingDataProvider : public Orvandel::Data::PreferencesDataProvider {
 public:
  // Writes per data identifier.
  static std::map<std::string, int>& Writes() {
    static std::map<std::string, int> writes;
    return writes;
  }
  static bool& Refuse() {
    static bool refuse = false;
    return refuse;
  }
  static void Register() {
    Orvandel::TypeRegistry::Register<CountingDataProvider>("DataTests.CountingDataProvider")
        .Base<Orvandel::Data::PreferencesDataProvider>();
    Writes().clear();
    Refuse() = false;
  }

  void PersistAll(SuccessCallback callback) override { Persist(std::move(callback)); }
  void PersistSelectedKeys(const std::vector<std::string>&, SuccessCallback callback) override {
    Persist(std::move(callback));
  }
  void PersistKey(const std::string&, SuccessCallback callback) override { Persist(std::move(callback)); }

 private:
  void Persist(SuccessCallback callback) {
    if (Refuse()) {
      if (callback) callback(false);
      return;
    }
    ++Writes()[DataIdentifier()];
    PreferencesDataProvider::PersistAll(std::move(callback));
  }
};

// One container entry of a "data" section.
inline std::string Container(const std::string& key, const std::string& identifier, int savingMode,
                             const std::string& extra = "",
                             const std::string& provider = "Orvandel.Data.PreferencesDataProvider",
                             const std::string& formatter = "Orvandel.Data.StringContainerToDictionaryProviderFormatter",
                             int format = 0) {
  // Encoding on a worker thread only where a test asks for it.
  const std::string thread =
      extra.find("serializeOnThread") == std::string::npos ? R"(,"serializeOnThread":false)" : "";
  return R"({"key":")" + key + R"(","uniqueDataIdentifier":")" + identifier +
         R"(","savingMode":)" + std::to_string(savingMode) + thread + extra +
         R"(,"dataContainerDefinitionHistory":[{"providerTypeName":")" + provider + R"(","formatterTypeName":")" +
         formatter + R"(","serializationFormat":)" + std::to_string(format) + "}]}";
}

}  // namespace DataTests
