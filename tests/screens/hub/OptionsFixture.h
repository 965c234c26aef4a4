/*
 * Sets up a running core whose plug-ins bridge and consent service are the test's own, then builds
 * a settings popup that tests drive by raising its events. SetUp registers the substitute types,
 * starts the core from a configuration that names them, and keeps raw pointers to the fakes the
 * core or the bridge now holds. Open then makes a popup in which each part already exists, wakes
 * it and runs its Setup. Tests raise clicks and show or hide events, then read labels, active
 * flags and the head of the popup queue. TearDown undoes the registrations after the base fixture
 * has torn down, because they are shared by the whole process.
 */
#pragma once
// A settings popup as its builder makes one (every field set on an inactive
// object, then woken), on a module core with a cloud save of the test's,
// the data-point aliases and the consents recorded, two languages, and the
// desktop plug-ins bridge serving the test's social network, game services
// and store-review answer. The popup and back-key managers run in "Main_Scene"; remote values
// come from a fake. Labels are read by key, parameter and direct text;
// requested popups are read off the popup queue.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/ValueDotsController.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "core/Core.h"
#include "core/CoreService.h"
#include "core/ServiceAttributes.h"
#include "core/localization/TextMeshOutline.h"
#include "core/reflection/TypeRegistry.h"
#include "data/consent/ConsentService.h"
#include "data/consent/IConsentService.h"
#include "data/consent/PrivacyTypes.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/VARNManagers.h"
#include "screens/hub/OptionsController.h"
#include "sdk/plugins/PluginsService.h"
#include "sdk/plugins/PluginsTypes.h"
#include "tests/screens/hub/TopHudFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/DataPointAliasesFake.h"
#include "tests/support/FacebookFake.h"
#include "tests/support/GameServicesFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {

// The desktop plug-ins bridge with the test's store-review answer.
class OptionsPlugins : public PM::CoreModule::PluginsService {
 public:
  // The same string registers the type and fills pluginsServiceType in the configuration, which is
  // how the core comes to use this class.
  static constexpr const char* TypeName = "Tests.OptionsPlugins";
  // Static, so a test can change the answer without reaching the bridge. It outlives a test, hence
  // the reset in SetUp.
  static inline bool inReview = false;

  // Hands out the address of a member, so the pointer is good for as long as this service lives.
  PM::CoreModule::IConfig* Config() override { return &review_; }

 private:
  class ReviewConfig : public PM::CoreModule::PluginsConfig {
   public:
    // Reads the static flag at each call, so a change made while the popup is open counts from the
    // next question on.
    bool IsInReview() override { return inReview; }
  };
  ReviewConfig review_;
};

// A consent service that records every ask and answers when the test says
// (or throws, when told to).
class ConsentRecorder : public Orvandel::CoreService, public Orvandel::Privacy::IConsentService {
 public:
  using ConsentType = Orvandel::Privacy::ConsentType;
  using ConsentStatus = Orvandel::Privacy::ConsentStatus;
  static constexpr const char* TypeName = "Tests.ConsentRecorder";
  // Returns a reference to the pointer, so the constructor and destructor can write it. It is null
  // until a recorder has been constructed.
  static ConsentRecorder*& Current() {
    static ConsentRecorder* current = nullptr;
    return current;
  }
  ConsentRecorder() { Current() = this; }
  // Clears the pointer if it still names this object. When a newer recorder is made before the
  // older one dies, the newer one stays current.
  ~ConsentRecorder() override {
    if (Current() == this) Current() = nullptr;
  }
  // Takes the regular consent service out of the type registry and registers the recorder for the
  // same interface, with an empty list of required services. This has to happen before the core
  // starts; no recorder is created here.
  static void Install() {
    Orvandel::TypeRegistry::Unregister(Orvandel::TypeRegistry::Of<Orvandel::Privacy::ConsentService>());
    Orvandel::TypeRegistry::Register<ConsentRecorder>(TypeName)
        .Base<Orvandel::CoreService>()
        .Implements<Orvandel::Privacy::IConsentService>()
        .Declare<Orvandel::RequiredServicesAttribute>(std::vector<std::string>{});
  }
  // Puts the regular registration back, so later tests in the same process find the usual consent
  // service.
  static void Remove() {
    Orvandel::TypeRegistry::Unregister(Orvandel::TypeRegistry::Of<ConsentRecorder>());
    Orvandel::Privacy::RegisterConsentService();
  }

