// The module's texts by string-table id, each loaded once from the resource module into one
// fixed buffer; later lookups return the cached text, at the same address until the table is
// reset, re-attached or destroyed. One table is current so that callers can pass none. The
// resource module is the instance the table was attached with, another module the host
// switches to, or a resource library the table loads (another language).
#pragma once

#include <memory>

#include "windows.h"

template <class KEY, class VALUE>
class CClibMap;

class CResStringTable {
public:
    CResStringTable();
    // A table destroyed while current leaves no table current.
    ~CResStringTable();
    CResStringTable(const CResStringTable&) = delete;
    CResStringTable& operator=(const CResStringTable&) = delete;

    // Takes instance and name; a new empty cache and a zeroed buffer of bufferSize usable
    // bytes (at least 2048 are allocated). A library loaded before is freed.
    void Attach(HINSTANCE instance, const char* name, int bufferSize);
    // Texts come from module from now on (0: the instance); the cache is emptied. A library
    // the table loaded is freed unless it is that module.
    void Reset(HMODULE module);
    // Frees a library loaded before; with a path, texts come from that library when it loads,
    // else from the instance. The cache is emptied. Returns 0.
    int LoadResLibrary(const char* path);
    HMODULE GetResModule() const { return m_hResModule; }
    // Never null: a missing string, a full buffer or a table never attached give the empty
    // text. Safe from any thread.
    const char* GetText(UINT id);
    // The HTML resource as text, cut to size - 1 bytes; buffer stays empty when there is none.
    char* LoadHtmlText(UINT id, char* buffer, int size);

private:
    void EmptyCache();
    void FreeResLibrary();

    HINSTANCE m_hInstance;
    char m_szName[MAX_PATH];
    HMODULE m_hResModule;
    char m_szResLibraryPath[MAX_PATH];
    HMODULE m_hResLibrary;
    std::unique_ptr<CClibMap<WORD, void*>> m_pCache;  // id to its text in the buffer
    std::unique_ptr<char[]> m_pBuffer;
    int m_nBufferSize;
    int m_nUsed;
};

// The functions below act on the given table or, when it is null, on the current one.

// name null or empty means "noname". The table current so far drops its resource library;
// table (if any) is attached and becomes current; null leaves none current.
void SetCurrentResStringTable(CResStringTable* table, HINSTANCE instance, const char* name,
                              int bufferSize);
// As SetCurrentResStringTable for oldTable and newTable, without changing the current one.
void SwitchResStringTable(CResStringTable* oldTable, CResStringTable* newTable, HINSTANCE instance,
                          const char* name, int bufferSize);
// With no table at all: nothing happens.
void ResetResStringTable(CResStringTable* table, HMODULE module);
// With no table at all: 0.
int LoadResStringLibrary(CResStringTable* table, const char* path);
// The resource module, which differs from the module's instance when its texts were switched;
// with no table at all: 0.
HMODULE GetResStringTableLanguage(CResStringTable* table);
// With no table at all: the empty text.
const char* GetResString(CResStringTable* table, UINT id);
// buffer is emptied first; with no table at all it stays empty.
char* LoadResHtmlText(CResStringTable* table, UINT id, char* buffer, int size);
