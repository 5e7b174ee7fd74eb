// The module's texts by string-table id, each loaded once from the resource module into one
// fixed buffer; later lookups return the cached text. One table is current so that callers
// can pass none.
#pragma once

#include <mutex>
#include <unordered_map>

#include <windows.h>

class CResStringTable {
public:
    CResStringTable();
    ~CResStringTable();
    CResStringTable(const CResStringTable&) = delete;
    CResStringTable& operator=(const CResStringTable&) = delete;

    // Takes instance and name; a new empty cache and a zeroed buffer of bufferSize bytes
    // (at least 2048).
    void Attach(HINSTANCE instance, const char* name, int bufferSize);
    // Texts come from module from now on (0: the instance); the cache is emptied.
    void Reset(HMODULE module);
    HMODULE GetResModule() const { return m_hResModule; }
    // Never null: a missing string or a full buffer gives the empty text.
    const char* GetText(UINT id);

private:
    HINSTANCE m_hInstance = nullptr;
    char m_szName[260] = "noname";
    HMODULE m_hResModule = nullptr;
    std::unordered_map<WORD, size_t> m_cache;  // id to offset in the buffer
    char* m_pBuffer = nullptr;
    int m_nBufferSize = 0;
    int m_nUsed = 0;
};

// name null or empty means "noname"; table null leaves no table current.
void SetCurrentResStringTable(CResStringTable* table, HINSTANCE instance, const char* name,
                              int bufferSize);
// On the given table, or the current one when null; with no table at all nothing happens.
void ResetResStringTable(CResStringTable* table, HMODULE module);
// On the given table, or the current one when null; with no table at all the empty text.
const char* GetResString(CResStringTable* table, UINT id);
