// Global memory blocks (every block fixed: the handle is the address, its size kept in front)
// and the stream over such a block.
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "windows.h"

namespace {

// Sits just before each block. The alignment pads it to a multiple of 16 bytes, so the block
// behind it is aligned as well as the header is, up to 16.
struct alignas(16) BlockHeader {
    SIZE_T size;
    UINT flags;
};

// Valid only for an address that GlobalAlloc returned; null or a pointer into the middle of a
// block has no header before it.
BlockHeader* headerOf(HGLOBAL block) {
    return static_cast<BlockHeader*>(block) - 1;
}

// A stream over a global block. Fixed blocks cannot grow in place, so only a stream that owns
// its block moves it to a larger one when written past its end.
class GlobalStream final : public IStream {
public:
    GlobalStream(HGLOBAL block, bool deleteOnRelease)
        : m_block(block), m_deleteOnRelease(deleteOnRelease) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IStream) {
            *object = static_cast<IStream*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The new count is kept in a local, because no member may be read after delete this.
        const ULONG left = --m_refs;
        if (left == 0) {
            if (m_deleteOnRelease) GlobalFree(m_block);
            delete this;
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG bytes, ULONG* read) override {
        const SIZE_T size = GlobalSize(m_block);
        // The size is asked anew, as a Write or SetSize may have changed the block. A position
        // past the end reads nothing, and the unsigned subtraction is then not reached.
        const SIZE_T n = m_position < size ? std::min<SIZE_T>(bytes, size - m_position) : 0;
        if (n) std::memcpy(buffer, static_cast<const char*>(m_block) + m_position, n);
        m_position += n;
        if (read) *read = static_cast<ULONG>(n);
        // A short read still delivers its bytes: 10 asked with 4 left gives 4 and S_FALSE.
        return n == bytes ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG bytes, ULONG* written) override {
        // Grows to exactly the end of the write. A gap left by seeking past the end is zero: a
        // 4-byte block given 2 bytes at position 6 becomes 8 long, with bytes 4 and 5 zero. A
        // refused write copies nothing and leaves the position alone.
        if (m_position + bytes > GlobalSize(m_block) &&
            (!m_deleteOnRelease || !grow(m_position + bytes)))
            return STG_E_MEDIUMFULL;
        std::memcpy(static_cast<char*>(m_block) + m_position, buffer, bytes);
        m_position += bytes;
        if (written) *written = bytes;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin,
                                   ULARGE_INTEGER* position) override {
        LONGLONG base = 0;
        if (origin == STREAM_SEEK_CUR)
            base = static_cast<LONGLONG>(m_position);
        else if (origin == STREAM_SEEK_END)
            base = static_cast<LONGLONG>(GlobalSize(m_block));
        else if (origin != STREAM_SEEK_SET)
            return STG_E_INVALIDFUNCTION;
        // Only a place before the start is refused. One past the end is accepted and takes effect
        // at the next Read or Write.
        if (base + move.QuadPart < 0) return STG_E_INVALIDFUNCTION;
        m_position = static_cast<SIZE_T>(base + move.QuadPart);
        if (position) position->QuadPart = m_position;
        return S_OK;
    }
    // Shrinks as well as grows, and leaves the position where it was, even if that is now past the
    // end.
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) override {
        return m_deleteOnRelease && grow(static_cast<SIZE_T>(size.QuadPart)) ? S_OK
                                                                             : STG_E_MEDIUMFULL;
    }

private:
    // Private, so that outside code ends the stream through Release.
    ~GlobalStream() = default;

    // The new block is obtained before the old one is given up, so a failure leaves the stream
    // intact. Success changes the address: a handle the creator kept to the old block is dead.
    bool grow(SIZE_T size) {
        HGLOBAL larger = GlobalAlloc(GMEM_ZEROINIT, size);
        if (!larger) return false;
        std::memcpy(larger, m_block, std::min(size, GlobalSize(m_block)));
        GlobalFree(m_block);
        m_block = larger;
        return true;
    }

    HGLOBAL m_block;
    bool m_deleteOnRelease;
    SIZE_T m_position = 0;
    // Starts at 1 for the pointer CreateStreamOnHGlobal hands out, which therefore needs no
    // AddRef.
    std::atomic<ULONG> m_refs{1};
};

}  // namespace

extern "C" {

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
    // The header is part of each request, so asking for 0 bytes still yields a block with an
    // address of its own.
    void* memory = (flags & GMEM_ZEROINIT) ? std::calloc(1, sizeof(BlockHeader) + bytes)
                                           : std::malloc(sizeof(BlockHeader) + bytes);
    if (!memory) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto* header = static_cast<BlockHeader*>(memory);
    header->size = bytes;
    header->flags = flags;
    return header + 1;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    if (block) std::free(headerOf(block));
    return nullptr;
}

LPVOID GlobalLock(HGLOBAL block) {
    return block;
}

BOOL GlobalUnlock(HGLOBAL) {
    return FALSE;  // a fixed block holds no lock count
}

SIZE_T GlobalSize(HGLOBAL block) {
    return block ? headerOf(block)->size : 0;
}

HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL deleteOnRelease, LPSTREAM* stream) {
    if (!stream) return E_INVALIDARG;
    *stream = nullptr;
    // A null block is replaced by an empty one, which an owning stream enlarges at its first
    // write.
    if (!block && !(block = GlobalAlloc(GMEM_ZEROINIT, 0))) return E_OUTOFMEMORY;
    *stream = new GlobalStream(block, deleteOnRelease != 0);
    return S_OK;
}

}  // extern "C"
