// The few feature codes a row of a window's rule table names, beside the brokers of its
// NumberSet. An empty set stands for every code.
//
//   constexpr CodeSet kCodes = {"SZZY_DQXZ", "SZZY_TQGH"};
//   if (kCodes.Admits(code)) ...
#pragma once

#include <cstring>
#include <initializer_list>

class CodeSet {
public:
    static constexpr int kCapacity = 6;

    constexpr CodeSet() = default;
    constexpr CodeSet(std::initializer_list<const char*> codes) {
        for (const char* code : codes)
            if (m_count < kCapacity) m_codes[m_count++] = code;
    }

    constexpr bool Empty() const { return m_count == 0; }
    // Codes are compared exactly, as the feature table spells them.
    bool Contains(const char* code) const {
        for (int i = 0; i < m_count; ++i)
            if (code && std::strcmp(m_codes[i], code) == 0) return true;
        return false;
    }
    bool Admits(const char* code) const { return Empty() || Contains(code); }

private:
    const char* m_codes[kCapacity] = {};
    int m_count = 0;
};
