#pragma once
// The hero carousel: a row of class slots, the previewed hero standing on
// the hub figure of the party slot being edited, the hero-statistics panel
// and the select and rubies buttons under it. One component serves the hero
// selection screen and the skins screen, chosen by its location: in the hero
// selection it unlocks heroes (two taps each), puts them into the party and
// moves the hero-choice tutorial on; the unlock animation (dimmer, two
// particle helixes, camera shakes, the hero darkened then revealed) serves
// both. The skins screen's outfit side binds its own buttons.
//
// Rules it keeps:
//   - A branch that names a location does nothing in the other; a location
//     outside the two does nothing at all.
//   - Nothing is charged when the balance is short: the game-wide popup
//     opens instead and no confirmation opens.
//   - The unlock animation holds the back key and the touch input and gives
//     both back at its end or when the carousel goes; a carousel gone
//     mid-animation also puts the hub figure back in its place and colours.
//   - Confirmation blinks carry this instance's id, so two carousels never
//     stop each other's loops.
// Main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/utils/TutorialProgress.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/particles/MinMaxGradient.h"
#include "engine/tween/Sequence.h"
#include "screens/heroes/CharactersSelectorEnums.h"
#include "state/UISkinData.h"

namespace Engine {
class Camera;
class JsonValue;
class GameObject;
class ParticleSystem;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class CharacterBase;
class CharactersSelectionPopupController;
class SkinsSelectionPopupController;
class UISkinGroup;
class UICharactersSelectionSkills;
class UICharactersSelectorSlot;
class UIHeroStatisticsController;
class UIObjectPositionToTextMesh;
struct CameraShakeSpec;

class UICharactersSelector final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* UnlockSound = "UnlockCharacter";
  static constexpr const char* UnlockSource = "charactersSelectior";
  static constexpr const char* WalletSource = "_";
  // Heights and depths of the buttons' parts while they move.
  static constexpr float RubiesButtonShownY = 63.3f, HeroNameRaisedY = 50, HiddenY = 0;
  static constexpr float PadNormalY = 12.35f, PadConfirmationY = 32;
  static constexpr int32_t CharacterFrontDepth = 75;

  // The rubies price of Paladin and Shinobi; 0 for every other class.
  static int32_t RubiesPrice(EnumClass characterClass);
  static bool IsUnlockByRubies(EnumClass characterClass) { return RubiesPrice(characterClass) > 0; }
  // The camera shake of a level (2, 3, 4; any other is the gentle one).
  static CameraShakeSpec ShakeSpec(int32_t level, float duration);
  // The start colours of the swap particles for a class.
  static ::Engine::MinMaxGradient SwapGradient(EnumClass characterClass);
  // Puts `chosen` in the party, in party slot `slot` (0 to 2).
  static void PutInPartySlot(EnumClass chosen, int32_t slot);
  // Moves the hero-choice track on from the choosing step a hero was chosen
  // at; any other step stays.
  static void AdvanceHeroChoice(EnumTutorialNewCharacters step);
  // Shows or hides the rig of the hub figure of party slot `slot` (0 to 2).
  static void SetHubFigureShown(int32_t slot, bool shown);

  CharactersLocation currentCharactersLocation = CharactersLocation::CharactersSelection;
  EnumClass currentlySelectedClass = EnumClass::Count;
  EnumClass currentlyPreviewedClass = EnumClass::Count;
  ::Engine::Handle<UICharactersSelectorSlot> currentlySelectedSlot;
  int32_t idOfCurrentlySelectedClassSlot = 0;
  bool isCharacterPreviewBeingChanged = false;
  bool isCharacterUnlockConfirmation = false;
  bool isCharacterUnlockConfirmation_rubies = false;
  ::Engine::Vector3 characterInitialPos;
  ::Engine::MinMaxGradient colorPsCharacterSwap;

