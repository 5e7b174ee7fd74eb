/*
 * Hands out a module's string and HTML resources. The free functions pick the given table or the
 * current one and forward to it; GetText then serves a text from the cache or loads it behind the
 * last one in the table's buffer. Attach must come first, since it makes the cache and the buffer.
 * Changing the resource module, by Reset or LoadResLibrary, empties both, as the ids may then name
 * other texts. The table owns only the library it loaded itself; the instance and the host's
 * modules are borrowed.
 */
#include "xml/res_string_table.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "base/containers/hash_map.h"
#include "base/strings/bounded_copy.h"
#include "base/sync/static_lock.h"

namespace {

constexpr char kDefaultName[] = "noname";
constexpr int kMinBufferSize = 2048;
// Ids are 16-bit, so 256 buckets spread them evenly by their low byte.
constexpr int kCacheBlockSize = 2;
constexpr UINT kCacheHashShift = 0;
constexpr UINT kCacheBuckets = 256;

// Not owned; the destructor of the table it points to clears it.
CResStringTable* g_pCurrentTable;

// Every table's lookups share one lock: texts are looked up from timers and worker threads too.
// A lookup never looks up another, so the lock need not be recursive.
constinit CStaticLock g_lookupLock;

CResStringTable* TableOrCurrent(CResStringTable* table) {
    return table != nullptr ? table : g_pCurrentTable;
}

const char* NameOrDefault(const char* name) {
    return name != nullptr && *name != '\0' ? name : kDefaultName;
}

}  // namespace

CResStringTable::CResStringTable()
    : m_hInstance(nullptr),
      m_szName(),
      m_hResModule(nullptr),
      m_szResLibraryPath(),
      m_hResLibrary(nullptr),
      m_nBufferSize(0),
      m_nUsed(0) {
    CopyText(m_szName, kDefaultName, sizeof(m_szName));
}

CResStringTable::~CResStringTable() {
    if (g_pCurrentTable == this) g_pCurrentTable = nullptr;
    FreeResLibrary();
}

void CResStringTable::Attach(HINSTANCE instance, const char* name, int bufferSize) {
    FreeResLibrary();
    m_hInstance = instance;
    CopyText(m_szName, name, sizeof(m_szName));
    m_hResModule = instance;
    m_szResLibraryPath[0] = '\0';
    m_pCache = std::make_unique<CClibMap<WORD, void*>>(kCacheBlockSize, kCacheHashShift);
    m_pCache->InitHashTable(kCacheBuckets, TRUE);
    m_pBuffer = std::make_unique<char[]>(std::max(bufferSize, kMinBufferSize));
    // The usable size stays bufferSize even when more is allocated: with 1000, 2048 bytes exist
    // but GetText fills at most 1000.
    m_nBufferSize = bufferSize;
    m_nUsed = 0;
}

void CResStringTable::Reset(HMODULE module) {
    m_hResModule = module != nullptr ? module : m_hInstance;
    EmptyCache();
    // When module is the loaded library itself, it stays loaded; freeing it would leave
    // m_hResModule naming an unloaded module.
    if (m_hResLibrary != nullptr && m_hResLibrary != m_hResModule) {
        m_szResLibraryPath[0] = '\0';
        FreeResLibrary();
    }
}

int CResStringTable::LoadResLibrary(const char* path) {
    m_szResLibraryPath[0] = '\0';
    FreeResLibrary();
    if (path != nullptr && *path != '\0') {
        CopyText(m_szResLibraryPath, path, sizeof(m_szResLibraryPath));
        m_hResLibrary = LoadLibraryA(m_szResLibraryPath);
    }
    // FreeResLibrary cleared m_hResLibrary above, so an empty path and a failed load both fall
    // back to the instance.
    m_hResModule = m_hResLibrary != nullptr ? m_hResLibrary : m_hInstance;
    EmptyCache();
    return 0;
}

