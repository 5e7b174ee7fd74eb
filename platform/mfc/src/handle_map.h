// The framework's maps from handles to objects: permanent entries live as long as the object is
// attached; temporary objects are made on demand for handles nobody attached and are deleted
// when the outermost message handling returns.
#pragma once

#include <map>

namespace mfc {

template <class Object, class Handle>
class HandleMap {
public:
    Object* FindPermanent(Handle h) const {
        auto it = m_permanent.find(h);
        return it == m_permanent.end() ? nullptr : it->second;
    }

    // The permanent object, else a temporary made by make(h).
    template <class Make>
    Object* FromHandle(Handle h, Make make) {
        if (!h) return nullptr;
        if (Object* p = FindPermanent(h)) return p;
        Object*& temp = m_temporary[h];
        if (!temp) temp = make(h);
        return temp;
    }

    bool AddPermanent(Handle h, Object* object) {
        if (!h || m_permanent.count(h)) return false;
        m_permanent[h] = object;
        return true;
    }
    void RemovePermanent(Handle h) { m_permanent.erase(h); }

    // Deletes the temporaries through release(object), which detaches before deleting.
    template <class Release>
    void DeleteTemporaries(Release release) {
        std::map<Handle, Object*> doomed;
        doomed.swap(m_temporary);
        for (auto& [h, object] : doomed) release(object);
    }

private:
    std::map<Handle, Object*> m_permanent;
    std::map<Handle, Object*> m_temporary;
};

// Called when the outermost message handling returns: every temporary object goes.
void DeleteTemporaryObjects();

}  // namespace mfc
