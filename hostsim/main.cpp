// hostsim SCENARIO.json: runs a scenario against the module and prints a readable trace.
#include <cstdio>
#include <fstream>

#include "hostsim/lib/scenario.h"
#include "win32sim/win32sim.h"

// Exit code 2 means the scenario could not be read or parsed, 1 that a step could not run, 0 that
// all steps ran.
int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "hostsim/scenarios/default.json";
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "hostsim: cannot read %s\n", path);
        return 2;
    }
    nlohmann::json scenario;
    try {
        scenario = nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& e) {
        std::fprintf(stderr, "hostsim: %s: %s\n", path, e.what());
        return 2;
    }
    std::printf("scenario: %s\n", scenario.value("name", std::string(path)).c_str());
    hostsim::Host host;
    // Set before the run, so the lines up to a failing step are already printed when its error
    // goes to stderr.
    host.trace.SetEcho(stdout);
    std::string error;
    if (!hostsim::RunScenario(scenario, host, error)) {
        std::fprintf(stderr, "hostsim: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
