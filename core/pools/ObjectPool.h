#pragma once
// Object pools. BaseObjectPool keeps inactive elements on a stack (last in,
// first out) and remembers the ones in use; an element equal to the type's
// default stands for one that was destroyed meanwhile and is dropped.
// ObjectPool builds elements with functions (creator, destructor, resetter).

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/StdFunction.h"

namespace Orvandel {

template <class T>
class BaseObjectPool {
 public:
  virtual ~BaseObjectPool() = default;

  // Elements made by the pool and not destroyed by it.
  virtual int32_t Count() const { return count_; }
  virtual int32_t Active() const { return count_ - Inactive(); }
  virtual int32_t Inactive() const { return static_cast<int32_t>(stack_.size()); }
  // 0: no limit on the inactive elements kept.
  virtual uint32_t MaximumInactiveElements() const { return maximumInactiveElements_; }
  virtual void SetMaximumInactiveElements(uint32_t value) { maximumInactiveElements_ = value; }

  virtual T Get() {
    while (!stack_.empty()) {
      T element = std::move(stack_.back());
      stack_.pop_back();
      if (element == T{}) {
        --count_;  // destroyed while it waited
        continue;
      }
      return Take(std::move(element));
    }
    T element = CreateElement();
    ++count_;
    return Take(std::move(element));
  }

  virtual void Populate(int32_t size) {
    while (Inactive() < size) {
      stack_.push_back(CreateElement());
      ++count_;
    }
  }

  // Elements not taken from this pool, and elements released twice, are ignored.
  virtual void Release(T element) {
    auto it = std::find(objectsInUse_.begin(), objectsInUse_.end(), element);
    if (it == objectsInUse_.end()) return;
    objectsInUse_.erase(it);
    const bool full = maximumInactiveElements_ != 0 && static_cast<uint32_t>(Inactive()) >= maximumInactiveElements_;
    if (full || element == T{}) {
      OnObjectReturned(element);
      DestroyElement(element);
      --count_;
      return;
    }
    stack_.push_back(element);
    OnObjectReturned(element);
  }

  // Destroys the inactive elements; the ones in use stay in use.
  virtual void Clear() {
    while (!stack_.empty()) {
      T element = std::move(stack_.back());
      stack_.pop_back();
      DestroyElement(element);
    }
    count_ = 0;
  }

 protected:
  virtual T CreateElement() = 0;
  virtual void DestroyElement(T& element) = 0;
  virtual void OnObjectTaken(T&) {}
  virtual void OnObjectReturned(T&) {}

 private:
  T Take(T element) {
    objectsInUse_.push_back(element);
    OnObjectTaken(element);
    return element;
  }

  std::vector<T> stack_;
  std::vector<T> objectsInUse_;
  int32_t count_ = 0;
  uint32_t maximumInactiveElements_ = 0;
};

template <class T>
class ObjectPool : public BaseObjectPool<T> {
 public:
  using Creator = std::function<T()>;
  using Action = std::function<void(T&)>;

  ObjectPool() = default;
  ObjectPool(Creator creator, Action destructor, Action resetter = {}, int32_t initialSize = 0)
      : elementCreator_(std::move(creator)), elementDestructor_(std::move(destructor)),
        elementResetter_(std::move(resetter)) {
    if (initialSize > 0) this->Populate(initialSize);
  }

 protected:
  T CreateElement() override { return elementCreator_ ? elementCreator_() : T(); }
  void DestroyElement(T& element) override {
    if (elementDestructor_) elementDestructor_(element);
  }
  void OnObjectReturned(T& element) override {
    if (elementResetter_) elementResetter_(element);
  }

 private:
  Creator elementCreator_;
  Action elementDestructor_;
  Action elementResetter_;
};

}  // namespace Orvandel
