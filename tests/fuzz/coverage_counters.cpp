// The coverage libFuzzer steers by, for code that g++ instruments. The module's literals are
// GBK, which only g++ compiles, and g++ knows only -fsanitize-coverage=trace-pc: a call at every
// basic block, with no counters of its own. Here each block gets an 8-bit counter by a hash of
// its offset in its loaded object (the module is loaded anew for every input, not always at
// the same address), and the counters are handed to libFuzzer as one module's inline counters
// with a table of as many entries, so that its statistics count the blocks reached.
#include <dlfcn.h>
#include <link.h>

#include <atomic>
#include <cstdint>
#include <cstring>

#define QV_UNINSTRUMENTED \
    extern "C" __attribute__((no_sanitize_coverage, no_sanitize("address", "undefined")))

extern "C" {
void __sanitizer_cov_8bit_counters_init(uint8_t* begin, uint8_t* end);
void __sanitizer_cov_pcs_init(const uintptr_t* begin, const uintptr_t* end);
}

namespace {

constexpr size_t kCounterBits = 20;
constexpr size_t kCounters = size_t{1} << kCounterBits;

alignas(4096) uint8_t g_counters[kCounters];
alignas(4096) uintptr_t g_table[2 * kCounters];  // (block, flags) pairs, as libFuzzer reads them

// A loaded object's extent and what its offsets are salted with: a hash of its name, so that
// the same block of an object loaded elsewhere lands on the same counter.
struct Extent {
    uintptr_t begin;
    uintptr_t size;
    uintptr_t salt;
};
constexpr int kMaxExtents = 256;
Extent g_extents[kMaxExtents];
std::atomic<int> g_extentCount{0};
std::atomic_flag g_adding = ATOMIC_FLAG_INIT;

struct Search {
    uintptr_t pc;
    Extent found;
    bool ok;
};

__attribute__((no_sanitize_coverage, no_sanitize("address", "undefined"))) uintptr_t nameHash(
    const char* name) {
    uintptr_t hash = 1469598103934665603u;
    for (; name && *name; ++name)
        hash = (hash ^ static_cast<unsigned char>(*name)) * 1099511628211u;
    return hash;
}

__attribute__((no_sanitize_coverage, no_sanitize("address", "undefined"))) int findObject(
    dl_phdr_info* info, size_t, void* data) {
    auto* search = static_cast<Search*>(data);
    uintptr_t low = UINTPTR_MAX, high = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        const uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        if (begin < low) low = begin;
        if (begin + segment.p_memsz > high) high = begin + segment.p_memsz;
    }
    if (search->pc < low || search->pc >= high) return 0;
    const char* name = info->dlpi_name;
    if (name && *name) {
        const char* slash = std::strrchr(name, '/');
        name = slash ? slash + 1 : name;
    }
    search->found = Extent{low, high - low, nameHash(name)};
    search->ok = true;
    return 1;
}

// The offset's key of a block; the blocks of code no loaded object claims are keyed as they
// stand.
__attribute__((no_sanitize_coverage, no_sanitize("address", "undefined"))) uintptr_t keyOf(
    uintptr_t pc) {
    static thread_local int last = -1;
    const int count = g_extentCount.load(std::memory_order_acquire);
    if (last >= 0 && last < count && pc - g_extents[last].begin < g_extents[last].size)
        return (pc - g_extents[last].begin) ^ g_extents[last].salt;
    for (int i = count - 1; i >= 0; --i)
        if (pc - g_extents[i].begin < g_extents[i].size) {
            last = i;
            return (pc - g_extents[i].begin) ^ g_extents[i].salt;
        }
    Search search{pc, {}, false};
    dl_iterate_phdr(&findObject, &search);
    if (!search.ok) return pc;
    while (g_adding.test_and_set(std::memory_order_acquire)) {
    }
    int at = g_extentCount.load(std::memory_order_relaxed);
    if (at < kMaxExtents) {
        g_extents[at] = search.found;
        g_extentCount.store(at + 1, std::memory_order_release);
    }
    g_adding.clear(std::memory_order_release);
    return (pc - search.found.begin) ^ search.found.salt;
}

__attribute__((constructor, no_sanitize_coverage, no_sanitize("address", "undefined"))) void
registerCounters() {
    for (size_t i = 0; i < kCounters; ++i) g_table[2 * i] = i + 1;
    __sanitizer_cov_8bit_counters_init(g_counters, g_counters + kCounters);
    __sanitizer_cov_pcs_init(g_table, g_table + 2 * kCounters);
}

}  // namespace

QV_UNINSTRUMENTED void __sanitizer_cov_trace_pc() {
    uintptr_t key = keyOf(reinterpret_cast<uintptr_t>(__builtin_return_address(0)));
    key ^= key >> 29;
    key *= 0xbf58476d1ce4e5b9u;
    key ^= key >> 32;
    ++g_counters[key & (kCounters - 1)];
}

// g++ traces floating-point comparisons too; libFuzzer has no use for them.
QV_UNINSTRUMENTED void __sanitizer_cov_trace_cmpf(float, float) {}
QV_UNINSTRUMENTED void __sanitizer_cov_trace_cmpd(double, double) {}