  ::Engine::Event<ConsentType, ConsentStatus>& ConsentStatusChanged() override { return changed_; }
  ConsentStatus GetConsentStatus(ConsentType) override { return ConsentStatus::Unknown; }
  void SetConsentStatus(ConsentType, ConsentStatus) override {}
  // The type is recorded before the possible throw, so a failed ask still appears in asked. A
  // throw leaves pending as it was. A second ask before Answer replaces the first callback, which
  // then is not called.
  void AskForConsentAsync(ConsentType consentType, Orvandel::Privacy::ConsentViewCallback done) override {
    asked.push_back(consentType);
    if (failure) throw std::runtime_error(failure);
    pending = std::move(done);
  }
  void OpenConsentManagementAsync(Orvandel::Privacy::ConsentViewCallback) override {}

  // The callback is moved out and pending cleared before the call, so a callback that asks again
  // can store a new one without losing it. With nothing pending, or on a second Answer, nothing
  // happens.
  void Answer() {
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done(Orvandel::Privacy::ConsentViewResult{});
  }

  std::vector<ConsentType> asked;
  Orvandel::Privacy::ConsentViewCallback pending;
  // Null means asks succeed. Once set, each ask throws with this text until the test sets it back
  // to null; the string is not copied, so it must outlive the asks.
  const char* failure = nullptr;

 protected:
  void OnInitialize() override {}
  void OnDeinitialize() override {}

 private:
  ::Engine::Event<ConsentType, ConsentStatus> changed_;
};

class OptionsFixture : public CloudSaveFixture {
 protected:
  using Label = Orvandel::Localization::TextMeshOutline;
  // One name ties together the registration in SetUp, the lookup in Picture and the removal in
  // TearDown.
  static constexpr const char* kPictures = "OptionsTestPictures";
  // Two languages and no texts: labels are read by key.
  static constexpr const char* kLanguages =
      R"(,"localization":{"forceDefaultLanguage":true,"defaultLanguage":"English","languages":[)"
      R"({"name":"English","isSupported":true,"translatedName":"English","cultureInfoName":"en-US"},)"
      R"({"name":"Polish","isSupported":true,"translatedName":"Polski","cultureInfoName":"pl-PL"}]})";

