// The module's interfaces as the trading client's compiler reaches them: through the slots of
// their tables in the client's order, called in its member convention (client_calls.h), and the
// host's interfaces as the module calls them on a host made of plain functions.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "client_calls.h"
#include "host/addin.h"

namespace {

class InterfaceLayout : public ::testing::Test {
protected:
    void SetUp() override {
        m_module = LoadLibraryA(QV_MODULE_PATH);
        ASSERT_NE(m_module, nullptr) << GetLastError();
        const auto getObject = reinterpret_cast<AddinGetObjectProc>(
            reinterpret_cast<void*>(GetProcAddress(m_module, "Addin_GetObject")));
        ASSERT_NE(getObject, nullptr);
        m_addin = getObject();
        m_slots = static_cast<const QvAddinSlots*>(QvSlotsOf(m_addin));
    }
    void TearDown() override {
        if (m_module) FreeLibrary(m_module);
    }

    // A call of the slot with its arguments; the callee must have popped them all.
    uint32_t Call(QvSlot slot, void* object, std::initializer_list<uint32_t> arguments) {
        int32_t left = -1;
        const uint32_t result = QvClientCall(slot, object, static_cast<int>(arguments.size()),
                                             arguments.begin(), &left);
        EXPECT_EQ(left, 0) << "bytes the callee left on the stack";
        return result;
    }
    const char* Text(QvSlot slot, void* object, std::initializer_list<uint32_t> arguments = {}) {
        return reinterpret_cast<const char*>(Call(slot, object, arguments));
    }
    static uint32_t Word(const void* pointer) {
        return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer));
    }

    HMODULE m_module = nullptr;
    IAddin* m_addin = nullptr;
    const QvAddinSlots* m_slots = nullptr;
};

TEST_F(InterfaceLayout, TheAddinAnswersInEachOfItsSlots) {
    EXPECT_STREQ(Text(m_slots->GetName, m_addin), "AddinQVRZKL");
    EXPECT_STREQ(Text(m_slots->GetDisplayName, m_addin), "认证口令管理");
    EXPECT_EQ(std::strlen(Text(m_slots->GetBuildDate, m_addin)), 11u);  // "Dec 28 2026"
    EXPECT_EQ(std::strlen(Text(m_slots->GetBuildTime, m_addin)), 8u);   // "14:05:09"
    EXPECT_EQ(Call(m_slots->GetInterfaces, m_addin, {0, 0}), 17u);
    AddinRegistration records[5] = {};
    ASSERT_EQ(sizeof records[0], 12u);
    EXPECT_EQ(Call(m_slots->GetInterfaces, m_addin, {Word(records), 5}), 5u);
    EXPECT_STREQ(records[0].name, "IAddinPort");
    EXPECT_STREQ(records[4].name, "IFeatureEntry");
    EXPECT_STREQ(records[4].version, "6.05");
    EXPECT_EQ(records[4].kind, 4);
    EXPECT_EQ(Call(m_slots->GetFeatureEntries, m_addin, {0, 0}), 176u);
    EXPECT_EQ(Call(m_slots->GetHost, m_addin, {}), 0u);
    EXPECT_EQ(Call(m_slots->OnHostCommand, m_addin, {5, 0, 1, 2, 3}), 0u);
    EXPECT_EQ(Call(m_slots->GetModuleState, m_addin, {}), Word(m_addin->GetModuleState()));
    for (QvSlot notify : {m_slots->HostNotify1, m_slots->HostNotify2, m_slots->HostNotify3,
                          m_slots->HostNotify6, m_slots->HostNotify7, m_slots->HostNotify11})
        Call(notify, m_addin, {7});
    Call(m_slots->OnFeatureNotify, m_addin, {0, 0});
}

TEST_F(InterfaceLayout, AFeatureEntryAnswersInEachOfItsSlots) {
    IFeatureEntry* entries[176] = {};
    ASSERT_EQ(Call(m_slots->GetFeatureEntries, m_addin, {Word(entries), 176}), 176u);
    int passphraseEntries = 0;
    for (IFeatureEntry* entry : entries) {
        const auto* slots = static_cast<const QvFeatureEntrySlots*>(QvSlotsOf(entry));
        const char* code = Text(slots->GetCode, entry);
        ASSERT_NE(code, nullptr);
        if (std::strcmp(code, "RZKLGL") != 0) continue;
        ++passphraseEntries;
        EXPECT_EQ(static_cast<int>(Call(slots->GetKind, entry, {})), entry->GetKind());
        EXPECT_EQ(Call(slots->GetFlags, entry, {}), entry->GetFlags());
        EXPECT_STREQ(Text(slots->GetTitle, entry), entry->GetTitle());
        EXPECT_EQ(Call(slots->GetClassRecord, entry, {}), Word(entry->GetClassRecord()));
        ASSERT_EQ(sizeof(FEATURE_CLASS_RECORD), 16u);
    }
    EXPECT_EQ(passphraseEntries, 1);
}

// The module calls a host object of the client's making in the same convention: Initialize
// asks it for its services and its home path.
TEST_F(InterfaceLayout, TheModuleCallsTheClientsHostInItsConvention) {
    QvClientHost host;
    QvInitClientHost(&host, "C:\\client\\");
    EXPECT_EQ(Call(m_slots->Initialize, m_addin, {Word(&host), 0, 0}), 1u);
    EXPECT_EQ(host.calls[21], 5);  // GetService of the five services
    EXPECT_EQ(host.calls[2], 1);   // GetHomePath
    EXPECT_EQ(Call(m_slots->GetHost, m_addin, {}), Word(&host));
    Call(m_slots->Uninitialize, m_addin, {});
}

}  // namespace
