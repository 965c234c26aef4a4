#pragma once
// Replaces the global operator new and delete of the benchmark program that
// includes it, so every allocation is counted and "allocs/op" figures are
// exact. Include it from exactly one source file of a program.

#include <atomic>
#include <cstdlib>
#include <new>

namespace Bench {

inline std::atomic<long long> gAllocations{0};

inline void* CountedAllocate(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

inline void* CountedAllocateAligned(std::size_t size, std::align_val_t align) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace Bench

void* operator new(std::size_t size) { return Bench::CountedAllocate(size); }
void* operator new[](std::size_t size) { return Bench::CountedAllocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return Bench::CountedAllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return Bench::CountedAllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
