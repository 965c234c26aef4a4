/*
 * Assembles a working bar from plain objects, so tests can press its buttons and read its labels
 * without a scene. The constructor grows the tree from the top down and hands the same objects to
 * the controller and the state machine; the static readers then turn their handles into plain
 * values for expectations. A host has to be running before a TopBar is made, because every object
 * is created in it. TopHudFixture owns such a host and clears the state that outlives a test.
 */
#pragma once
// A top bar as its builder makes one: the facade, the controller and the
// state machine on one object, every container, counter label, button, tap
// area, frame and badge as a child, woken together. The scene's shown x of
// the social buttons is 100, so hidden and shown placements all differ.
// TopBar builds it on the running host; TopHudFixture adds a host.

#include <gtest/gtest.h>

#include <string>

#include "core/Core.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"

namespace Quenthal::Testing {

class TopBar {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  TopBar() {
    bar = ::Engine::GameObject::Create("TopHUD");
    // Switched off while the references are filled. Components added to an active object would
    // wake at once and find their containers and labels still unset.
    bar->SetActive(false);
    menu = bar->AddComponent<MenuManager>();
    hud = bar->AddComponent<TopHUDController>();
    tweens = bar->AddComponent<TopHUDTweens>();
    menu->TopHUD = hud;
    hud->tweensController = tweens;
    tweens->ePosContainerSocialButtons = 100;

    ::Engine::Transform* top = Child("Top", bar->GetTransform());
    hud->topContainer = top;
    // The members are handles while Child takes a raw parent, so a container is stored first and
    // read back with Get() before anything is hung under it.
    tweens->containerTopHudElements = Child("Elements", top);
    ::Engine::Transform* elements = tweens->containerTopHudElements.Get();
    tweens->containerAdditionalButtons = Child("AdditionalButtons", elements);
    tweens->containerSocialButtons = Child("Socials", elements);
    ::Engine::Transform* socials = tweens->containerSocialButtons.Get();
    tweens->containerChatButton = Child("Chat", socials);
    tweens->containerFriendsButton = Child("Friends", socials);
    tweens->containerMailboxButton = Child("Mailbox", socials);
    // Both clan containers hang beside the socials, not under them, so switching off the social
    // container alone leaves them on. Tests therefore check the clan button separately.
    tweens->containerClanButton = Child("Clan", elements);
    tweens->containerClanMainButton = Child("ClanMain", elements);
    tweens->containerCurrencies = Child("Currencies", elements);
    ::Engine::Transform* strip = tweens->containerCurrencies.Get();
    tweens->containerCurrencyGold = Child("Gold", strip);
    tweens->containerCurrencyDiamonds = Child("Diamonds", strip);
    tweens->containerCurrencySkipTokens = Child("SkipTokens", strip);
    tweens->containerCurrencyRubies = Child("Rubies", strip);
    ::Engine::Transform* rubies = tweens->containerCurrencyRubies.Get();
    tweens->spriteBackgroundCurrencyRubies = Child("Background", rubies)->GetGameObject()->AddComponent<::Engine::SlicedSprite>();
    tweens->spritePlusSignRubies = SpriteChild("Plus", rubies);
    tweens->spriteCurrencyIconRubies = SpriteChild("Icon", rubies);
    tweens->labelCurrencyRubies = LabelChild("Label", rubies);
    tweens->containerCurrencySharedCurrency = Child("Shared", strip);
    ::Engine::Transform* shared = tweens->containerCurrencySharedCurrency.Get();
    tweens->spriteBackgroundCurrencySharedCurrency =
        Child("Background", shared)->GetGameObject()->AddComponent<::Engine::SlicedSprite>();
    tweens->spriteCurrencyIconSharedCurrency = SpriteChild("Icon", shared);
    tweens->labelCurrencySharedCurrency = LabelChild("Label", shared);

