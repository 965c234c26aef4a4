#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/ISmartPropertyConverter.h"
#include "tests/data/DataFixture.h"
#include "tests/data/DataTestTypes.h"

namespace DataTests {
namespace {

using Orvandel::ISmartProperty;
using Orvandel::SmartProperty;

// Stored scores were halved once; and later became 64-bit.
class DoubleScore : public Orvandel::Data::ISmartPropertyConverter {
 public:
  std::shared_ptr<ISmartProperty<>> ConvertSmartProperty(std::shared_ptr<ISmartProperty<>> property) override {
    auto typed = std::dynamic_pointer_cast<SmartProperty<int32_t>>(property);
    return std::make_shared<SmartProperty<int32_t>>(typed ? typed->Value() * 2 : 0);
  }
};
class WidenScore : public Orvandel::Data::ISmartPropertyConverter {
 public:
  std::shared_ptr<ISmartProperty<>> ConvertSmartProperty(std::shared_ptr<ISmartProperty<>> property) override {
    auto typed = std::dynamic_pointer_cast<SmartProperty<int32_t>>(property);
    return std::make_shared<SmartProperty<int64_t>>(typed ? typed->Value() : 0);
  }
};

class ConvertersTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    Orvandel::TypeRegistry::Register<DoubleScore>("DataTests.DoubleScore")
        .Implements<Orvandel::Data::ISmartPropertyConverter>();
    Orvandel::TypeRegistry::Register<WidenScore>("DataTests.WidenScore")
        .Implements<Orvandel::Data::ISmartPropertyConverter>();
  }
  std::string Config(const std::string& converters) {
    return R"({"dataContainers":[)" +
           Container("Local", "0", 2,
                     R"(,"propertiesDefinitions":[{"key":"score","converters":[)" + converters + "]}]") +
           "]}";
  }
};

TEST_F(ConvertersTest, StoredValuesRunTheConvertersTheirVersionHasNotSeen) {
  struct Case {
    const char* title;
    std::string firstConverters;  // the build that stored the value
    std::string laterConverters;  // the build that reads it
    int64_t expected;
  };
  for (const Case& c : {Case{"from version 0: both, in order", "", R"("DataTests.DoubleScore","DataTests.WidenScore")", 10},
                        Case{"from version 1: only the second", R"("DataTests.DoubleScore")",
                             R"("DataTests.DoubleScore","DataTests.WidenScore")", 5}}) {
    SCOPED_TRACE(c.title);
    WriteConfig(Config(c.firstConverters));
    StartProcess();
    Data().GetProperty<int32_t>("score", 0)->SetValue(5);
    Data().SaveAll();
    StopProcess();

    WriteConfig(Config(c.laterConverters));
    StartProcess();
    auto score = Data().GetProperty<int64_t>("score", 0);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Value(), c.expected);
    EXPECT_EQ(Data().PropertyTable()->GetPropertyData("score")->Version(), 2u);
    StopProcess();
    std::filesystem::remove(data.Path() / "prefs.sqlite");
  }
}

TEST_F(ConvertersTest, AnUnknownConverterLeavesTheStoredValueAsItWas) {
  WriteConfig(Config(""));
  StartProcess();
  Data().GetProperty<int32_t>("score", 0)->SetValue(5);
  Data().SaveAll();
  StopProcess();
  WriteConfig(Config(R"("DataTests.Missing")"));
  StartProcess();
  EXPECT_EQ(Data().GetProperty<int32_t>("score", 0)->Value(), 5);
  EXPECT_EQ(Data().PropertyTable()->GetPropertyData("score")->Version(), 0u);
}

}  // namespace
}  // namespace DataTests
