/*
 * Compares the words at each character start of the text, so one inside a longer word counts too:
 * "selected" gives 1.
 */
#include "base/strings/sql_keyword.h"

#include <cstring>

#include "base/strings/ascii.h"

int ContainsSqlKeyword(const char* text) {
    static const char* const kWords[] = {"select", "update", "delete", "insert"};
    if (!text) return 0;
    for (const char* at = text; *at; ++at) {
        for (const char* word : kWords)
            if (AsciiEqualNoCaseN(at, word, std::strlen(word))) return 1;
        const auto byte = static_cast<unsigned char>(*at);
        // A lead byte takes its second byte along, which may look like a letter; testing at[1]
        // keeps the walk from passing the terminator.
        if (byte >= 0x81 && byte <= 0xFE && at[1]) ++at;
    }
    return 0;
}