  // The order matters: the types must be registered before StartCore, which looks them up by name,
  // and the fakes' pointers can be read only after it.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    PM::CoreModule::RegisterPluginsTypes();
    Orvandel::TypeRegistry::Register<OptionsPlugins>(OptionsPlugins::TypeName)
        .Implements<Orvandel::IPluginsService>()
        .Declare<Orvandel::RequiredServicesAttribute>(std::vector<std::string>{});
    OptionsPlugins::inReview = false;
    DataPointAliasesFake::Install();
    ConsentRecorder::Install();
    StartCore(CloudSaveFake::TypeName, "{}",
              std::string(R"(,"pluginsServiceType":")") + OptionsPlugins::TypeName +
                  R"(","localizationServiceType":"Orvandel.Localization.LocalizationService")",
              kLanguages);
    // A fatal assertion in StartCore returns from StartCore alone. Without this check the lines
    // below would go on with a core that may not be running.
    if (HasFatalFailure()) return;
    // The cast gives null if the core runs some other plug-ins service, and the assertion stops
    // the test there.
    auto* plugins = dynamic_cast<OptionsPlugins*>(Orvandel::Core::Plugins());
    ASSERT_NE(plugins, nullptr);
    auto services = std::make_unique<TestSupport::GameServicesFake>();
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
    games = services.get();
    plugins->SetGameServices(std::move(services));
    auto network = std::make_unique<TestSupport::FacebookFake>();
    network->initialized = true;
    facebook = network.get();
    plugins->SetFacebook(std::move(network));
    // Installing the fakes registered their types without creating them. The instances come with
    // the core's start, so a null here means the core did not create the fake.
    dataPoints = DataPointAliasesFake::Current();
    ASSERT_NE(dataPoints, nullptr);
    consent = ConsentRecorder::Current();
    ASSERT_NE(consent, nullptr);

    auto pictures = std::make_shared<::Engine::SpriteCollection>(kPictures);
    // "Unset" is the picture each sprite of the popup starts with. The other names are there for
    // the popup to switch to.
    for (const char* name : {"Unset", "playerAvatar0", "playerAvatarSimple3", "playerAvatarFrameType2"})
      pictures->Add(::Engine::SpriteDefinition::Centered(name, 40, 40));
    ::Engine::SpriteCollection::Register(pictures);

    ::Engine::GameObject* managers = ::Engine::GameObject::Create(kVARNManagers);
    // Creates the managers' components on this object, so it has to come before the GetComponent
    // calls below.
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    back = managers->GetComponent<VARNBackButtonManager>();
    scenes = managers->AddComponent<VARNScenesManager>();
    // Written straight into the field, so no scene change runs.
    scenes->currentSceneName = "Main_Scene";
  }
  void TearDown() override {
    ::Engine::Tweens::KillAll();
    ::Engine::SpriteCollection::Unregister(kPictures);
    // The tweens and pictures go before the base fixture's teardown, while the type registrations
    // stay until after it, so the types remain known while it runs.
    CloudSaveFixture::TearDown();
    ConsentRecorder::Remove();
    DataPointAliasesFake::Remove();
    Orvandel::TypeRegistry::Unregister(Orvandel::TypeRegistry::Of<OptionsPlugins>());
    facebook = nullptr;
  }

  // The popup built and woken, then set up as the popup manager does; shown
  // unless told otherwise.
  OptionsController* Open(bool shown = true) {
    ::Engine::GameObject* root = ::Engine::GameObject::Create("VARNPopupOptions");
    // Components added to an inactive object do not wake yet. If the root stayed active, the popup
    // would wake with its fields still null.
    root->SetActive(false);
    root->AddComponent<PopupController>();
    auto* o = root->AddComponent<OptionsController>();
    ::Engine::Transform* t = root->GetTransform();
    o->MusicVolume = Dots("Music", t);
    o->SoundVolume = Dots("Sound", t);
    o->PlayerIDLabel = LabelChild("PlayerId", t);
    o->labelGameVersion = LabelChild("Version", t);
    o->NameField = NameInput(t);
    o->loginFBObject = Child("LoginFB", t);
    o->logoutFBObject = Child("LogoutFB", t);
    o->googleServicesButton = Child("GameServices", t);
    o->loginGSObject = Child("LinkGS", t);
    o->logoutGSObject = Child("UnlinkGS", t);
    o->RedeemCodeButton = Child("Redeem", t);
    o->ManageConsentsButton = Child("Consents", t);
    o->SupportButton = Child("Support", t);
    for (auto* object : {o->RedeemCodeButton.Get(), o->ManageConsentsButton.Get(), o->SupportButton.Get()})
      object->GetTransform()->SetLocalPosition({1, -200, -2});
    o->RestoreButton = Child("Restore", t);
    o->debugButton = Child("Debug", t);
    o->labelFriendlyBattleInvitations = LabelChild("FriendlyBattle", t);
    o->labelBoostInGame = LabelChild("Boost", t);
    o->labelQuickChests = LabelChild("QuickChests", t);
    o->spritePlayerAvatar = Picture<::Engine::Sprite>("Avatar", t);
    o->spritePlayerAvatarIconGear = Picture<::Engine::Sprite>("Gear", t);
    o->spritePlayerAvatarStandardFrame = Picture<::Engine::SlicedSprite>("Frame", t);
    o->spritePlayerAvatarFrame = Picture<::Engine::SlicedSprite>("SubscriptionFrame", t);
    o->vipBadge = Child("VipBadge", t);
    // The level hangs under the badge, so hiding the badge hides it on screen, while Shown on the
    // level still reports the level's own flag.
    o->vipLvl = LabelChild("VipLevel", o->vipBadge->GetTransform());
    // Follows each member pointer of kButtons to its field and gives it a button of its own. They
    // all bear the name "Button", so tell them apart by field.
    for (auto button : kButtons) o->*button = ButtonChild(t);
    // Waking comes after the last field is filled and before Setup, and the show event follows
    // Setup.
    root->SetActive(true);
    o->Setup();
    if (shown) Show(o);
    return o;
  }
  // Raises the popup's own event without going through the popup manager, so showing a popup this
  // way puts nothing in the queue that Queued reads.
  static void Show(OptionsController* o) { o->GetComponent<PopupController>()->onShowEvents.Raise(); }
  static void Hide(OptionsController* o) { o->GetComponent<PopupController>()->onHideEvents.Raise(); }
  static void Click(const OptionsController::Button& button) { button->OnClick.Raise(); }
  // Steps one frame after the request, so the popup is gone when this returns and its pointer must
  // not be used again.
  void Destroy(OptionsController* o) {
    ::Engine::Object::Destroy(o->GetGameObject());
    host->Step();
  }

  // Key shown (empty while showing a direct text), first parameter, direct text.
  static std::string Key(const ::Engine::Handle<OptionsController::Label>& label) {
    // A label may still hold an old key while a direct text covers it. Returning an empty string
    // keeps a test from taking that key for what is shown.
    return label->UseNonLocalizedTextInput() ? std::string() : label->LocalizedStringKey();
  }
  // A label without parameters and one whose first parameter is empty both give an empty string.
  static std::string Parameter(const ::Engine::Handle<OptionsController::Label>& label) {
    const auto& parameters = label->Parameters();
    return parameters.empty() ? std::string() : parameters[0];
  }
  template <class L>
  static std::string Direct(const ::Engine::Handle<L>& label) {
    return label->labelController.useNonLocalizedTextInput ? label->labelController.nonLocalizedText : std::string();
  }
  // Reads the object's own flag, so true does not say that its parents are active as well.
  static bool Shown(const ::Engine::Handle<::Engine::GameObject>& object) { return object->ActiveSelf(); }
  template <class C>
  static bool Shown(const ::Engine::Handle<C>& component) {
    return component->GetGameObject()->ActiveSelf();
  }

  // The kind at the head of the popup queue, or Count.
  EnumPopup Queued() const { return popups->Queue().empty() ? EnumPopup::Count : popups->Queue().front().PopupType; }
  // The caller names the argument type, so check Queued first. Null is returned for an empty
  // queue.
  template <class Arguments>
  const Arguments* QueuedArguments() const {
    return popups->Queue().empty() ? nullptr : popups->Queue().front().ArgumentsAs<Arguments>();
  }

  // Open fills just the buttons listed here. A button field added to OptionsController needs an
  // entry too, or it is still null when the popup wakes.
  static constexpr OptionsController::Button OptionsController::*kButtons[] = {
      &OptionsController::buttonLoginFB,
      &OptionsController::buttonLanguage,
      &OptionsController::buttonRedeemCode,
      &OptionsController::buttonPrivacySettings,
      &OptionsController::buttonLoginServices,
      &OptionsController::buttonOpenDebugMenu,
      &OptionsController::buttonOpenTheater,
      &OptionsController::buttonContactSupport,
      &OptionsController::buttonNotifications,
      &OptionsController::buttonToggleFriendlyBattleInvitations,
      &OptionsController::buttonToggleBoostInGame,
      &OptionsController::buttonProfileAvatar,
      &OptionsController::buttonShowProfilesPopup,
      &OptionsController::buttonQuickChests,
      &OptionsController::buttonRestore,
  };

  TestSupport::FacebookFake* facebook = nullptr;  // owned by the bridge
  // A plain member, so it exists before SetUp starts the core and lasts until after TearDown.
  RemoteParametersFake remote;
  TestSupport::GameServicesFake* games = nullptr;
  DataPointAliasesFake* dataPoints = nullptr;
  ConsentRecorder* consent = nullptr;
  VARNPopupManager* popups = nullptr;
  VARNBackButtonManager* back = nullptr;
  VARNScenesManager* scenes = nullptr;

 private:
  // The top bar's builders serve the popup's parts too.
  static ::Engine::GameObject* Child(const char* name, ::Engine::Transform* parent) {
    return TopBar::Child(name, parent)->GetGameObject();
  }
  static Label* LabelChild(const char* name, ::Engine::Transform* parent) { return TopBar::LabelChild(name, parent); }
  static ::Engine::UIItem* ButtonChild(::Engine::Transform* parent) { return TopBar::ButtonChild("Button", parent); }
  template <class S>
  static S* Picture(const char* name, ::Engine::Transform* parent) {
    auto* sprite = Child(name, parent)->AddComponent<S>();
    sprite->SetSprite(::Engine::SpriteCollection::Get(kPictures), "Unset");
    return sprite;
  }
  // A row of five dots.
  static ValueDotsController* Dots(const char* name, ::Engine::Transform* parent) {
    auto* row = Child(name, parent)->AddComponent<ValueDotsController>();
    // The dots are added in order, so entry i of ActiveObjects is the dot i + 1 from the start of
    // the row.
    for (int i = 0; i < 5; ++i) row->ActiveObjects.emplace_back(Child("Dot", row->GetTransform()));
    return row;
  }
  static UITextOutlineInput* NameInput(::Engine::Transform* parent) {
    auto* field = Child("NameField", parent)->AddComponent<UITextOutlineInput>();
    field->inputLabel = LabelChild("Input", field->GetTransform());
    field->emptyDisplayLabel = LabelChild("Placeholder", field->GetTransform());
    field->fieldLength = 100000;
    return field;
  }
};

}  // namespace Quenthal::Testing
