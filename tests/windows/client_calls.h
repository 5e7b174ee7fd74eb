/* How the trading client's compiler calls an interface on 32-bit Windows, in plain C: the
   object's first word points at a table of function addresses, one a slot; a member call puts
   the object in ECX, pushes the arguments right to left and leaves them to the callee to pop.
   The tables below name the slots of the module's interfaces in the client's order. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void* QvSlot;

struct QvAddinSlots {
    QvSlot GetName, GetDisplayName, GetBuildDate, GetBuildTime, GetInterfaces, Initialize,
        Uninitialize, GetHost, GetFeatureEntries, PreTranslateMessage, BeforeCreateFeature,
        RefreshServices, HostNotify1, HostNotify2, LoadConfig, HostNotify3, HostNotify4,
        HostNotify5, HostNotify6, ReloadFontSize, HostNotify7, HostNotify8, HostNotify9,
        HostNotify10, RequestRightsCache, HostNotify11, OnFeatureNotify, OnHostCommand,
        DeletingDestructor, GetModuleState;
};

struct QvFeatureEntrySlots {
    QvSlot GetKind, GetFlags, GetCode, GetTitle, GetClassRecord, CreateFeature, DeletingDestructor;
};

struct QvFeatureSlots {
    QvSlot GetObject, GetEntry, SetEntry, Destroy, GetHwnd, OnEntryCommand, DeletingDestructor,
        CreateAsChild, BeginBusy, EndBusy, OnEntryNotify, CheckSessionChanged;
};

/* The slots of an object's table. */
const void* QvSlotsOf(const void* object);

/* A member call of the slot on the object with count 32-bit arguments, as the client makes it.
   *stackLeft is what the callee left on the stack in bytes: 0 when it popped its arguments as
   the convention wants. Returns EAX. */
uint32_t QvClientCall(QvSlot slot, void* object, int count, const uint32_t* arguments,
                      int32_t* stackLeft);

/* A host object made as the client's compiler makes one: a table of functions that take the
   object in ECX and pop their arguments. Only what the module's Initialize asks answers (the
   home path, services); every other slot answers 0. It counts the calls of each slot. */
struct QvClientHost {
    const void* slots;
    int calls[64];
    const char* homePath;
};
void QvInitClientHost(struct QvClientHost* host, const char* homePath);

#ifdef __cplusplus
}
#endif
