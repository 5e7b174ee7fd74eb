// A hostsim program run that picks dates in the query window and unloads the module ends with a
// clean leak check, the leak checker's tracking of dynamic thread-local blocks on. The module
// keeps its per-thread data in thread-local slots it gives back, not in thread-locals of the
// language: those would make the loader allocate a dynamic block of the module's, left behind
// at the unload, whose extent this toolchain's leak checker may guess wrong and fault on.
#include <elf.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Whether the object has a thread-local segment, the block the loader allocates for it.
bool HasThreadLocalSegment(const char* path) {
    std::ifstream file(path, std::ios::binary);
    Elf64_Ehdr header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    for (int i = 0; file && i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        file.seekg(static_cast<std::streamoff>(header.e_phoff + i * sizeof segment));
        file.read(reinterpret_cast<char*>(&segment), sizeof segment);
        if (segment.p_type == PT_TLS) return true;
    }
    return false;
}

TEST(ProgramLeakCheckTest, TheModuleLeavesNoThreadLocalBlockBehind) {
    EXPECT_FALSE(HasThreadLocalSegment(QV_MODULE_PATH));
}

#ifdef __SANITIZE_ADDRESS__

// The command's standard output; `status` gets its exit status.
std::string RunCommand(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int ended = pclose(pipe);
    status = WIFEXITED(ended) ? WEXITSTATUS(ended) : -1;
    return out;
}

TEST(ProgramLeakCheckTest, ARunPickingDatesAndUnloadingEndsClean) {
    int status;
    const std::string out = RunCommand("LSAN_OPTIONS=intercept_tls_get_addr=1 " QV_HOSTSIM_PATH
                                       " hostsim/scenarios/quoted_repo_query.json 2>&1",
                                       status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("choose date 2025-12-19 in 1131"), std::string::npos) << out;
    EXPECT_NE(out.find("unloaded"), std::string::npos) << out;
}

#endif

}  // namespace
