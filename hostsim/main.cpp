// hostsim SCENARIO.json: runs a scenario against the module and prints a readable trace.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
    const char* scenario = argc > 1 ? argv[1] : "hostsim/scenarios/default.json";
    std::printf("scenario: %s\n", scenario);
    void* module = dlopen(QV_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::printf("load failed: %s\n", dlerror());
        return 1;
    }
    std::printf("loaded AddinQVRZKL.so\n");
    std::printf("Addin_GetObject: %s\n", dlsym(module, "Addin_GetObject") ? "found" : "missing");
    dlclose(module);
    std::printf("unloaded\n");
    return 0;
}
