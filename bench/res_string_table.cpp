// GetResString on ids already cached and on first lookups, against the same cache kept in a
// std::unordered_map under a std::mutex.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "windows.h"
#include "xml/res_string_table.h"

namespace {

// Registers a made-up string module once and looks up its ids through GetResString and through
// StdStringCache. The cached runs load every id before timing starts, so their rounds see only
// hits. The first-lookup runs empty the cache at the start of each round, so every lookup has to
// load its text. The 1,000 texts take at most 21 bytes each with the terminator, 21,000 in all, so
// the 64 KiB buffer does not fill up.
constexpr int kStrings = 1000;
constexpr UINT kFirstId = 10000;
constexpr int kBufferSize = 64 * 1024;

// A made-up resource module with kStrings texts of 12 to 20 bytes.
HINSTANCE StringModule() {
    // Static, because the registration is given the address of tables, which points on to the
    // entries and their texts.
    static std::vector<std::string> texts;
    static std::vector<win32res::StringEntry> entries;
    static win32res::ModuleResources tables{};
    static const HINSTANCE module = [] {
        const auto handle = reinterpret_cast<HINSTANCE>(0x7c000000);
        for (int i = 0; i < kStrings; ++i) {
            char text[32];
            // The number's width runs from 4 to 11 digits with i % 8, so lengths vary: i = 13 is
            // written as 000000013.
            snprintf(text, sizeof text, "提示文本%0*d", 4 + i % 8, i);
            texts.emplace_back(text);
        }
        // A second loop, because growing texts can move its strings, and a short string's bytes
        // may move with it. The c_str() pointers are taken once the vector has its final size.
        for (int i = 0; i < kStrings; ++i) entries.push_back({kFirstId + i, texts[i].c_str()});
        tables.strings = entries.data();
        tables.stringCount = entries.size();
        QvRegisterModuleResources(handle, &tables);
        return handle;
    }();
    return module;
}

// The same work with standard containers: an id-to-offset map and a mutex.
class StdStringCache {
public:
    explicit StdStringCache(HINSTANCE module) : m_module(module), m_buffer(kBufferSize) {}

    // Returns a pointer into m_buffer, which is not resized after construction, so the text stays
    // in place until Reset wipes it. The map holds offsets of texts laid end to end.
    const char* Get(UINT id) {
        std::lock_guard<std::mutex> guard(m_lock);
        const WORD key = LOWORD(id);
        if (auto it = m_cache.find(key); it != m_cache.end()) return m_buffer.data() + it->second;
        const int nFree = kBufferSize - m_used;
        // A text needs room for one byte and its terminator. With less left, the empty string is
        // returned and nothing is cached.
        if (nFree < 2) return "";
        char* text = m_buffer.data() + m_used;
        // A failed load counts as length 0. It is cached too and uses up one byte, which is still
        // zero from the buffer's initial fill or from Reset, so it reads as an empty text.
        const int length = std::max(LoadStringA(m_module, key, text, nFree), 0);
        m_cache.emplace(key, m_used);
        m_used += length + 1;
        return text;
    }

    void Reset() {
        m_cache.clear();
        std::fill(m_buffer.begin(), m_buffer.end(), 0);
        m_used = 0;
    }

private:
    HINSTANCE m_module;
    std::mutex m_lock;
    std::unordered_map<WORD, size_t> m_cache;
    std::vector<char> m_buffer;
    int m_used = 0;
};

void BM_GetResStringCached(benchmark::State& state) {
    CResStringTable table;
    SetCurrentResStringTable(&table, StringModule(), "noname", kBufferSize);
    for (int i = 0; i < kStrings; ++i) GetResString(nullptr, kFirstId + i);
    for (auto _ : state) {
        for (int i = 0; i < kStrings; ++i)
            benchmark::DoNotOptimize(GetResString(nullptr, kFirstId + i));
    }
    state.SetItemsProcessed(state.iterations() * kStrings);
    // table is a local object, so it must stop being the current one before the function returns.
    SetCurrentResStringTable(nullptr, nullptr, "noname", kBufferSize);
}
BENCHMARK(BM_GetResStringCached);

void BM_StdCacheCached(benchmark::State& state) {
    StdStringCache cache(StringModule());
    for (int i = 0; i < kStrings; ++i) cache.Get(kFirstId + i);
    for (auto _ : state) {
        for (int i = 0; i < kStrings; ++i) benchmark::DoNotOptimize(cache.Get(kFirstId + i));
    }
    state.SetItemsProcessed(state.iterations() * kStrings);
}
BENCHMARK(BM_StdCacheCached);

// Each round empties the cache and loads every text once; the reset is part of the round.
void BM_GetResStringFirstLookup(benchmark::State& state) {
    CResStringTable table;
    SetCurrentResStringTable(&table, StringModule(), "noname", kBufferSize);
    for (auto _ : state) {
        ResetResStringTable(nullptr, nullptr);
        for (int i = 0; i < kStrings; ++i)
            benchmark::DoNotOptimize(GetResString(nullptr, kFirstId + i));
    }
    state.SetItemsProcessed(state.iterations() * kStrings);
    SetCurrentResStringTable(nullptr, nullptr, "noname", kBufferSize);
}
BENCHMARK(BM_GetResStringFirstLookup);

void BM_StdCacheFirstLookup(benchmark::State& state) {
    StdStringCache cache(StringModule());
    for (auto _ : state) {
        cache.Reset();
        for (int i = 0; i < kStrings; ++i) benchmark::DoNotOptimize(cache.Get(kFirstId + i));
    }
    state.SetItemsProcessed(state.iterations() * kStrings);
}
BENCHMARK(BM_StdCacheFirstLookup);

}  // namespace
