// What a look-up found last, kept while a count of removals stands. The stand-in's tables are
// asked for the same window, context or font again and again, and whatever they hold stays where
// it is until something is removed. One thread's, as the tables are.
#pragma once

namespace win32impl {
#pragma GCC visibility push(hidden)

template <class Key, class Value>
class LastFound {
public:
    // Whether the value kept is the key's, with nothing removed since.
    bool Holds(Key key, unsigned removals) const {
        return key && key == m_key && removals == m_removals;
    }
    Value Get() const { return m_value; }
    void Keep(Key key, Value value, unsigned removals) {
        m_key = key;
        m_value = value;
        m_removals = removals;
    }

private:
    Key m_key{};
    Value m_value{};
    unsigned m_removals = 0;
};

#pragma GCC visibility pop
}  // namespace win32impl
