// A hostsim program run ends with a clean leak check wherever the module's dynamic thread-local
// block lands in the heap. This toolchain's leak checker guesses such a block's extent from a
// header that old C libraries put in front of it; for a block that starts 16 bytes into a page
// it reads the allocator's chunk header instead, and its tracer faults at exit. The program
// turns the guess off; this test moves the block onto such a place and runs it there.
#ifdef __SANITIZE_ADDRESS__

#include <elf.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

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

// The size of the module's thread-local segment, the block the loader allocates for it.
size_t ThreadLocalSizeOf(const char* path) {
    std::ifstream file(path, std::ios::binary);
    Elf64_Ehdr header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    for (int i = 0; file && i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        file.seekg(static_cast<std::streamoff>(header.e_phoff + i * sizeof segment));
        file.read(reinterpret_cast<char*>(&segment), sizeof segment);
        if (segment.p_type == PT_TLS) return segment.p_memsz;
    }
    return 0;
}

class ProgramLeakCheckTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(path_); }

    // The dates scenario with `padding` texts read before the module loads, each one heap
    // block of the size of the module's thread-local block, so each moves that block one on.
    std::string Scenario(size_t padding) {
        std::ifstream in("tests/fixtures/hostsim/query_dates.json");
        nlohmann::json scenario = nlohmann::json::parse(in);
        const std::string text(blockSize_ - 1, 'p');  // and its terminating zero
        scenario["padding"] = std::vector<std::string>(padding, text);
        std::ofstream(path_) << scenario.dump();
        return path_.string();
    }

    // Where the leak checker, with its guess on, saw the module's block begin (the one
    // thread-local block outside the static area); 0 when it does not say.
    uintptr_t BlockStart(size_t padding) {
        int status;
        const std::string log =
            RunCommand("LSAN_OPTIONS=intercept_tls_get_addr=1:verbosity=2 " QV_HOSTSIM_PATH " " +
                           Scenario(padding) + " 2>&1 >/dev/null",
                       status);
        static const std::regex dynamicBlock(
            R"(tls_beg: 0x([0-9a-f]+);[^\n]*\n[^\n]*__tls_get_addr: (?!static tls))");
        std::smatch found;
        return std::regex_search(log, found, dynamicBlock) ? std::stoull(found[1], nullptr, 16) : 0;
    }

    const size_t blockSize_ = ThreadLocalSizeOf(QV_MODULE_PATH);
    const std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                        ("qv_query_dates_" + std::to_string(getpid()) + ".json");
};

TEST_F(ProgramLeakCheckTest, ARunPickingDatesEndsCleanWithTheModulesBlock16BytesIntoAPage) {
    ASSERT_GT(blockSize_, 0u);
    const uintptr_t first = BlockStart(0);
    if (!first) GTEST_SKIP() << "the leak checker does not say where it saw the block";
    const uintptr_t step = BlockStart(1) - first;  // modulo 2^64, so a step down works too
    ASSERT_NE(step, 0u) << "a padding text did not move the block";
    size_t padding = 0;
    while ((first + padding * step) % 4096 != 16 && padding < 4096) ++padding;
    // The allocator puts a block of this size at one offset in every slot of its size class;
    // where no slot starts 16 bytes into a page, the block never lands there.
    if (padding == 4096)
        GTEST_SKIP() << "a block of " << blockSize_ << " bytes never starts 16 bytes into a page"
                     << " (it starts at " << first % step << " in slots of " << step << ")";
    ASSERT_EQ(BlockStart(padding) % 4096, 16u) << "the padding did not move the block there";

    int status;
    const std::string out = RunCommand(QV_HOSTSIM_PATH " " + Scenario(padding), status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("choose date 2025-12-19 in 1131"), std::string::npos) << out;
    EXPECT_NE(out.find("unloaded"), std::string::npos) << out;
}

}  // namespace

#endif
