#pragma once
// A hint to start loading memory into the cache ahead of its use, for loops
// over many objects that are bound by memory. It reads nothing and cannot
// fault, so any address will do, even one no longer valid.

#include <cstddef>
#include <cstdint>

namespace Engine {

// Every cache line that holds part of [at, at + bytes).
inline void Prefetch(const void* at, size_t bytes = 1) {
  if (!at || bytes == 0) return;
  const auto start = reinterpret_cast<uintptr_t>(at);
  for (uintptr_t line = start & ~uintptr_t{63}; line < start + bytes; line += 64)
    __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace Engine
