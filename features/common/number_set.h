// The few numbers a row of a window's rule table names: the brokers a rule is for, the modes it
// serves. An empty set stands for every number, so "any broker" is a row without brokers.
//
//   constexpr NumberSet kBrokers = {27, 53};
//   if (kBrokers.Admits(g_nQSID)) ...
#pragma once

#include <initializer_list>

class NumberSet {
public:
    static constexpr int kCapacity = 8;

    constexpr NumberSet() = default;
    constexpr NumberSet(std::initializer_list<int> numbers) {
        for (int number : numbers)
            if (m_count < kCapacity) m_numbers[m_count++] = number;
    }

    constexpr bool Empty() const { return m_count == 0; }
    constexpr bool Contains(int number) const {
        for (int i = 0; i < m_count; ++i)
            if (m_numbers[i] == number) return true;
        return false;
    }
    // True for a number of the set, and for every number when the set is empty.
    constexpr bool Admits(int number) const { return Empty() || Contains(number); }

private:
    int m_numbers[kCapacity] = {};
    int m_count = 0;
};
