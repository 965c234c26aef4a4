#pragma once
// Declarations of config's types for headers that only name them; the
// defining header is named beside each.

namespace PMBindings {
class PM_RemoteParameters;  // config/PM_RemoteParameters.h
}

namespace Players_Evaluation {
class PlayersEvaluationManager;  // config/analytics/PlayersEvaluationManager.h
}

namespace Quenthal {
class ExponeaManager;        // config/analytics/ExponeaManager.h
class PluginManagerBinding;  // config/binding/PluginManagerBinding.h
}  // namespace Quenthal
