/*
 * Switches the build kind on construction and puts back the earlier answer, kept in previous_, on
 * destruction.
 */
#include "engine/testing/ScopedDeveloperBuild.h"

#include "engine/core/Application.h"

namespace Engine {

ScopedDeveloperBuild::ScopedDeveloperBuild(bool developer) : previous_(Application::PlayBuildKind(developer)) {}

ScopedDeveloperBuild::~ScopedDeveloperBuild() { Application::PlayBuildKind(previous_); }

}  // namespace Engine