  // Scene values.
  std::vector<::Engine::Handle<UICharactersSelectorSlot>> charactersSlots;
  ::Engine::Handle<::Engine::Camera> camera;
  ::Engine::Handle<::Engine::UIItem> buttonSelect;
  ::Engine::Handle<::Engine::Sprite> spriteSelectBackground;
  ::Engine::Handle<Label> labelSelect;
  ::Engine::Handle<Label> labelUnlockForFree;
  ::Engine::Handle<::Engine::GameObject> unlockContent;
  ::Engine::Handle<Label> labelPrice;
  ::Engine::Handle<::Engine::Sprite> spriteCurrencyIcon;
  // Keeps the currency icon beside the price text, whatever its length.
  ::Engine::Handle<UIObjectPositionToTextMesh> labelPricePosToTm;
  ::Engine::Handle<::Engine::Sprite> spriteConfirmationPad;
  ::Engine::Handle<Label> labelConfirmation;
  ::Engine::Handle<::Engine::Sprite> spriteConfirmationMask;
  ::Engine::Handle<::Engine::UIItem> buttonRubies;
  ::Engine::Handle<Label> labelRubiesPrice;
  ::Engine::Handle<::Engine::Sprite> spriteConfirmationPad_r;
  ::Engine::Handle<Label> labelConfirmation_r;
  ::Engine::Handle<::Engine::Sprite> spriteConfirmationMask_r;
  ::Engine::Handle<Label> labelHeroName;
  ::Engine::Handle<::Engine::Sprite> spriteDimmer;
  std::array<::Engine::Handle<::Engine::ParticleSystem>, 2> psHelix;
  std::array<std::vector<::Engine::Handle<::Engine::GameObject>>, 2> helixWaypoints;
  std::array<::Engine::Handle<::Engine::ParticleSystem>, 3> psUnlockFinish;
  std::array<::Engine::Handle<::Engine::ParticleSystem>, 2> psCharacterSwap;
  ::Engine::Handle<UIHeroStatisticsController> heroStatistics;
  ::Engine::Handle<CharactersSelectionPopupController> charactersSelectionController;
  ::Engine::Handle<UICharactersSelectionSkills> charactersSelectionSkills;

  // ---- The skins screen's side (the last section of the .cpp) ----
  static constexpr const char* SkinWalletSource = "_";
  static constexpr float UnlockMethodNormalY = 46, UnlockMethodConfirmationY = 61;
  static constexpr float SkinPriceGroupSaleY = -3.4f, SkinPriceGroupNormalY = 2;
  ::Engine::Handle<SkinsSelectionPopupController> skinsSelectionController;
  ::Engine::Handle<UISkinGroup> skinGroup;
  UISkinData currentSkinData;
  bool isSkinUnlockVcDiamondsConfirmation = false;
  bool isSkinUnlockVcRubiesConfirmation = false;
  UISkinDataList availableSkinsToUnlock;
  bool unlockRandomSkin = false;
  // One buy button's parts: price, main price group, sale-info group with
  // the old price, and the confirmation set.
  struct SkinBuyButton {
    ::Engine::Handle<::Engine::UIItem> button;
    ::Engine::Handle<Label> labelPrice;
    // Keeps the currency icon just left of the price, whatever its length.
    ::Engine::Handle<UIObjectPositionToTextMesh> iconBesidePrice;
    ::Engine::Handle<::Engine::GameObject> containerMain;
    ::Engine::Handle<::Engine::GameObject> containerSaleInfo;
    ::Engine::Handle<Label> labelOldPrice;
    ::Engine::Handle<::Engine::Sprite> spritePad;
    ::Engine::Handle<Label> labelConfirmation;
    ::Engine::Handle<::Engine::Sprite> spriteMask;
  };
  ::Engine::Handle<::Engine::UIItem> buttonSelectSkin;
  ::Engine::Handle<::Engine::Sprite> spriteSelectSkinBackground;
  ::Engine::Handle<Label> labelSelectSkin;
  ::Engine::Handle<Label> labelUnlockMethod;
  SkinBuyButton skinDiamonds;
  SkinBuyButton skinRubies;
  ::Engine::Handle<::Engine::UIItem> buttonRandomSkin;
  ::Engine::Handle<Label> labelRandomSkinPrice;
  ::Engine::Handle<::Engine::Sprite> spriteRandomSkinMask;
  ::Engine::Handle<Label> labelHeroLocked;
  ::Engine::Handle<Label> labelSkinPartsCaption;
  ::Engine::Handle<Label> labelSkinPartsCount;
  ::Engine::Handle<Label> labelEventExplanation;
  ::Engine::Handle<Label> labelEventProgress;
  ::Engine::Handle<Label> labelLimitedLaunchPrice;
  ::Engine::Handle<Label> labelSaleEnd;

