/*
 * Offers three perks from the competitive run, passes the chosen perk or the heal back to it, and
 * shows the fight hero's numbers in a second view. The opener calls PrepareScreen to fill the
 * offer before it presents the popup, and FinishSetup once the popup is on screen. Pick and
 * PickHeal both check lockedButtons, apply their effect through CompetitiveGameplayManager and end
 * in Hide, which sets the lock again. Clicks are bound while the component is enabled, and a
 * single-mode scene load destroys the whole object.
 */
#include "screens/modes/PerksPopupController.h"

#include <fmt/format.h>

#include "app/popups/VARNPopupManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/TextCase.h"
#include "engine/ui/ClickBindings.h"
#include "screens/modes/ColosseumPerkTable.h"
#include "screens/modes/CompetitiveGameplayManager.h"

namespace Quenthal {
namespace {

std::string WholeNumber(float value) { return std::to_string(::Engine::Mathf::ToLong(value)); }

// A handle that is unset or whose object is gone is passed over, so content without one of these
// parts still works.
void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (::Engine::GameObject* o = object.Get()) o->SetActive(active);
}

// The full-stats view's title of a perk line; its HP line is "HEALTH".
std::string LineTitleKey(EnumPerkType perk) {
  return perk == EnumPerkType::HP ? "ID_STAT_HEALTH_TITLE" : PerksPopupController::PerkNameKey(perk);
}

}  // namespace

PerksPopupController::PerksPopupController() = default;

// The scene event is static and outlives this screen, so the subscription must not survive it.
// OnDestroy empties sceneLoaded_, which keeps this from unsubscribing a second time.
PerksPopupController::~PerksPopupController() {
  if (sceneLoaded_) ::Engine::SceneManager::SceneLoaded() -= sceneLoaded_;
}

// The bound delegate is kept in a member because the later removal has to name the same one that
// was added.
void PerksPopupController::Awake() {
  sceneLoaded_ = ::Engine::Delegate<void(::Engine::Scene*, ::Engine::LoadSceneMode)>::Bind(
      this, &PerksPopupController::OnSceneLoaded);
  ::Engine::SceneManager::SceneLoaded() += sceneLoaded_;
}

void PerksPopupController::OnEnable() {
  isPerksPopupActive = true;
  lockedButtons = false;
  Bind(true);
}

void PerksPopupController::OnDisable() {
  isPerksPopupActive = false;
  Bind(false);
}

// One table serves both binding and unbinding, so a button added here is also released when the
// screen is disabled.
void PerksPopupController::Bind(bool on) {
  const std::pair<::Engine::Handle<::Engine::UIItem>*, void (PerksPopupController::*)()> bindings[] = {
      {&buttonPerk1, &PerksPopupController::PickPerk1},           {&buttonPerk2, &PerksPopupController::PickPerk2},
      {&buttonPerk3, &PerksPopupController::PickPerk3},           {&buttonHeal, &PerksPopupController::PickHeal},
      {&checkFullStatsButton, &PerksPopupController::ShowFullStats},
      {&closeFullStatsButton, &PerksPopupController::HideFullStats},
  };
  ::Engine::BindClicks(this, bindings, on);
}

void PerksPopupController::OnDestroy() {
  if (sceneLoaded_) ::Engine::SceneManager::SceneLoaded() -= sceneLoaded_;
  sceneLoaded_ = {};
  ReleaseInstance();
}

// An additive load leaves the current scenes in place and the screen with them; a single load
// replaces them, and the kept popup must go too.
void PerksPopupController::OnSceneLoaded(::Engine::Scene*, ::Engine::LoadSceneMode mode) {
  if (mode == ::Engine::LoadSceneMode::Single) ::Engine::Object::Destroy(GetGameObject());
}

// ---- the offer -----------------------------------------------------------------------

std::string PerksPopupController::PerkNameKey(EnumPerkType perk) {
  // A perk whose enum name is Damage gets the key ID_STAT_DAMAGE_TITLE; renaming an enum value
  // therefore changes the text key.
  return fmt::format("ID_STAT_{}_TITLE", ::Engine::ToUpperInvariant(EnumName(perk)));
}

std::string PerksPopupController::PerkValueText(EnumPerkType perk) {
  const ColosseumPerk* row = ColosseumPerkRow(perk);
  // A perk without a table row is treated as a plain number. A value of 15 reads "+15%" for a
  // share and "+15" otherwise.
  const bool share = row && row->share;
  return "+" + WholeNumber(CompetitiveGameplayManager::GetPerkValue(perk)) + (share ? "%" : "");
}

void PerksPopupController::PrepareScreen() {
  lockedButtons = true;
  CompetitiveGameplayManager* run = CompetitiveGameplayManager::Instance();
  // Without a run the offer is three Count entries, which SetupPerk shows as blanks. The lines
  // below index three slots unchecked, so GetRandomPerks must return at least three.
  currentPerksList = run ? run->GetRandomPerks()
                         : std::vector<EnumPerkType>(3, EnumPerkType::Count);
  SetupPerk(currentPerksList[0], spritePerk1.Get(), namePerk1.Get(), valuePerk1.Get());
  SetupPerk(currentPerksList[1], spritePerk2.Get(), namePerk2.Get(), valuePerk2.Get());
  SetupPerk(currentPerksList[2], spritePerk3.Get(), namePerk3.Get(), valuePerk3.Get());
  // The run's first choice comes before any victory: no heal then.
  if (CompetitiveGameplayManager::WIN != 0) {
    if (::Engine::GameObject* row = perks.Get()) {
      ::Engine::Vector3 at = row->GetTransform()->LocalPosition();
      // The perks move aside to make room for the heal; their y and z stay as the content set
      // them.
      at.x = PerksWithHealX;
      row->GetTransform()->SetLocalPosition(at);
    }
    SetActive(healContainer, true);
  }
}

