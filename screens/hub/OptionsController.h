#pragma once
// The settings popup. Creation wires it to the social network, the player
// profile and the name field; Setup fills it from the stored state (the
// popup manager runs it once on each new popup, the popup again 0.1 s after
// the application resumes). Its buttons are bound while it is shown.
//
// Rules it keeps:
//   - The three switches read and write their keys at once; the popup saves
//     once, when it is destroyed, and only when the friendly-battle or the
//     boost switch ended up different from Setup's values.
//   - Outside "Main_Scene" the avatar cannot be changed: the frame greys,
//     the gear hides and the avatar button does nothing.
//   - Handlers kept by the social network and the profile are removed when
//     the popup is destroyed, so a late event finds nothing.
// Main thread; Instance is the popup created last, null once it is gone.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace Engine {
class Sprite;
class SlicedSprite;
class UIItem;
}  // namespace Engine
namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}  // namespace Orvandel::Localization
namespace PM::CoreModule {
struct FacebookLoginResult;
}

namespace Quenthal {

class UITextOutlineInput;
class ValueDotsController;

class OptionsController : public ::Engine::Behaviour, public ::Engine::SceneSingleton<OptionsController> {
 public:
  using Label = ::Orvandel::Localization::LocalizedTextMesh;
  using Button = ::Engine::Handle<::Engine::UIItem>;

  // The alias the game-services account is linked to the cloud save under.
  static constexpr const char* GameServicesAlias = "GameServices";
  static constexpr const char* FriendlyBattlePopupsKey = "_is_friendly_battle_popups_enabled";
  static constexpr const char* BoostInGameKey = "_boost_in_game";
  static constexpr const char* QuickChestsKey = "_quick_chests";
  static constexpr float ResumeSetupDelaySeconds = 0.1f;

  OptionsController();
  ~OptionsController() override;

  // ---- state ----
  bool friendlyBattlePopupsStateBefore = true;
  bool boostsInGameStateBefore = true;

  // ---- content, set by the popup's builder ----
  ::Engine::Handle<ValueDotsController> MusicVolume, SoundVolume;
  ::Engine::Handle<Label> PlayerIDLabel;
  ::Engine::Handle<Label> labelGameVersion;
  ::Engine::Handle<UITextOutlineInput> NameField;
  ::Engine::Handle<::Engine::GameObject> loginFBObject, logoutFBObject;
  ::Engine::Handle<::Engine::GameObject> googleServicesButton, loginGSObject, logoutGSObject;
  ::Engine::Handle<::Engine::GameObject> RedeemCodeButton, ManageConsentsButton, SupportButton;
  ::Engine::Handle<::Engine::GameObject> RestoreButton, debugButton;
  ::Engine::Handle<Label> labelFriendlyBattleInvitations, labelBoostInGame, labelQuickChests;
  ::Engine::Handle<::Engine::Sprite> spritePlayerAvatar;
  ::Engine::Handle<::Engine::Sprite> spritePlayerAvatarIconGear;
  ::Engine::Handle<::Engine::SlicedSprite> spritePlayerAvatarStandardFrame, spritePlayerAvatarFrame;
  ::Engine::Handle<::Engine::GameObject> vipBadge;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> vipLvl;
  Button buttonLoginFB, buttonLanguage, buttonRedeemCode, buttonPrivacySettings, buttonLoginServices,
      buttonOpenDebugMenu, buttonOpenTheater, buttonContactSupport, buttonNotifications,
      buttonToggleFriendlyBattleInvitations, buttonToggleBoostInGame, buttonProfileAvatar, buttonShowProfilesPopup,
      buttonQuickChests, buttonRestore;

  // ---- operations ----
  void Setup();
  void SetAvatar(int32_t avatarId);
  void setupBottomButtons();
  void SetFBButton(bool login);
  void SetGSButton(bool login);
  void SetToggleFriendlyBattlePopupState();
  void SetToggleBoostInGamePopupState();
  void SetToggleQuickChestsState();
  // Percent-escapes a text for a mail link (lower-case hex, a space as %20).
  static std::string MyEscapeURL(const std::string& text);
  void clickICloudInfo();

  // The build label: "V", the version, "-" and each of the five data-set
  // revisions, "-", "A" or "B", "-", the realm.
  static std::string BuildLabel(const std::string& version, const float (&revisions)[5], bool groupB,
                                int32_t realmId);
  // The support mail's link ("mailto:…?subject=…&body=…").
  std::string SupportEmailLink() const;

  // ---- click handlers ----
  void ClickFBButton();
  void ClickLanguage();
  void ClickRedeem();
  void ClickManageConsents();
  void ClickGSButton();
  void ClickDebug();
  void ClickCutscenesTheater();
  void SupportEmail();
  void ClickNotificationsButton();
  void ClickToggleFriendlyBattleInvitations();
  void ClickToggleBoostInGame();
  void ChangeAvatar();
  void ShowProfilesPopup();
  void ClickChangeQuickChest();
  void restorePurchases();
  void setMusicVolume(int32_t level);
  void setSoundVolume(int32_t level);

  // The consent routine: asks for privacy policy and analytics and waits.
  ::Engine::Routine ShowConsent();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Social network and profile events (kept by longer-lived objects).
  void OnFacebookLoginSuccess(const ::PM::CoreModule::FacebookLoginResult& result);
  void OnFacebookLogoutSuccess();
  void OnFacebookInitialized();
  void OnNicknameSet(const std::string& nickname);
  void OnNameFieldFocus(bool focused);
  void SubscribeToLongerLived(bool subscribe);
  // The buttons' handlers, attached while the popup is shown.
  void BindButtons(bool bind);
  void AttachButtons() { BindButtons(true); }
  void DetachButtons() { BindButtons(false); }
  void SetNamePlaceholder(const std::string& text);
  void RefreshBuildLabel();
  // Whether the game-services alias is on the default cloud container.
  static bool IsLinked();
  void OnAliasAssigned(bool isSuccessful, bool requiresCoreRestart);
  void OnAliasCleared(bool cleared);
  void FlipSwitch(const char* key, bool defaultValue);

  // The run is ending: its core goes with it and is not to be woken again.
  bool quitting_ = false;
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Quenthal
