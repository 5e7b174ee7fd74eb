// Object creation over the class registry, and COM strings from framework strings.
#include <gtest/gtest.h>

#include <string>

#include "afx.h"
#include "win32sim/com.h"
#include "win32sim/win32sim.h"

namespace {

constexpr CLSID kClass = {0x11112222, 0x3333, 0x4444, {1, 2, 3, 4, 5, 6, 7, 8}};
// Differs from kClass in its last byte alone, 9 against 8. It is not IID_IUnknown either, so
// Counted::QueryInterface refuses it.
constexpr IID kOtherInterface = {0x11112222, 0x3333, 0x4444, {1, 2, 3, 4, 5, 6, 7, 9}};

// An object that answers IUnknown only and counts its references.
class Counted final : public IUnknown {
public:
    // The count lives in the caller's int, so a test can still read it after the object has
    // deleted itself. It starts at 1 for the creator's own reference.
    explicit Counted(int& refs) : m_refs(refs) { m_refs = 1; }
    HRESULT QueryInterface(REFIID iid, void** object) override {
        *object = nullptr;
        if (iid != IID_IUnknown) return E_NOINTERFACE;
        AddRef();
        *object = this;
        return S_OK;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override {
        // The new count is copied to a local because m_refs is a member and cannot be read once
        // delete this has run.
        const int refs = --m_refs;
        if (refs == 0) delete this;
        return refs;
    }

private:
    // Private, so the object cannot live on the stack or be deleted from outside; Release is the
    // one way it ends.
    ~Counted() = default;
    int& m_refs;
};

class ComTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
    void registerCounted() {
        // The factory captures the fixture to reach refs, so it must not run after the fixture is
        // gone. The Reset in SetUp drops a registration left by an earlier test.
        win32sim::RegisterComClass(kClass, [this] { return new Counted(refs); });
    }

    int refs = 0;
};

TEST_F(ComTest, AClassThatIsNotRegisteredGivesNoObject) {
    // Starts non-null, so the null expected below proves that the failed call wrote to it.
    void* object = &refs;
    EXPECT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_SERVER, IID_IUnknown, &object),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
}

TEST_F(ComTest, ARegisteredClassHandsOutTheInterfaceWithOneReference) {
    registerCounted();
    IUnknown* object = nullptr;
    ASSERT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&object)),
              S_OK);
    ASSERT_NE(object, nullptr);
    // Construction counts 1 and a successful QueryInterface makes it 2, so 1 here means the
    // creating reference was given back.
    EXPECT_EQ(refs, 1);
    object->Release();
    EXPECT_EQ(refs, 0);
}

TEST_F(ComTest, AnInterfaceTheObjectLacksGivesNothingAndLeavesNoObjectAlive) {
    registerCounted();
    void* object = &refs;
    EXPECT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_SERVER, kOtherInterface, &object),
              E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    // A refused QueryInterface leaves the count at 1; it reaches 0 when the creating reference is
    // released as well.
    EXPECT_EQ(refs, 0);
}

TEST_F(ComTest, UnregisteringOrResettingRemovesTheClass) {
    void* object = nullptr;
    registerCounted();
    win32sim::UnregisterComClass(kClass);
    EXPECT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_SERVER, IID_IUnknown, &object),
              REGDB_E_CLASSNOTREG);
    registerCounted();
    win32sim::Reset();
    EXPECT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_SERVER, IID_IUnknown, &object),
              REGDB_E_CLASSNOTREG);
}

TEST(ComStrings, AFrameworkStringConvertsFromTheAnsiCodePage) {
    BSTR text = CString("A1\xC0\xED").AllocSysString();  // "A1理" in GBK
    // The four bytes become three UTF-16 units, because C0 ED is one double-byte character. The
    // length comes from SysStringLen, as a BSTR carries its own.
    EXPECT_EQ(std::u16string(text, SysStringLen(text)), u"A1\u7406");
    SysFreeString(text);
    BSTR empty = CString().AllocSysString();
    // An empty string still gives an allocated BSTR of length zero, which has to be freed like the
    // other.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SysStringLen(empty), 0u);
    SysFreeString(empty);
}

}  // namespace
