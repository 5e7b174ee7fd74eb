// The framework's maps from handles to objects: permanent entries live as long as the object is
// attached; temporary objects are made on demand for handles nobody attached and are deleted
// when the outermost message handling returns. The map keeps each object's handle member
// (Member) in step with its entry. The map owns its temporaries, never its permanent objects.
#pragma once

#include <map>
#include <vector>

namespace mfc {

template <class Object, class Handle, Handle Object::*Member>
class HandleMap {
public:
    HandleMap() = default;
    HandleMap(const HandleMap&) = delete;
    HandleMap& operator=(const HandleMap&) = delete;
    ~HandleMap() { DeleteTemporaries(); }

    Object* FindPermanent(Handle h) const {
        auto it = m_permanent.find(h);
        return it == m_permanent.end() ? nullptr : it->second;
    }

    // The permanent object, else a temporary: a blank object from make() given the handle.
    template <class Make>
    Object* FromHandle(Handle h, Make make) {
        if (!h) return nullptr;
        if (Object* p = FindPermanent(h)) return p;
        Object*& temp = m_temporary[h];
        if (!temp) {
            temp = make();
            temp->*Member = h;
        }
        return temp;
    }

    // The handles of the permanent objects, as they are now.
    std::vector<Handle> PermanentHandles() const {
        std::vector<Handle> handles;
        for (const auto& entry : m_permanent) handles.push_back(entry.first);
        return handles;
    }

    // Fails for an object that already has a handle, or a handle that has a permanent object.
    bool Attach(Object* object, Handle h) {
        if (object->*Member || !h || m_permanent.count(h)) return false;
        m_permanent[h] = object;
        object->*Member = h;
        return true;
    }

    // The object's handle, now no longer its own; a temporary's handle was never in the map.
    Handle Detach(Object* object) {
        const Handle h = object->*Member;
        if (h && FindPermanent(h) == object) m_permanent.erase(h);
        object->*Member = Handle();
        return h;
    }

    // The handles are not the temporaries' to release: each lets go of its own first.
    void DeleteTemporaries() {
        if (m_temporary.empty()) return;  // the usual case, met at the end of every message
        std::map<Handle, Object*> doomed;
        doomed.swap(m_temporary);
        for (auto& [h, object] : doomed) {
            object->*Member = Handle();
            delete object;
        }
    }

private:
    std::map<Handle, Object*> m_permanent;
    std::map<Handle, Object*> m_temporary;
};

// Called when the outermost message handling returns: every temporary object goes.
void DeleteTemporaryObjects();

}  // namespace mfc
