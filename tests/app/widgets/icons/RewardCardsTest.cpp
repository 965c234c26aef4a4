/*
 * Builds the currency, book and resource reward cards from their registered templates and checks
 * what they end up showing: amount text, pictures, scale, glow and touch area. The fixture
 * registers the atlases and templates before a test body runs, then hands out new cards through
 * small typed factories. A test calls a card's set-up or quantity methods and reads the result
 * back from the card's own labels and sprites. Checks that depend on layout or on the glow's pulse
 * advance the fixture's host first, while the rest read the card right after the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"

namespace {

using namespace Quenthal;

// The cards as the game builds them, from their templates.
class RewardCardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both registrations come before a card is made, because Make finds a template by its path and
    // the tests then compare pictures by their names.
    RegisterUIAtlases();
    RegisterRewardIconTemplates();
  }
  // Instantiates the template and picks the card component off the new object, or gives null when
  // no object comes back. The tests use the returned card without checking it, so a path passed
  // here must be one that SetUp has registered.
  template <class Card>
  Card* Make(const char* path) {
    Engine::GameObject* object = Engine::Templates::Instantiate(path);
    return object ? object->GetComponent<Card>() : nullptr;
  }
  ItemIconCurrency* Currency() { return Make<ItemIconCurrency>(kItemIconCurrencyTemplate); }
  ItemIconBook* Book() { return Make<ItemIconBook>(kItemIconBookTemplate); }
  ItemIconResource* Resource() { return Make<ItemIconResource>(kItemIconResourceTemplate); }
  static std::string Text(const ItemIconCard::Label& label) { return label->TextMesh()->Text(); }
  // The names of the currency card's visible frames and pictures.
  static std::string Shown(ItemIconCurrency* card) {
    // Goes through the pairs in index order, frame before picture, and puts a space after each
    // name, the last included. A card with only the gems pair visible gives "FrameGems IconGems ",
    // and a card with no visible pair gives an empty string, so a second pair left on by mistake
    // also shows up in the comparison.
    std::string shown;
    for (int pair = 0; pair < ItemIconCurrency::PairCount; ++pair) {
      if ((*card->Frame(pair))->ActiveSelf()) shown += (*card->Frame(pair))->Name() + " ";
      if ((*card->Picture(pair))->ActiveSelf()) shown += (*card->Picture(pair))->Name() + " ";
    }
    return shown;
  }

  // A frame is 0.05 seconds long, so the half second in the pulse test spans about ten frames.
  Engine::TestHost host{{.frameTime = 0.05f}};
};

// The currency card's full set-up always writes a plus; the book and
// resource cards write it only when asked.
TEST_F(RewardCardsTest, SetupWritesTheQuantityWithThePlusSignEachCardUses) {
  for (bool plus : {false, true}) {
    SCOPED_TRACE(plus);
    ItemIconCurrency* currency = Currency();
    ItemIconBook* book = Book();
    ItemIconResource* resource = Resource();
    // The third argument is read back below as the card's scale on all three axes, and the fourth
    // as its active state. The resource card is given false: it ends up switched off, yet its text
    // and picture are still written.
    currency->Setup(EnumCurrencyType::Gold, 250, 0.5f, true, plus);
    book->Setup(EnchantmentType::Ice, 250, 1, true, plus);
    resource->Setup(ItemResourceType::Orc, 250, 1, false, plus);
    EXPECT_EQ(Text(currency->labelCurrencyValue), "+250");
    EXPECT_EQ(Text(book->labelBooksQuantity), plus ? "+250" : "250");
    EXPECT_EQ(Text(resource->labelResourceQuantity), plus ? "+250" : "250");
    EXPECT_EQ(currency->GetTransform()->LocalScale(), (Engine::Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(book->spriteBook->SpriteName(), "bookOfIce");
    EXPECT_EQ(resource->spriteResource->SpriteName(), "iconResourceOrcEar");
    EXPECT_TRUE(currency->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(resource->GetGameObject()->ActiveSelf());
  }
}

TEST_F(RewardCardsTest, CurrencyCardShowsOnePairAndTheCurrencysGlow) {
  struct Case {
    EnumCurrencyType currency;
    bool simple;
    const char* shown;
    bool glowChanges;
    Engine::Color glow;
  };
  const Case cases[] = {
      {EnumCurrencyType::Diamonds, false, "FrameGems IconGems ", true,
       UIConstants::colorItemIconCurrencyOuterGlowDiamonds},
      // The shared currency passes for ingots on a full card, and shows its
      // own pair on a plain one.
      {EnumCurrencyType::SharedCurrency, false, "FrameIngots IconIngots ", true,
       UIConstants::colorItemIconCurrencyOuterGlowIngots},
      {EnumCurrencyType::SharedCurrency, true, "FrameShared IconShared ", false, {}},
      {EnumCurrencyType::ChestTokens, true, "FrameChestTokens IconChestTokens ", false, {}},
      // No pair and no glow of their own, but the amount is still written.
      {EnumCurrencyType::Hearts, false, "", false, {}},
      {static_cast<EnumCurrencyType>(40), false, "", false, {}},
  };
  // A marker colour. A case with no glow of its own must read back exactly 1, 2, 3, which shows
  // that the set-up left the glow alone.
  const Engine::Color before = Engine::Color::FromBytes(1, 2, 3, 255);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.currency));
    ItemIconCurrency* card = Currency();
    // Gives the card a known starting state with the text "+1". SetupSimple does not write an
    // amount, so the simple cases still read "+1" afterwards, while the full set-up replaces it
    // with "+30".
    card->Setup(EnumCurrencyType::Gold, 1, 1, true, false);
    // Has to follow the Gold set-up, so that whatever colour that call gave the glow is covered by
    // the marker.
    card->spriteOuterGlow->SetColor(before);
    if (c.simple)
      card->SetupSimple(c.currency);
    else
      card->Setup(c.currency, 30, 1, true, false);
    EXPECT_EQ(Shown(card), c.shown);
    EXPECT_EQ(card->currentCurrencyType, c.currency);
    EXPECT_EQ(card->spriteOuterGlow->GetColor(), c.glowChanges ? c.glow : before);
    EXPECT_EQ(Text(card->labelCurrencyValue), c.simple ? "+1" : "+30");
  }
}

TEST_F(RewardCardsTest, SetQuantityWritesZeroPlainAndLargeAmountsInKiloForm) {
  ItemIconCurrency* currency = Currency();
  ItemIconBook* book = Book();
  ItemIconResource* resource = Resource();
  struct Case {
    int64_t quantity;
    bool plus, kilo;
    const char* text;
  };
  // With the kilo flag 1500000 becomes "+1.5M" and 12500 becomes "+12.5k"; without it 12500 keeps
  // all its digits. All three cards have to agree on the same text.
  for (const Case& c : {Case{0, false, false, "0"}, Case{1500000, true, true, "+1.5M"},
                        Case{12500, true, true, "+12.5k"}, Case{12500, false, false, "12500"}}) {
    SCOPED_TRACE(c.text);
    currency->SetQuantity(c.quantity, c.plus, c.kilo);
    book->SetQuantity(c.quantity, c.plus, c.kilo);
    resource->SetQuantity(c.quantity, c.plus, c.kilo);
    EXPECT_EQ(Text(currency->labelCurrencyValue), c.text);
    EXPECT_EQ(Text(book->labelBooksQuantity), c.text);
    EXPECT_EQ(Text(resource->labelResourceQuantity), c.text);
  }
}

// Where a card's amount is drawn, outline copies included, across the card.
struct Span {
  float left, right;
};
// Takes the union of the horizontal bounds of the meshes at or below the label, relative to the
// card's position. The bounds are added unscaled, so the result is in card units only while the
// card and the label are at scale 1. The span starts inside out: with no mesh at all its width is
// -2e9, which fails the minimum width check in the test below.
Span DrawnSpan(const ItemIconCard::Label& label, const Engine::Transform* card) {
  Span span{1e9f, -1e9f};
  for (Engine::TextMesh* mesh : label->GetGameObject()->GetComponentsInChildren<Engine::TextMesh>()) {
    const float x = mesh->GetTransform()->Position().x - card->Position().x;
    const Engine::Rect bounds = mesh->LocalBounds();
    span.left = std::min(span.left, x + bounds.x);
    span.right = std::max(span.right, x + bounds.x + bounds.width);
  }
  return span;
}

// The reward-claim popup writes the plain amount on the card, so a million
// gold is seven digits: they shrink to stay inside the frame's border
// (which ends 7.5 units in from each side of the 140-unit frame pictures).
TEST_F(RewardCardsTest, LongAmountsStayInsideTheFrameBorder) {
  // Half the frame picture less the border: 70 - 7.5 = 62.5 units either side of the card's
  // centre.
  constexpr float kInnerHalf = 140 / 2.0f - 7.5f;
  ItemIconCurrency* currency = Currency();
  ItemIconBook* book = Book();
  ItemIconResource* resource = Resource();
  host.Step();
  const std::pair<const char*, const ItemIconCard::Label*> labels[] = {
      {"currency", &currency->labelCurrencyValue},
      {"book", &book->labelBooksQuantity},
      {"resource", &resource->labelResourceQuantity}};
  for (int64_t quantity : {int64_t{1000000}, int64_t{9999999}, int64_t{123456789}}) {
    for (bool plus : {false, true}) {
      currency->SetQuantity(quantity, plus, false);
      book->SetQuantity(quantity, plus, false);
      resource->SetQuantity(quantity, plus, false);
      // The new text is measured only after a frame has run, so that work the cards or labels do
      // per frame is included.
      host.Step();
      for (const auto& [name, label] : labels) {
        SCOPED_TRACE(std::string(name) + " " + Text(*label));
        // The cards are instantiated without a parent, so the root above the label is the card
        // itself.
        const Span span = DrawnSpan(*label, (*label)->GetGameObject()->GetTransform()->Root());
        EXPECT_GE(span.left, -kInnerHalf);
        EXPECT_LE(span.right, kInnerHalf);
        EXPECT_GT(span.right - span.left, 40.0f);  // shrunk, not emptied
      }
    }
  }
}

TEST_F(RewardCardsTest, AKindWithoutAPictureKeepsThePreviousOne) {
  ItemIconResource* resource = Resource();
  resource->Setup(ItemResourceType::Drow, 3, 1, true, false);
  // None replaces the recorded type and the amount, here 9 with a plus, but leaves the mushroom
  // picture of the Drow set-up in place.
  resource->Setup(ItemResourceType::None, 9, 1, true, true);
  EXPECT_EQ(resource->spriteResource->SpriteName(), "iconResourceDrowMushroom");
  EXPECT_EQ(resource->currentResourceType, ItemResourceType::None);
  EXPECT_EQ(Text(resource->labelResourceQuantity), "+9");

  ItemIconBook* book = Book();
  book->SetupSimple(EnchantmentType::Poison);
  book->SetupSimple(EnchantmentType::None);
  EXPECT_EQ(book->spriteBook->SpriteName(), "bookOfToxicity");
}

// One pulse per card however often it is started; switching the card off
// ends it and gives the glow its full alpha back.
TEST_F(RewardCardsTest, GlowPulsesOncePerCardAndEndsWhenTheCardIsSwitchedOff) {
  ItemIconCurrency* card = Currency();
  ItemIconBook* other = Book();
  card->TweenAlphaOuterGlow();
  card->TweenAlphaOuterGlow();
  other->TweenAlphaOuterGlow();
  other->TweenAlphaOuterGlow();
  // Half a second into the pulse the glow has to be partly faded, between 0.6 and 1. This also
  // proves that the pulse was running before the card is switched off.
  host.StepSeconds(0.5);
  const float alpha = card->spriteOuterGlow->Alpha();
  EXPECT_LT(alpha, 1.0f);
  EXPECT_GT(alpha, 0.6f);

  card->SetActive(false);
  EXPECT_FALSE(Engine::Tweens::IsTweening(card->GlowTweenId()));
  EXPECT_FLOAT_EQ(card->spriteOuterGlow->Alpha(), 1.0f);
  EXPECT_TRUE(Engine::Tweens::IsTweening(other->GlowTweenId()));
  // Started twice, one pulse runs.
  EXPECT_EQ(Engine::Tweens::Kill(other->GlowTweenId()), 1);
}

TEST_F(RewardCardsTest, TheTouchAreaIsTheCardsOwn) {
  ItemIconBook* book = Book();
  // Stops the test here if the reference is empty, since the lines below dereference it.
  ASSERT_TRUE(book->buttonCollider);
  EXPECT_EQ(book->buttonCollider.Get(), book->GetComponent<Engine::UIHitArea>());
  book->DisableButton();
  EXPECT_FALSE(book->buttonCollider->Enabled());
  book->EnableButton();
  EXPECT_TRUE(book->buttonCollider->Enabled());
}

}  // namespace