const char* CResStringTable::GetText(UINT id) {
    std::lock_guard<CStaticLock> guard(g_lookupLock);
    if (m_pCache == nullptr) return "";
    const WORD key = LOWORD(id);
    void* cached;
    if (m_pCache->Lookup(key, cached)) return cached != nullptr ? static_cast<char*>(cached) : "";
    const int nFree = m_nBufferSize - m_nUsed;
    // There must be room for one character and its terminator. Nothing is cached here, so the id
    // is tried afresh on the next call.
    if (nFree < 2) return "";
    char* text = m_pBuffer.get() + m_nUsed;
    // LoadStringA cuts the text to nFree - 1 characters, so the terminator fits. A missing string
    // gives 0 and is cached as an empty text of one byte, which spares a second load. In a fresh
    // 2048-byte buffer a 4-character text takes bytes 0 to 4, m_nUsed becomes 5 and the next text
    // has 2043 bytes free.
    const int nLength = std::max(LoadStringA(m_hResModule, key, text, nFree), 0);
    text[nLength] = '\0';
    m_pCache->SetAt(key, text);
    m_nUsed += nLength + 1;
    return text;
}

char* CResStringTable::LoadHtmlText(UINT id, char* buffer, int size) {
    if (buffer == nullptr || size < 1) return buffer;
    buffer[0] = '\0';
    HRSRC resource = FindResourceA(m_hResModule, MAKEINTRESOURCEA(LOWORD(id)), RT_HTML);
    if (resource == nullptr) return buffer;
    const DWORD nResourceSize = SizeofResource(m_hResModule, resource);
    HGLOBAL loaded = nResourceSize != 0 ? LoadResource(m_hResModule, resource) : nullptr;
    const auto* bytes =
        loaded != nullptr ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (bytes != nullptr) {
        // A resource need not end with a terminator: read no further than its size.
        const size_t nMax = std::min(static_cast<size_t>(size - 1), size_t{nResourceSize});
        // A zero byte inside the resource ends the text early. With size 100 and a 500-byte
        // resource, at most 99 bytes are copied, which leaves room for the terminator.
        const size_t nLength = strnlen(bytes, nMax);
        std::memcpy(buffer, bytes, nLength);
        buffer[nLength] = '\0';
    }
    if (loaded != nullptr) FreeResource(loaded);
    return buffer;
}

void CResStringTable::EmptyCache() {
    if (m_pCache != nullptr) m_pCache->RemoveAll();
    // The max keeps a negative bufferSize from turning into a huge byte count. Pointers given out
    // earlier read as empty until new texts overwrite them.
    if (m_pBuffer != nullptr) std::memset(m_pBuffer.get(), 0, std::max(m_nBufferSize, 0));
    m_nUsed = 0;
}

void CResStringTable::FreeResLibrary() {
    if (m_hResLibrary == nullptr) return;
    FreeLibrary(m_hResLibrary);
    m_hResLibrary = nullptr;
}

void SetCurrentResStringTable(CResStringTable* table, HINSTANCE instance, const char* name,
                              int bufferSize) {
    if (g_pCurrentTable != nullptr) g_pCurrentTable->LoadResLibrary(nullptr);
    if (table != nullptr) table->Attach(instance, NameOrDefault(name), bufferSize);
    g_pCurrentTable = table;
}

void SwitchResStringTable(CResStringTable* oldTable, CResStringTable* newTable, HINSTANCE instance,
                          const char* name, int bufferSize) {
    // A null table is skipped here and does not stand for the current one.
    if (oldTable != nullptr) oldTable->LoadResLibrary(nullptr);
    if (newTable != nullptr) newTable->Attach(instance, NameOrDefault(name), bufferSize);
}

void ResetResStringTable(CResStringTable* table, HMODULE module) {
    if (CResStringTable* target = TableOrCurrent(table)) target->Reset(module);
}

int LoadResStringLibrary(CResStringTable* table, const char* path) {
    CResStringTable* target = TableOrCurrent(table);
    return target != nullptr ? target->LoadResLibrary(path) : 0;
}

HMODULE GetResStringTableLanguage(CResStringTable* table) {
    CResStringTable* target = TableOrCurrent(table);
    return target != nullptr ? target->GetResModule() : nullptr;
}

const char* GetResString(CResStringTable* table, UINT id) {
    CResStringTable* target = TableOrCurrent(table);
    return target != nullptr ? target->GetText(id) : "";
}

char* LoadResHtmlText(CResStringTable* table, UINT id, char* buffer, int size) {
    // Needed here too, because LoadHtmlText is not reached when there is no table.
    if (buffer != nullptr && size >= 1) buffer[0] = '\0';
    CResStringTable* target = TableOrCurrent(table);
    return target != nullptr ? target->LoadHtmlText(id, buffer, size) : buffer;
}