void PerksPopupController::SetupPerk(EnumPerkType perk, ::Engine::Sprite* sprite, Label* name, Label* value) {
  // Count lies one past the real perks and marks an empty slot: its icon is switched off and both
  // texts are cleared.
  const bool shown = perk < EnumPerkType::Count;
  if (sprite) {
    sprite->GetGameObject()->SetActive(shown);
    if (shown) sprite->SetSprite(CompetitiveGameplayManager::GetPerkIconName(perk));
  }
  if (name) {
    // The name is a text key for SetText to look up, while the value is finished text and is
    // written as it is.
    if (shown)
      name->SetText(PerkNameKey(perk));
    else
      name->SetTextDirectly("");
  }
  if (value) value->SetTextDirectly(shown ? PerkValueText(perk) : "");
}

// ---- choosing ------------------------------------------------------------------------

void PerksPopupController::Pick(size_t slot) {
  if (lockedButtons || slot >= currentPerksList.size()) return;
  const EnumPerkType perk = currentPerksList[slot];
  ::Engine::Debug::Log(fmt::format("Perks: picked {}", EnumName(perk)));
  // Without a run the pick changes nothing and just closes the popup.
  if (CompetitiveGameplayManager* run = CompetitiveGameplayManager::Instance()) run->AddPerk(perk);
  Hide();
}

void PerksPopupController::PickHeal() {
  if (lockedButtons) return;
  ::Engine::Debug::Log("Perks: healed");
  if (CompetitiveGameplayManager* run = CompetitiveGameplayManager::Instance()) run->Heal();
  Hide();
}

void PerksPopupController::Hide() {
  lockedButtons = true;
  if (PopupController* popup = ReferencedPopup.Get()) popup->HideClick();
}

// ---- the full stats ------------------------------------------------------------------

void PerksPopupController::ShowFullStats() {
  const ::Engine::GameObject* heal = healContainer.Get();
  // Noted before the heal is switched off below, so that HideFullStats brings it back only if it
  // was on offer.
  isHealActive = heal && heal->ActiveSelf();
  SetActive(fullStatsContainer, true);
  SetActive(perks, false);
  SetActive(healContainer, false);
  SetupFullStats();
}

void PerksPopupController::HideFullStats() {
  lockedButtons = false;
  SetActive(fullStatsContainer, false);
  SetActive(perks, true);
  if (isHealActive) SetActive(healContainer, true);
}

// Works by setting the hero's rage to zero, asking for the damage and putting the rage back, so
// the fight's own state is unchanged afterwards.
float PerksPopupController::DamageWithoutRage(CharacterBase& hero) {
  const int32_t rage = hero.FORCED_RAGE;
  hero.FORCED_RAGE = 0;
  const float damage = hero.Damage();
  hero.FORCED_RAGE = rage;
  return damage;
}

void PerksPopupController::SetupFullStats() {
  GameManager* fight = GameManager::Instance();
  CharacterBase* hero = fight ? fight->Player.Get() : nullptr;
  // Without a fight or a hero the labels keep whatever text they had.
  if (!hero) return;
  if (Label* label = baseDmg.Get()) label->SetText("ID_BASE_DAMAGE", WholeNumber(hero->FORCED_DAMAGE));
  if (Label* label = baseMaxHP.Get()) label->SetText("ID_BASE_HP", WholeNumber(hero->FORCED_MAX_HP));
  if (Label* label = currentDmg.Get()) label->SetText("ID_CURRENT_DAMAGE", WholeNumber(DamageWithoutRage(*hero)));
  if (Label* label = currentMaxHP.Get()) label->SetText("ID_CURRENT_HP", WholeNumber(hero->MaxHP()));

  const CompetitiveGameplayManager* run = CompetitiveGameplayManager::Instance();
  for (size_t i = 0; i < PerkLines; ++i) {
    Label* label = perkPercent[i].Get();
    // The same index picks the label and the table row, so perkPercent and ColosseumPerks must
    // keep the same order and both hold PerkLines entries.
    const ColosseumPerk& row = ColosseumPerks[i];
    if (!label) continue;
    std::string text = VARNPopupManager::Localized(LineTitleKey(row.perk));
    bool lit = false;
    // Shares are stored as fractions: 0.25 is written as " +25%". The line lights up for a share
    // above zero.
    if (row.share) {
      const float share = hero->*(row.share);
      text += " +" + ::Engine::FloatToText(share * 100) + "%";
      lit = share > 0;
    } else if (row.perk == EnumPerkType::Rage) {
      text += ": " + VARNPopupManager::Localized(hero->FORCED_RAGE > 0 ? "ID_SKILLS_ACTIVE" : "ID_INACTIVE");
      lit = hero->FORCED_RAGE >= 1;
    } else {
      // The remaining perks are counts: 3 reads ": 3" for ImmuneToHits and " +3" for the others.
      const int32_t count = hero->*(row.count);
      text += (row.perk == EnumPerkType::ImmuneToHits ? ": " : " +") + std::to_string(count);
      lit = count >= 1;
    }
    if (run && run->IsMaxValueReached(*hero, row.perk))
      text += fmt::format(" <color=red>({})</color>", VARNPopupManager::Localized("ID_FULL_STAMINA"));
    label->SetTextDirectly(text);
    label->SetColor(lit ? Yellow : Grey);
  }
}

}  // namespace Quenthal
