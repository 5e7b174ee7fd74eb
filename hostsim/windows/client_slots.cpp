/*
 * Calls a feature and its entry through raw slot tables, with 32-bit argument words, to check that
 * binary layout and calling convention match. Each call goes through Call, which pairs the
 * returned value with whether the stack came back balanced. CreateThroughSlots makes the feature,
 * CheckFeatureSlots compares slot results with the C++ interface and the host's state, and
 * DestroyThroughSlots ends it.
 */
#include "hostsim/windows/client_slots.h"

#include <cstdint>
#include <initializer_list>

#include "hostsim/windows/host.h"
#include "tests/windows/client_calls.h"

namespace winhost {

namespace {

uint32_t Word(const void* pointer) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer));
}

// A member call; a callee that leaves arguments on the stack is a layout or convention fault.
struct Answer {
    uint32_t value;
    bool balanced;
};
Answer Call(QvSlot slot, void* object, std::initializer_list<uint32_t> arguments) {
    // Starts nonzero, so a call counts as balanced only once 0 has been reported.
    int32_t left = -1;
    const uint32_t value =
        QvClientCall(slot, object, static_cast<int>(arguments.size()), arguments.begin(), &left);
    return {value, left == 0};
}

const QvFeatureSlots& SlotsOf(IFeature* feature) {
    return *static_cast<const QvFeatureSlots*>(QvSlotsOf(feature));
}

}  // namespace

Created CreateThroughSlots(IFeatureEntry* entry, HWND parent) {
    const auto& slots = *static_cast<const QvFeatureEntrySlots*>(QvSlotsOf(entry));
    IFeature* feature = nullptr;
    // The third argument is the address the new interface is written to; an unbalanced call
    // discards both it and the returned value.
    const Answer created = Call(slots.CreateFeature, entry, {Word(parent), 0, Word(&feature)});
    if (!created.balanced) return {FALSE, nullptr};
    return {static_cast<BOOL>(created.value), feature};
}

std::vector<std::string> CheckFeatureSlots(IFeature* feature, IFeatureEntry* entry, Host& host) {
    const QvFeatureSlots& slots = SlotsOf(feature);
    std::vector<std::string> differences;
    // One call can add two entries, since balance and result are judged separately; an empty list
    // means no difference.
    auto expect = [&differences](const Answer& answer, bool holds, const char* what) {
        if (!answer.balanced) differences.push_back(std::string(what) + ": the stack unbalanced");
        if (!holds) differences.push_back(what);
    };
    Answer a = Call(slots.GetObject, feature, {});
    expect(a, a.value == Word(feature), "GetObject answers the window's interface");
    a = Call(slots.GetEntry, feature, {});
    expect(a, a.value == Word(entry), "GetEntry answers the entry that made it");
    a = Call(slots.SetEntry, feature, {Word(entry)});
    expect(a, Call(slots.GetEntry, feature, {}).value == Word(entry), "SetEntry keeps the entry");
    a = Call(slots.GetHwnd, feature, {});
    // The nonzero test keeps two null handles from passing as equal.
    expect(a, a.value && a.value == Word(feature->GetHwnd()), "GetHwnd answers the window");
    a = Call(slots.OnEntryCommand, feature, {1, 2});
    expect(a, IsWindow(feature->GetHwnd()), "OnEntryCommand leaves the window open");
    a = Call(slots.BeginBusy, feature, {});
    // Read before EndBusy is called, as the check of each call rests on the host's state and not
    // on the returned value.
    expect(a, host.IsBusy(), "BeginBusy makes the host busy");
    a = Call(slots.EndBusy, feature, {});
    expect(a, !host.IsBusy(), "EndBusy ends it");
    a = Call(slots.OnEntryNotify, feature, {0});
    expect(a, IsWindow(feature->GetHwnd()), "OnEntryNotify leaves the window open");
    a = Call(slots.CheckSessionChanged, feature, {});
    expect(a, a.value == 0, "CheckSessionChanged: the same session");
    return differences;
}

void DestroyThroughSlots(IFeature* feature) {
    Call(SlotsOf(feature).Destroy, feature, {});
}

}  // namespace winhost