    hud->labelCurrencyGold = LabelChild("GoldLabel", tweens->containerCurrencyGold.Get());
    hud->labelCurrencyDiamonds = LabelChild("DiamondsLabel", tweens->containerCurrencyDiamonds.Get());
    hud->labelCurrencySkipTokens = LabelChild("SkipTokensLabel", tweens->containerCurrencySkipTokens.Get());
    // These two labels are the very objects the state machine holds: the text the controller
    // writes and the alpha the state machine fades belong to one label.
    hud->labelCurrencyRubies = tweens->labelCurrencyRubies;
    hud->labelCurrencySharedCurrency = tweens->labelCurrencySharedCurrency;
    hud->spritePlusSignGold = SpriteChild("GoldPlus", tweens->containerCurrencyGold.Get());
    hud->spritePlusSignDiamonds = SpriteChild("DiamondsPlus", tweens->containerCurrencyDiamonds.Get());
    hud->spritePlusSignSkipTokens = SpriteChild("SkipTokensPlus", tweens->containerCurrencySkipTokens.Get());
    hud->buttonGold = ButtonChild("GoldButton", tweens->containerCurrencyGold.Get());
    hud->buttonDiamonds = ButtonChild("DiamondsButton", tweens->containerCurrencyDiamonds.Get());
    hud->buttonSkipTokens = ButtonChild("SkipTokensButton", tweens->containerCurrencySkipTokens.Get());
    hud->buttonRubies = ButtonChild("RubiesButton", rubies);
    // The hit area sits on the button's own object as a separate component, so taps can be cut off
    // while the button and its graphics stay as they are.
    hud->colliderButtonGold = hud->buttonGold->GetGameObject()->AddComponent<::Engine::UIHitArea>();
    hud->colliderButtonDiamonds = hud->buttonDiamonds->GetGameObject()->AddComponent<::Engine::UIHitArea>();
    hud->colliderButtonSkipTokens = hud->buttonSkipTokens->GetGameObject()->AddComponent<::Engine::UIHitArea>();
    hud->buttonIndicatorGold = Child("GoldFrame", tweens->containerCurrencyGold.Get())->GetGameObject();
    hud->buttonIndicatorDiamonds = Child("DiamondsFrame", tweens->containerCurrencyDiamonds.Get())->GetGameObject();
    hud->buttonIndicatorSkipTokens =
        Child("SkipTokensFrame", tweens->containerCurrencySkipTokens.Get())->GetGameObject();
    hud->buttonSettings = ButtonChild("Settings", tweens->containerAdditionalButtons.Get());
    hud->friendsButton = ButtonChild("FriendsButton", tweens->containerFriendsButton.Get());
    hud->mailboxButton = ButtonChild("MailboxButton", tweens->containerMailboxButton.Get());
    hud->chatButton = ButtonChild("ChatButton", tweens->containerChatButton.Get());
    // The friends badge carries a number label, the mailbox badge is only switched on and off.
    hud->friendsNotyfication = Child("FriendsBadge", tweens->containerFriendsButton.Get())->GetGameObject();
    hud->friendsNotyficationText = LabelChild("Number", hud->friendsNotyfication->GetTransform());
    hud->mailboxNotyfication = Child("MailboxBadge", tweens->containerMailboxButton.Get())->GetGameObject();
    // Every reference has to be in place by this line, since the three components wake here.
    bar->SetActive(true);
  }

  // The new object belongs to its parent, so destroying the bar takes the whole tree with it.
  static ::Engine::Transform* Child(const char* name, ::Engine::Transform* parent) {
    return ::Engine::GameObject::Create(name, parent)->GetTransform();
  }
  static ::Engine::Sprite* SpriteChild(const char* name, ::Engine::Transform* parent) {
    return ::Engine::GameObject::Create(name, parent)->AddComponent<::Engine::Sprite>();
  }
  static Label* LabelChild(const char* name, ::Engine::Transform* parent) {
    ::Engine::GameObject* object = ::Engine::GameObject::Create(name, parent);
    // The text mesh goes on first, so it is already there when the outline component joins it.
    object->AddComponent<::Engine::TextMesh>();
    return object->AddComponent<Label>();
  }
  static ::Engine::UIItem* ButtonChild(const char* name, ::Engine::Transform* parent) {
    return ::Engine::GameObject::Create(name, parent)->AddComponent<::Engine::UIItem>();
  }
  // The text a label was last given directly; empty for none.
  static std::string Text(const ::Engine::Handle<Label>& label) {
    // An empty result has three readings: an unset handle, a label showing a localized text, or a
    // direct text that is itself empty.
    return label && label->labelController.useNonLocalizedTextInput ? label->labelController.nonLocalizedText
                                                                     : std::string();
  }
  // Looks at the object's own switch, not its parents', so a container can read as active under a
  // hidden one. An unset handle reads as inactive here, while X, Y and Scale need a set one.
  static bool Active(const ::Engine::Handle<::Engine::Transform>& t) { return t && t->GetGameObject()->ActiveSelf(); }
  static float X(const ::Engine::Handle<::Engine::Transform>& t) { return t->LocalPosition().x; }
  static float Y(const ::Engine::Handle<::Engine::Transform>& t) { return t->LocalPosition().y; }
  // Reads the x axis only, which speaks for the whole scale as long as it is uniform.
  static float Scale(const ::Engine::Handle<::Engine::Transform>& t) { return t->LocalScale().x; }
  EnumTopHudState State() const { return tweens->currentTopHudState; }
  // The sequence running, by id; empty when none of the six is.
  static std::string Running() {
    // Gives the first match in the order of SequenceIds, so a second sequence running beside it
    // would not show.
    for (std::string_view id : TopHUDTweens::SequenceIds)
      if (::Engine::Tweens::IsTweening(id)) return std::string(id);
    return {};
  }

  ::Engine::GameObject* bar = nullptr;
  // Like bar, these are plain pointers into the host's objects. TopBar has no destructor, so the
  // objects outlive it, and once bar is destroyed none of the pointers may be used.
  MenuManager* menu = nullptr;
  TopHUDController* hud = nullptr;
  TopHUDTweens* tweens = nullptr;
};

// The host is a member of this base, so it exists before a TopBar that a derived fixture holds as
// its own member. A frame lasts 0.02 s, and a check close to the end of a sequence needs at least
// that much slack.
class TopHudFixture : public ::testing::Test {
 protected:
  // Runs before the host member is destroyed, so both resets still have it. Without them the next
  // test in the process would begin with this one's core and run-wide state.
  void TearDown() override {
    // The wallet's reads start the core on first use; it goes with the host.
    ::Orvandel::Core::Reset();
    ::Engine::RunWideState::Reset();
  }

  ::Engine::TestHost host{{.frameTime = 0.02f}};
};

}  // namespace Quenthal::Testing
