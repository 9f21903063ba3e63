#pragma once
// The transports the app can install for the bridge (CrossAndroidObject::InstallTransport).
#include "host/host_scenario.h"
#include "platform/host.h"

#include <memory>
#include <string>

// The desktop: no host at all. The bridge stays inert and rewarded videos succeed at once.
std::unique_ptr<eng::HostTransport> MakeNoHost();

// A host simulated in the game's process, which answers every host method and sends every host message as
// the scenario file says (format in docs/host-simulator.md). An empty path runs the default scenario. None,
// with a one-line reason in `error`, when the file cannot be read or is not a valid scenario.
std::unique_ptr<eng::HostTransport> MakeHostSimulator(const std::string& scenarioPathOrEmpty, std::string& error);
// The same with a scenario already read.
std::unique_ptr<eng::HostTransport> MakeHostSimulator(HostScenario scenario);
