#include "balance/utils/CharactersManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/save/VARNSaveLoadManager.h"
#include "core/Core.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"

namespace {

using Quenthal::CharactersManager;
using Quenthal::EnumClass;

class Roster : public Quenthal::Testing::CloudSaveFixture {
 protected:
  void TearDown() override {
    CloudSaveFixture::TearDown();
  }
};

TEST_F(Roster, ClassesComeInTheRostersOrderNotTheEnumerations) {
  CharactersManager::characterStates = {{EnumClass::Shinobi, 1}, {EnumClass::Spearman, 2}, {EnumClass::Mage, 1},
                                        {EnumClass::WeaponShield, 2}, {EnumClass::Reaper, 0}, {EnumClass::Paladin, 2}};
  EXPECT_EQ(CharactersManager::GetAvailableClasses(false),
            (std::vector<EnumClass>{EnumClass::WeaponShield, EnumClass::Mage, EnumClass::Spearman, EnumClass::Paladin,
                                    EnumClass::Shinobi}));
  EXPECT_EQ(CharactersManager::GetAvailableClasses(true),
            (std::vector<EnumClass>{EnumClass::WeaponShield, EnumClass::Mage, EnumClass::Spearman}));
  EXPECT_EQ(CharactersManager::GetClassesInParty(),
            (std::vector<EnumClass>{EnumClass::WeaponShield, EnumClass::Spearman, EnumClass::Paladin}));
  EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::Archer), 0);
  EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::Count), 0);
}

TEST_F(Roster, PartySlotsAreSavedIdsWithTheirDefaults) {
  StartCore();
  EXPECT_EQ(CharactersManager::firstCharacterID(), 0);
  EXPECT_EQ(CharactersManager::secondCharacterID(), 1);
  EXPECT_EQ(CharactersManager::thirdCharacterID(), 2);
  Quenthal::VARNSaveLoadManager::Instance().SetIntFromCore("secondCharacterID", 6);
  EXPECT_EQ(CharactersManager::secondCharacterID(), 6);
}

TEST(RosterNames, ClassNamesComeFromTheActiveLanguage) {
  Engine::TestHost host;
  {
    // A core that is not started has no locale service.
    Quenthal::Testing::TempFolder resources;
    std::filesystem::create_directories(resources.Path() / "Core");
    std::ofstream(resources.Path() / "Core" / "config.json") << R"({"servicesFacade":{"initializeCoreAutomatically":false}})";
    Engine::Resources::SetRoot(resources.Path());
    Orvandel::Core::Reset();
    EXPECT_EQ(CharactersManager::GetCharacterClassName(EnumClass::Mage), "") << "no locale service, no name";
    Orvandel::Core::Reset();
    Engine::Resources::SetRoot({});
  }
  Quenthal::Testing::ShippedCoreHost core(host);
  ASSERT_TRUE(core.Started());
  EXPECT_EQ(CharactersManager::GetCharacterClassName(EnumClass::WeaponShield), "Warrior");
  EXPECT_EQ(CharactersManager::GetCharacterClassName(EnumClass::Shinobi), "Shinobi");
  EXPECT_EQ(CharactersManager::GetCharacterClassName(EnumClass::Count), "");
}

}  // namespace
