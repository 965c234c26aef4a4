#pragma once
// The clan form, one view of the clan screen (the Create entry, reached by
// the no-clan bar's Create and the clan bar's Settings). At each Show it
// decides by the player's clan which form it shows:
//   - creation: name, description, type (Open at first), a required team
//     power switched on or off with a slider of steps of 100 up to remote
//     "_GAME_TEAM_MAX_POWER", country and badge, and the price of remote
//     "_GAME_CREATE_CLAN_PRICE_DIAMONDS"; Create asks the server and, on its
//     success only, takes the price (never more than the player holds) and
//     routes the screen to Members;
//   - settings: the clan's values, its members and id, the leave button;
//     only the leader and co-leaders see the save button, the others a
//     cover over the form.
// A country or badge picked in the choosers lasts as long as the view (one
// opening of the screen) and is shown and sent by both forms; the settings
// form starts from the clan's badge until one is picked. The name and
// description pass the bad-word filter when they lose focus. The back key
// is locked from a create request until its answer. Main thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/RunWide.h"
#include "net/server/Clan.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/api/OPLUXRequest.h"
#include "screens/clans/ClanView.h"

namespace Engine {
class UIItem;
class UIScrollBar;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ClanBadgeEntryController;
class UITextOutlineInput;

class ClanViewCreateController final : public ClanView {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  H<::Engine::GameObject> RequiredPowerScrollBarContent;
  H<::Engine::UIScrollBar> RequiredPowerScrollBar;
  H<::Engine::GameObject> RequiredPowerTick;
  H<Label> RequiredPowerLabel;
  // Indexed by the type's number: Closed, Private, Open.
  std::array<H<::Engine::GameObject>, 3> ClanTypeTicks;
  H<::Engine::GameObject> ButtonCreate, ButtonUpdate, ContentUpdate, EditionDisabledContainer;
  H<UITextOutlineInput> NameInput, DescriptionInput;
  H<Label> MembersLabel, ClanIDLabel, ClanCountryLabel, ClanCreatePriceLabel;
  H<ClanBadgeEntryController> clanBadgeController;
  H<::Engine::UIItem> buttonCountry, buttonBadge, buttonTick, buttonCreate, buttonUpdate, buttonLeave,
      buttonContentTypeOpen, buttonContentTypePrivate, buttonContentTypeClosed;

  void Show(Callback callback = {}) override;
  void SetupCreate();
  void SetupUpdate();
  void ResetSettings();
  void SetupRegion(const std::string& countryCode);
  void SetupBadge();
  void SelectBadge();
  void SelectCountry();
  void ClanTypeClick_Open() { SelectType(OPLUX::Clan::Type::Open); }
  void ClanTypeClick_Private() { SelectType(OPLUX::Clan::Type::Private); }
  void ClanTypeClick_Closed() { SelectType(OPLUX::Clan::Type::Closed); }
  void TurnOffAllClanTypeTicks();
  void RequiredPowerClick();
  void TurnOnRequiredPower(int32_t value);
  void TurnOffRequiredPower();
  void OnRequiredPowerScrollChange(::Engine::UIScrollBar* scrollBar);
  void CreateClanClick();
  void UpdateClanClick();
  void LeaveClanClick();
  void Refresh() {}

  // What the form would send.
  int32_t RequiredPowerValue() const { return _requiredPowerValue; }
  OPLUX::Clan::Type SelectedClanType() const { return _selectedClanType; }
  const std::optional<std::string>& SelectedCountryCode() const { return _selectedCountryCode; }
  const std::optional<std::string>& SelectedBadgeCode() const { return _selectedBadgeCode; }
  // The text the country label shows, which is what the form sends.
  const std::string& ShownCountry() const { return shownCountry_; }

  // The player may change the clan: he leads it or is one of its co-leaders.
  static bool MayEdit(const OPLUX::Clan& clan);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(bool bind);
  void SelectType(OPLUX::Clan::Type type);
  // The required power's label shows the value the form would send.
  void ShowRequiredPowerValue();
  void NameFocusChanged(bool focused);
  void DescriptionFocusChanged(bool focused);
  void RegionSelected(const std::string& code);
  void BadgeSelected(const std::string& code);
  std::string NameText() const;
  std::string DescriptionText() const;
  std::string BadgeText() const;
  // The create's own success: the one charge. The answers below may find
  // the view gone (none); they run anyway.
  static void Charge();
  // The new clan loaded after the charge.
  static void Created(ClanViewCreateController* view, const OPLUX::Clan& clan);
  // The create refused, or the clan made but its load failed.
  static void CreateFailed(ClanViewCreateController* view, OPLUX::ErrorType type, const std::string& message,
                           const OPLUX::OPLUXRequest& request);
  // The server has the new settings: they reach the player's clan even with the screen closed.
  static void Saved(ClanViewCreateController* view, const std::string& name, const std::string& description,
                    OPLUX::Clan::Type type, const std::string& badge, const std::string& country,
                    int32_t requiredPower);
  static void Left(ClanViewCreateController* view);

  int32_t _requiredPowerValue = 0;
  OPLUX::Clan::Type _selectedClanType = OPLUX::Clan::Type::Open;
  std::optional<std::string> _selectedCountryCode;
  std::optional<std::string> _selectedBadgeCode;
  std::string shownCountry_;
  // Held from a create request until its answer.
  ::Engine::LockToken createLock_;
  // The diamonds the last founding took, for its log line.
  static inline int32_t lastCharge_ = 0;
  static inline ::Engine::RunWide runWide_{lastCharge_};
};

}  // namespace Quenthal