  // The random outfit's price, "_GAME_SKIN_RANDOM_RUBIES_PRICE" (10 unset).
  static int32_t RandomSkinPrice();
  // Another hero under view in the skins screen: his name and skin list.
  void SkinsHeroChanged();
  // Shows a hero record (a skin preview) on hub figure 1.
  void SetCharacterPreview(const ::Engine::JsonValue& record);
  void SetSkinSelectionOptions();
  void SetRandomSkinButton();
  void TryToSelectSkin();
  void TryToUnlockSkinVcDiamonds();
  void TryToUnlockSkinVcRubies();
  void TryToUnlockRandomSkinVcRubies();
  void UnlockSkin(int32_t price, EnumCurrencyType currency);
  void ResetSkinUnlockVcMethods();
  void TweenSkinUnlockVcDiamondsToConfirmation();
  void TweenSkinUnlockVcRubiesToConfirmation();
  void TweenSkinUnlockVcDiamondsToNormal();
  void TweenSkinUnlockVcRubiesToNormal();

  // The party slot being edited (0..2); 0 in the skins screen.
  int32_t CurrentCharacterSlot() const;

  void SetStartingCharacter(EnumClass characterClass);
  void SetCharacterPreview();
  void SelectHero();
  void UnlockByRubies();
  void RefreshCharactersState();
  void UnlockTween(std::function<void()> followUp = {});
  void SetButtonSelectHero();
  void RefreshCharacterStatistics();
  void CheckForInPartyInconsistencies();
  void PlayParticlesCharacterSwap();
  void ShakeCamera(int32_t level, float duration);

  void TweenCharacterUnlockToConfirmation();
  void TweenCharacterUnlockToConfirmation_Rubies();
  void TweenCharacterUnlockToNormal();
  void TweenCharacterUnlockToNormal_Rubies();
  void TweenCharacterUnlockToFullWhite();

  // The price the select button shows and charges for the highlighted slot.
  int64_t SelectPrice() const;
  bool IsUnlockAnimationRunning() const { return unlock_.IsActive(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool InSkins() const { return currentCharactersLocation == CharactersLocation::Skins; }
  void BindSkinButtons(bool bind);
  void TryToUnlockSkin(EnumCurrencyType currency);
  void SkinBuyToConfirmation(SkinBuyButton& parts, bool& flag, const char* sequenceId, const char* blinkId);
  void SkinBuyToNormal(SkinBuyButton& parts, bool& flag, const char* sequenceId, const char* blinkId);
  void PlaySkinUnlock();
  bool InSelection() const { return currentCharactersLocation == CharactersLocation::CharactersSelection; }
  bool KnownLocation() const {
    return InSelection() || currentCharactersLocation == CharactersLocation::Skins;
  }
  EnumCharacterState SlotState() const;
  void UnlockCharacter();
  // Steps 4 and 5 of an unlock: the animation with the tutorial rule.
  void FinishUnlock();
  void RubiesButtonOut();
  void CloseConfirmationsAtOnce(bool select, bool rubies);
  std::string Id(const char* name) const;
  // One unlock button's confirmation: pad, label, mask, its flag and tween ids.
  struct ConfirmationParts {
    ::Engine::Handle<::Engine::Sprite> pad;
    ::Engine::Handle<Label> label;
    ::Engine::Handle<::Engine::Sprite> mask;
    bool& flag;
    const char* sequenceId;
    const char* blinkId;
  };
  ConfirmationParts SelectConfirmation();
  ConfirmationParts RubiesConfirmation();
  void ToConfirmation(const ConfirmationParts& parts);
  void ToNormal(const ConfirmationParts& parts);
  ::Engine::Routine PreviewRoutine();
  // Takes back the darkening a locked hero's preview laid on its figure.
  void GiveFigureColourBack();
  void MoveCharacterToFront();
  // The figure moved in front goes back to characterInitialPos.
  void PutFigureBack();

  // The hub figure an unlock moved in front, until it is put back.
  ::Engine::Handle<CharacterBase> frontFigure_;
  // The hub figure darkened for a locked hero under view, until given back.
  ::Engine::Handle<CharacterBase> darkenedFigure_;
  ::Engine::Sequence unlock_;
  ::Engine::Sequence shake_;
  ::Engine::LockToken backKey_;
  ::Engine::LockToken input_;
  // Last: callbacks handed to tweens end before the other members go.
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Quenthal
