/*
 * Loads the logger section into one process-wide pointer and passes its update events on to the
 * logger. Load moves the subscription from the old section to the new one, and the destructor ends
 * it, because the shared section can outlive the loader.
 */
#include "core/logging/LoggerConfiguratorOutputLoader.h"

#include "core/config/ConfigTools.h"

namespace Orvandel::FilteredLoggerConfigurator {
namespace {
std::shared_ptr<LoggerConfiguratorConfigNode>& SharedNode() {
  static std::shared_ptr<LoggerConfiguratorConfigNode> node;
  return node;
}
}  // namespace

std::shared_ptr<LoggerConfiguratorConfigNode> LoggerConfiguratorOutputLoader::ConfigNode() { return SharedNode(); }

LoggerConfiguratorOutputLoader::~LoggerConfiguratorOutputLoader() {
  if (auto& node = SharedNode()) node->UpdatedExternallyEvent -= OnUpdated();
}

bool LoggerConfiguratorOutputLoader::AutogenerateCategories() const {
  const auto& node = SharedNode();
  // False as well while no section is loaded.
  return node && node->releaseBuildFilterSettings.autogenerateCategories;
}

LoggerConfiguratorOutputLoader::ConfigPtr LoggerConfiguratorOutputLoader::Load() {
  auto& node = SharedNode();
  // Must come before the pointer is replaced; otherwise the old section would keep its binding to
  // this loader.
  if (node) node->UpdatedExternallyEvent -= OnUpdated();
  // Without a readable configuration the logger keeps its built-in entry.
  try {
    auto config = ::Orvandel::Config::ConfigTools::LoadConfig();
    node = config ? config->GetDeserializedPropertyTree<LoggerConfiguratorConfigNode>(
                        LoggerConfiguratorConfigNode::ConfigKey)
                  : nullptr;
  } catch (const std::exception&) {
    // Drops the earlier section, so a failed load returns null and not outdated settings.
    node.reset();
  }
  if (node) node->UpdatedExternallyEvent += OnUpdated();
  return node;
}

void LoggerConfiguratorOutputLoader::OnSectionUpdated() {
  // The same section object, now patched: the logger rebuilds its entry.
  changed_.Raise(SharedNode(), SharedNode());
}

}  // namespace Orvandel::FilteredLoggerConfigurator
