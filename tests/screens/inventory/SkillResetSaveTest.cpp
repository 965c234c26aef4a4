// A paid skill reset reaches the saved party: the hub's heroes keep their
// skill levels in the roster records, which the next start reads, and the
// skills screen writes them only when it closes with the party changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/popups/EnumPopup.h"
#include "app/popups/PopupController.h"
#include "app/popups/SystemPopups.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/skills/SkillsManager.h"
#include "combat/records/RosterSave.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/UIItem.h"
#include "screens/inventory/SkillDetail.h"
#include "screens/inventory/SkillsPopupController.h"
#include "state/SharedManager.h"
#include "tests/screens/inventory/InventoryScreenFixture.h"

namespace Quenthal {
namespace {

class SkillResetSave : public Testing::InventoryScreenFixture {
 protected:
  // The hub heroes' records as the party's save writes them.
  void SaveParty() {
    for (size_t slot = 0; slot < shared->PlayerUI.size(); ++slot) {
      IMenuHero* hero = shared->PlayerUI[slot].Get();
      if (!hero) continue;
      hero->RebuildSkills();
      shared->SaveCurrentCharacterUnderSpecifiedID(*hero, SharedManager::PlayerExperienceLevel(), slot == 2);
    }
  }
  // The damage bonus's level in each saved record of the party's classes, as
  // the next start reads them ("" where a record lists none).
  std::string SavedDamageBonus() const {
    const std::optional<Engine::JsonValue> records = RosterSave::Read("test");
    std::string levels;
    if (!records) return "<unreadable>";
    for (const auto& ui : shared->PlayerUI) {
      const IMenuHero* hero = ui.Get();
      if (!hero) continue;
      for (const Engine::JsonValue& record : records->Items()) {
        if (RosterSave::RecordClass(record) != static_cast<int32_t>(hero->HeroClass())) continue;
        const Engine::JsonValue* skills = record.Find("Skills");
        const Engine::JsonValue* level = skills ? skills->Find(EnumName(EnumSkills::DamageBonus)) : nullptr;
        levels += (level && level->IsString() ? level->AsString() : std::string("-")) + ";";
      }
    }
    return levels;
  }
};

TEST_F(SkillResetSave, APaidResetClosedIsReadBackAsNoLevelsByTheNextStart) {
  SkillsManager* skills = SkillsManager::Instance();
  ASSERT_NE(skills, nullptr);
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // Three points on the damage bonus, saved with the party as an upgrade leaves them.
  save.SetStringFromCore(SkillsManager::SaveKey, R"({"0":3})");
  skills->LoadSkillPoints();
  SaveParty();
  const std::string before = SavedDamageBonus();
  ASSERT_EQ(std::count(before.begin(), before.end(), ';'), 3) << before;
  ASSERT_EQ(before.find('-'), std::string::npos) << "every record lists the bonus: " << before;
  shared->SetDiamonds(250, "test");

  ScriptInput();
  VARNPopupManager* popups = VARNPopupManager::Instance();
  popups->ShowSkillsPopup(false, EnumSkillTab::Passive);
  SkillsPopupController* screen = nullptr;
  ASSERT_TRUE(host.RunUntil(
      [&] {
        PopupController* front = popups->GetCurrentPopup();
        screen = front ? front->GetComponent<SkillsPopupController>() : nullptr;
        return screen && !popups->IsWhileShowing() && screen->skillDetail;
      },
      400));
  host.StepSeconds(1);
  // The reset button, and its price confirmed.
  Engine::UIItem* reset = screen->skillDetail->buttonResetSkills.Get();
  ASSERT_NE(reset, nullptr);
  reset->SimulateClick();
  const ConfirmationPopupRequest* asked = nullptr;
  for (const PopupAction& request : popups->Queue())
    if (const auto* confirm = request.ArgumentsAs<ConfirmationPopupRequest>()) asked = confirm;
  ASSERT_NE(asked, nullptr) << "the reset asks its price";
  asked->confirmationAction();
  // The confirmation itself, shown after its action ran here, goes by the back key.
  const auto front = [&] { return popups->GetCurrentPopup(); };
  ASSERT_TRUE(host.RunUntil([&] { return !popups->IsWhileShowing() && popups->Queue().empty(); }, 400));
  if (front() && front()->Type != EnumPopup::Skills) {
    input->TapKey(Engine::Input::BackKey);
    host.Step(2);
  }
  ASSERT_TRUE(host.RunUntil(
      [&] { return front() && front()->Type == EnumPopup::Skills && !popups->IsWhileHiding && !popups->IsWhileShowing(); },
      400));
  ASSERT_EQ(shared->Diamonds(), 0) << "the reset was paid";
  screen->InitiateHidePopup();
  ASSERT_TRUE(host.RunUntil([&] { return !popups->GetCurrentPopup(); }, 400)) << "the screen closes";
  host.StepSeconds(1);

  // The next start: the allocation and the party's records read from the save.
  skills->LoadSkillPoints();
  EXPECT_EQ(skills->GetSkillPointsSpentOnSkill(EnumSkills::DamageBonus), 0);
  EXPECT_EQ(SavedDamageBonus(), "-;-;-;") << "the refunded levels stayed in the saved party";
}

}  // namespace
}  // namespace Quenthal
