#pragma once
// The central state after its whole set-up order, on the cloud-save fake
// with the module core started, a recording plug-in manager and the set-up
// journal: the saves of the set-up are answered and forgotten, so a test
// sees only its own.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/SetupJournal.h"

namespace Quenthal::Testing {

class SetUpStateFixture : public CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    Engine::GameObject* object = Engine::GameObject::Create("SharedManager");
    Engine::GameObject::DontDestroyOnLoad(object);
    shared = object->AddComponent<SharedManager>();
    host->Step(1);
    ASSERT_TRUE(SharedManager::IsSetupComplete);
    FinishSaves();
    data->saveRequests.clear();
    journal.Clear();
  }
  void TearDown() override {
    FinishSaves();
    CloudSaveFixture::TearDown();
  }
  // Answers every save in flight as a success.
  void FinishSaves() {
    while (data && !data->pending.empty()) data->Complete(true);
  }

  RemoteParametersFake pm;
  CallJournal journal;
  SetupJournalFake fake{journal};
  SharedManager* shared = nullptr;
};

}  // namespace Quenthal::Testing
