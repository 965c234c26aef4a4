/*
 * Open keeps the handle and file name that Symbol later uses for lookups and warnings.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Debug.h"

namespace Engine {

bool SharedLibrary::Open(const std::string& fileName) {
  fileName_ = fileName;
  // RTLD_NOW makes unresolved functions fail here, not at their first call.
  handle_ = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) Debug::LogWarning("Cannot load " + fileName + ": " + dlerror());
  return handle_ != nullptr;
}

void* SharedLibrary::Symbol(const char* name) {
  // After a failed Open this gives null, so Resolve returns false.
  void* symbol = handle_ ? dlsym(handle_, name) : nullptr;
  if (!symbol) Debug::LogWarning(fileName_ + " has no function " + name);
  return symbol;
}

}  // namespace Engine
