#include "data/datapoints/aliasing/PendingAliasRemovals.h"

#include <algorithm>
#include <exception>

#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "data/datapoints/DataPointDataProvider.h"

namespace Orvandel::DataPoints::Aliasing {

namespace {
Data::IDataService* DataService() { return Core::Data(); }
}  // namespace

PendingAliasRemovals::~PendingAliasRemovals() {
  guard_.End();
  StopListening();
}

std::shared_ptr<SmartProperty<std::vector<AssignAliasData>>> PendingAliasRemovals::Property(bool create) const {
  auto* data = DataService();
  if (!data || data->InternalContainerKey().empty()) return nullptr;
  // Created at start (CopyLegacyRequests); until then there is no list to read.
  if (!create && !data->ContainsPropertyKey(Key)) return nullptr;
  return data->GetProperty<std::vector<AssignAliasData>>(Key, {}, data->InternalContainerKey());
}

std::vector<AssignAliasData> PendingAliasRemovals::Requests() const {
  auto property = Property();
  return property ? property->Value() : std::vector<AssignAliasData>();
}

void PendingAliasRemovals::Save(std::function<void()> then) {
  auto* data = DataService();
  if (!data) {
    if (then) then();
    return;
  }
  data->SavePropertyImmediately(Key, [then](const std::string&, bool) {
    if (then) then();
  });
}

void PendingAliasRemovals::CopyLegacyRequests() {
  auto* data = DataService();
  if (!data) return;
  // The list is in the store's shape from the first start on, even before
  // anything is remembered.
  if (!data->ContainsPropertyKey(LegacyKey)) {
    Property(true);
    return;
  }
  auto legacy = data->GetProperty<std::vector<DataPointProvider::Aliasing::AssignAliasData>>(
      LegacyKey, {}, data->InternalContainerKey());
  std::vector<AssignAliasData> converted;
  if (legacy)
    for (const auto& old : legacy->Value()) converted.push_back({old.dataContainerKey, old.aliasingServiceKey});
  if (auto property = Property(true)) {
    property->SetValue(converted);
    data->SavePropertyImmediately(Key);
  }
  data->DeleteProperty(LegacyKey);
}

void PendingAliasRemovals::Record(const std::vector<AliasArgs>& aliasArgs, const std::string& serviceKey,
                                  bool removed, std::function<void()> then) {
  auto property = Property();
  auto remembered = property ? property->Value() : std::vector<AssignAliasData>();
  if (removed) {
    std::erase_if(remembered, [&](const AssignAliasData& r) {
      return r.aliasingServiceKey == serviceKey &&
             std::any_of(aliasArgs.begin(), aliasArgs.end(),
                         [&](const AliasArgs& args) { return args.dataContainerKey == r.dataContainerKey; });
    });
    if (property) property->SetValue(remembered);
    Save(std::move(then));
    return;
  }
  bool added = false;
  if (!property) property = Property(true);
  for (const auto& args : aliasArgs) {
    const AssignAliasData wanted{args.dataContainerKey, serviceKey};
    if (std::find(remembered.begin(), remembered.end(), wanted) != remembered.end()) continue;
    remembered.push_back(wanted);
    added = true;
  }
  if (added && property) {
    property->SetValue(remembered);
    Save(std::move(then));
    return;
  }
  if (then) then();
}

// --- retries at start-up -------------------------------------------------------------

void PendingAliasRemovals::Retry() {
  const auto requests = Requests();
  if (requests.empty()) return;
  auto state = std::make_shared<RetryState>();
  for (const auto& request : requests) {
    auto group = std::find_if(state->groups.begin(), state->groups.end(),
                              [&](const auto& g) { return g.serviceKey == request.aliasingServiceKey; });
    if (group == state->groups.end()) {
      state->groups.push_back({request.aliasingServiceKey, {}, false});
      group = std::prev(state->groups.end());
    }
    if (std::find(group->containerKeys.begin(), group->containerKeys.end(), request.dataContainerKey) ==
        group->containerKeys.end())
      group->containerKeys.push_back(request.dataContainerKey);
  }
  // Held weakly: the state holds the join, and the join this.
  std::weak_ptr<RetryState> weak = state;
  state->answered = guard_.Join(state->groups.size(), guard_.Wrap([this, weak](bool) {
    if (auto done = weak.lock()) OnAllAnswered(done);
  }));
  retry_ = state;
  StartReady();
}

// A removal needs its containers open, else it could never succeed.
bool PendingAliasRemovals::IsReady(const Group& group) const {
  auto* data = DataService();
  if (!data) return true;
  for (const auto& key : group.containerKeys)
    if (data->HasContainer(key) && !data->IsContainerInitialized(key) && data->IsContainerInitializing(key))
      return false;
  return true;
}

void PendingAliasRemovals::StartReady() {
  auto state = retry_;
  if (!state) return;
  bool waiting = false;
  for (size_t i = 0; i < state->groups.size(); ++i) {
    auto& group = state->groups[i];
    if (group.started) continue;
    if (!IsReady(group)) {
      waiting = true;
      continue;
    }
    group.started = true;
    std::vector<AliasArgs> list;
    bool missing = false;
    for (const auto& key : group.containerKeys) {
      auto provider = providerLookup_ ? providerLookup_(key) : nullptr;
      if (!provider) missing = true;
      list.push_back({key, provider, false});
    }
    auto answer = guard_.Wrap([this, state, i](bool ok) { OnAnswered(state, i, ok); });
    if (missing) {
      answer(false);
      continue;
    }
    try {
      removal_(list, group.serviceKey, answer);
    } catch (const std::exception& e) {
      Log::Error(e.what());
      answer(false);
    }
  }
  if (waiting && !state->listening) {
    if (auto* data = DataService()) {
      data->ContainerInitializationSucceeded().Add(
          ::Engine::Delegate<void(const std::string&)>::Bind(this, &PendingAliasRemovals::OnContainerReported));
      data->ContainerInitializationFailed().Add(
          ::Engine::Delegate<void(const std::string&)>::Bind(this, &PendingAliasRemovals::OnContainerReported));
      state->listening = true;
    }
  } else if (!waiting) {
    StopListening();
  }
}

void PendingAliasRemovals::OnContainerReported(const std::string&) { StartReady(); }

void PendingAliasRemovals::Stop() {
  StopListening();
  retry_.reset();
}

void PendingAliasRemovals::StopListening() {
  if (!retry_ || !retry_->listening) return;
  retry_->listening = false;
  if (auto* data = DataService()) {
    data->ContainerInitializationSucceeded().Remove(
        ::Engine::Delegate<void(const std::string&)>::Bind(this, &PendingAliasRemovals::OnContainerReported));
    data->ContainerInitializationFailed().Remove(
        ::Engine::Delegate<void(const std::string&)>::Bind(this, &PendingAliasRemovals::OnContainerReported));
  }
}

void PendingAliasRemovals::OnAnswered(const std::shared_ptr<RetryState>& state, size_t group, bool success) {
  if (success) {
    state->anySucceeded = true;
    if (auto property = Property()) {
      auto requests = property->Value();
      const std::string& serviceKey = state->groups[group].serviceKey;
      std::erase_if(requests, [&](const AssignAliasData& r) { return r.aliasingServiceKey == serviceKey; });
      property->SetValue(requests);
    }
  }
  state->answered(success);
}

void PendingAliasRemovals::OnAllAnswered(const std::shared_ptr<RetryState>& state) {
  if (retry_ == state) {
    StopListening();
    retry_.reset();
  }
  if (state->anySucceeded) Save(nullptr);
}

}  // namespace Orvandel::DataPoints::Aliasing
