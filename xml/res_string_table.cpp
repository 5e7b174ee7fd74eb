#include "xml/res_string_table.h"

#include <algorithm>
#include <cstring>

namespace {

CResStringTable* g_pCurrentTable;

// Every table's lookups share one lock: feature windows and timers may look texts up.
std::mutex& lookupLock() {
    static std::mutex lock;
    return lock;
}

constexpr int kMinBufferSize = 2048;

CResStringTable* tableOrCurrent(CResStringTable* table) {
    return table ? table : g_pCurrentTable;
}

}  // namespace

CResStringTable::CResStringTable() = default;

CResStringTable::~CResStringTable() {
    delete[] m_pBuffer;
}

void CResStringTable::Attach(HINSTANCE instance, const char* name, int bufferSize) {
    m_hInstance = instance;
    std::strncpy(m_szName, name ? name : "", sizeof m_szName - 1);
    m_szName[sizeof m_szName - 1] = '\0';
    m_hResModule = instance;
    m_cache.clear();
    delete[] m_pBuffer;
    m_pBuffer = new char[std::max(bufferSize, kMinBufferSize)]();
    m_nBufferSize = bufferSize;
    m_nUsed = 0;
}

void CResStringTable::Reset(HMODULE module) {
    m_hResModule = module ? module : m_hInstance;
    m_cache.clear();
    if (m_pBuffer) std::memset(m_pBuffer, 0, std::max(m_nBufferSize, kMinBufferSize));
    m_nUsed = 0;
}

const char* CResStringTable::GetText(UINT id) {
    std::lock_guard<std::mutex> guard(lookupLock());
    const WORD key = static_cast<WORD>(id);
    if (auto it = m_cache.find(key); it != m_cache.end()) return m_pBuffer + it->second;
    const int free = m_nBufferSize - m_nUsed;
    if (!m_pBuffer || free < 2) return "";
    char* text = m_pBuffer + m_nUsed;
    const int length = LoadStringA(m_hResModule, key, text, free);
    text[std::max(length, 0)] = '\0';
    m_cache[key] = static_cast<size_t>(m_nUsed);
    m_nUsed += std::max(length, 0) + 1;
    return text;
}

void SetCurrentResStringTable(CResStringTable* table, HINSTANCE instance, const char* name,
                              int bufferSize) {
    if (!name || !*name) name = "noname";
    if (g_pCurrentTable) g_pCurrentTable->Reset(nullptr);
    if (table) table->Attach(instance, name, bufferSize);
    g_pCurrentTable = table;
}

void ResetResStringTable(CResStringTable* table, HMODULE module) {
    if (CResStringTable* t = tableOrCurrent(table)) t->Reset(module);
}

const char* GetResString(CResStringTable* table, UINT id) {
    CResStringTable* t = tableOrCurrent(table);
    return t ? t->GetText(id) : "";
}
