#pragma once
// A shared library opened with dlopen when it is first needed, so that a
// piece of the desktop platform a run may never reach (sound, the picture
// formats SDL_image reads and writes) keeps that library, and everything it
// pulls in, out of the program's start. Functions are looked up by name and
// typed from the library's own declarations. A missing library or function
// gives a log line and false; the library stays loaded for the rest of the
// process once opened.

#include <string>

namespace Engine {

class SharedLibrary {
 public:
  SharedLibrary() = default;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // By its file name ("libSDL2_mixer-2.0.so.0"), found as the dynamic loader
  // finds the program's own libraries.
  bool Open(const std::string& fileName);

  // Points `function` at the library's function of that name.
  template <class F>
  bool Resolve(const char* name, F*& function) {
    function = reinterpret_cast<F*>(Symbol(name));
    return function != nullptr;
  }

 private:
  void* Symbol(const char* name);

  std::string fileName_;
  void* handle_ = nullptr;
};

}  // namespace Engine
