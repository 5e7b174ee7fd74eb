/*
 * Opens C streams on host files with MSVC's rules for modes, sharing and line ends, and answers
 * access and length queries. An open parses the mode, maps the path, checks the existing file and
 * only then calls open, because a 'w' mode truncates at once. Binary streams go straight to
 * fdopen; text streams get a TextStream, whose Read, Write and Seek the C library calls to fill,
 * flush and move its own buffer. A carriage return or Ctrl+Z met in one read is remembered for the
 * next, until a seek clears it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "file_attributes.h"
#include "file_sharing.h"
#include "host_io.h"
#include "path_mapping.h"

namespace {

// A stream in MSVC's text mode: "\n" is written as "\r\n", "\r\n" reads back as "\n", and a
// Ctrl+Z ends what can be read.
class TextStream {
public:
    explicit TextStream(int fd) : fd_(fd) {}

    // On success the FILE owns the TextStream and, through it, the descriptor: fclose runs the
    // last callback, whose delete closes fd.
    static FILE* Open(int fd, const char* mode) {
        static const cookie_io_functions_t functions = {
            [](void* self, char* buf, size_t size) {
                return static_cast<TextStream*>(self)->Read(buf, size);
            },
            [](void* self, const char* buf, size_t size) {
                return static_cast<TextStream*>(self)->Write(buf, size);
            },
            [](void* self, off64_t* offset, int whence) {
                return static_cast<TextStream*>(self)->Seek(offset, whence);
            },
            [](void* self) {
                delete static_cast<TextStream*>(self);
                return 0;
            }};
        auto* stream = new TextStream(fd);
        FILE* file = fopencookie(stream, mode, functions);
        if (!file) delete stream;
        return file;
    }

    ~TextStream() { close(fd_); }

private:
    ssize_t Read(char* out, size_t size) {
        size_t produced = 0;
        char raw[4096];
        // Loops until there is a character to hand over, because a return of 0 means end of file.
        // If a read brings only "\r", nothing is produced yet; the next read's "\n" then completes
        // the pair and gives one "\n".
        while (produced == 0 && !ended_) {
            const ssize_t n = read(fd_, raw, std::min(size, sizeof raw));
            if (n < 0) return -1;
            if (n == 0) {
                if (pendingCr_) out[produced++] = '\r';  // a lone CR at the very end
                pendingCr_ = false;
                break;
            }
            ssize_t i = 0;
            // A raw byte can give two characters when a CR was pending. With size 1, a pending CR
            // and 'a' read, the CR fills the buffer, i stays 0 and the seek below moves back by 1,
            // so 'a' comes with the next call.
            for (; i < n && produced < size && !ended_; ++i) {
                const char c = raw[i];
                if (pendingCr_) {
                    pendingCr_ = false;
                    if (c == '\n') {
                        out[produced++] = '\n';
                        continue;
                    }
                    out[produced++] = '\r';
                    if (produced == size) break;  // c is read again next time
                }
                // Once set, ended_ makes later reads return 0 without touching the file, until
                // Seek clears it.
                if (c == 0x1A)
                    ended_ = true;
                else if (c == '\r')
                    pendingCr_ = true;
                else
                    out[produced++] = c;
            }
            if (i < n && !ended_) lseek(fd_, i - n, SEEK_CUR);  // give back what did not fit
        }
        return static_cast<ssize_t>(produced);
    }

    ssize_t Write(const char* in, size_t size) {
        std::string translated;
        translated.reserve(size + size / 8);
        const char* const end = in + size;
        // Copies whole runs between newlines, so "a\nb" goes out as the four bytes "a\r\nb". A CR
        // already before the newline is kept, and "\r\n" becomes "\r\r\n".
        for (const char* run = in; run < end;) {
            const auto* newline = static_cast<const char*>(std::memchr(run, '\n', end - run));
            if (!newline) {
                translated.append(run, end);
                break;
            }
            translated.append(run, newline).append("\r\n", 2);
            run = newline + 1;
        }
        size_t written;
        if (!win32internal::WriteAll(fd_, translated.data(), translated.size(), written)) return -1;
        // The C library counts the bytes it handed over, not the longer translated text: 3 for
        // "a\nb", though 4 were written.
        return static_cast<ssize_t>(size);
    }

    // Positions are those of the bytes in the file, as MSVC's text streams report them.
    int Seek(off64_t* offset, int whence) {
        const off64_t position = lseek64(fd_, *offset, whence);
        if (position < 0) return -1;
        *offset = position;
        // Both states belong to the old position: a CR held from there must not pair with a
        // newline here, and a Ctrl+Z passed there must not block reading here. A failed seek
        // leaves them alone.
        pendingCr_ = false;
        ended_ = false;
        return 0;
    }

    const int fd_;
    bool pendingCr_ = false;
    bool ended_ = false;
};

struct OpenMode {
    char kind = 0;  // 'r', 'w' or 'a'
    bool update = false;
    bool binary = false;

    bool Reads() const { return kind == 'r' || update; }
    bool Writes() const { return kind != 'r' || update; }
    std::string Text() const {
        return std::string(1, kind) + (update ? "+" : "") + (binary ? "b" : "");
    }
    // "w+" gives O_RDWR | O_CREAT | O_TRUNC, and "a" gives O_WRONLY | O_CREAT | O_APPEND. An 'r'
    // mode never creates, so a missing file fails in open.
    int Flags() const {
        const int access = update ? O_RDWR : kind == 'r' ? O_RDONLY : O_WRONLY;
        const int create = kind == 'w' ? O_CREAT | O_TRUNC : kind == 'a' ? O_CREAT | O_APPEND : 0;
        return access | create | O_CLOEXEC;
    }
};

// MSVC's mode letters; those this stand-in has no use for (c, n, S, R, T, D, N) are ignored.
bool parseMode(const char* text, OpenMode& mode) {
    if (!text || (*text != 'r' && *text != 'w' && *text != 'a')) return false;
    mode.kind = *text;
    // Stops at a comma, so letters in a suffix such as ",ccs=" are not taken for mode letters.
    // Without a 'b' the stream is text.
    for (const char* p = text + 1; *p && *p != ','; ++p) {
        if (*p == '+') mode.update = true;
        if (*p == 'b') mode.binary = true;
    }
    return true;
}

}  // namespace

extern "C" {

WIN32_API FILE* __wrap_fopen(const char* path, const char* modeText) {
    OpenMode mode;
    if (!parseMode(modeText, mode)) {
        errno = EINVAL;
        return nullptr;
    }
    const auto host = win32internal::MapPath(path);
    if (!host) {
        errno = GetLastError() == ERROR_INVALID_NAME ? EINVAL : ENOENT;
        return nullptr;
    }
    struct stat st;
    // Has to be taken before open, which may create the file; afterwards it could not tell a new
    // file from an old one.
    const bool existed = stat(host->c_str(), &st) == 0;
    // The runtime opens a stream sharing reading and writing with every other open.
    if (existed && ((mode.Writes() && win32internal::IsReadOnlyFile(st)) ||
                    win32internal::ViolatesSharing(st, {mode.Reads(), mode.Writes()},
                                                   FILE_SHARE_READ | FILE_SHARE_WRITE))) {
        errno = EACCES;
        return nullptr;
    }
    const int fd = open(host->c_str(), mode.Flags(), 0666);
    if (fd < 0) return nullptr;
    if (!existed) win32internal::ForgetAttributes(*host);
    FILE* file =
        mode.binary ? fdopen(fd, mode.Text().c_str()) : TextStream::Open(fd, mode.Text().c_str());
    if (!file) close(fd);
    return file;
}

int _access(const char* path, int mode) {
    // Only bits 2 (write) and 4 (read) are accepted. Mode 0 asks for existence, and 4 asks no more
    // than that here, since only the write bit leads to a further check.
    if (mode & ~6) {
        errno = EINVAL;
        return -1;
    }
    const auto host = win32internal::MapPath(path);
    struct stat st;
    if (!host || stat(host->c_str(), &st) != 0) {
        errno = ENOENT;
        return -1;
    }
    if ((mode & 2) && win32internal::IsReadOnlyFile(st)) {
        errno = EACCES;
        return -1;
    }
    return 0;
}

// Counts the bytes in the file, so each line end written by a text stream counts as two, and what
// still sits in a FILE's buffer is not included.
long _filelength(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) {
        errno = EBADF;
        return -1;
    }
    return static_cast<long>(st.st_size);
}
}
