#pragma once
// The shop's offer cards on the shipped templates and atlases: the shop
// logic of ShopFixture, a wallet, a checkout on a stand-in shop screen, and
// a card made from its template as the list makes it.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/content/ShopCardTemplates.h"
#include "game/content/UIAtlases.h"
#include "screens/shop/UIShopCheckout.h"
#include "state/SharedManager.h"
#include "tests/screens/shop/ShopTestFixture.h"

namespace Quenthal::Testing {

class ShopOfferCardsFixture : public ShopFixture {
 protected:
  void SetUp() override {
    // The shipped atlases, listed before the fixture points the resources
    // at its own folder.
    RegisterUIAtlases();
    ShopFixture::SetUp();
    RegisterShopCardTemplates();
    wallet = ::Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    checkout = ::Engine::GameObject::Create("Checkout")->AddComponent<UIShopCheckout>();
  }
  template <class T>
  T* Make(const char* path) {
    ::Engine::GameObject* object = ::Engine::Templates::Instantiate(path);
    return object ? object->GetComponent<T>() : nullptr;
  }

  SharedManager* wallet = nullptr;
  UIShopCheckout* checkout = nullptr;
};

}  // namespace Quenthal::Testing
