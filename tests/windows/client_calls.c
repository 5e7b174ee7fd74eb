/* The client's side of a member call, written without C++: the module's objects are reached
   through their tables only, and the host object below is a table of plain functions. */
#include "client_calls.h"

#include <string.h>

const void* QvSlotsOf(const void* object) {
    return *(const void* const*)object;
}

uint32_t QvClientCall(QvSlot slot, void* object, int count, const uint32_t* arguments,
                      int32_t* stackLeft) {
    uint32_t result, left;
    /* ESP is kept in EDI, which the callee preserves; the arguments go on the stack last first,
       the object into ECX; what ESP is after the call, less the saved one, is what the callee
       left behind. */
    __asm__ volatile(
        "movl %%esp, %%edi\n\t"
        "1: testl %%eax, %%eax\n\t"
        "jz 2f\n\t"
        "decl %%eax\n\t"
        "pushl (%%edx,%%eax,4)\n\t"
        "jmp 1b\n\t"
        "2: movl %%esi, %%ecx\n\t"
        "call *%%ebx\n\t"
        "movl %%esp, %%edx\n\t"
        "subl %%edi, %%edx\n\t"
        "movl %%edi, %%esp\n\t"
        : "=a"(result), "=d"(left)
        : "a"(count), "d"(arguments), "S"(object), "b"(slot)
        : "ecx", "edi", "memory", "cc");
    *stackLeft = (int32_t)left;
    return result;
}

/* A callee in the member convention: fastcall takes its first two words in ECX and EDX and
   pops the rest, so a fastcall function whose second parameter is EDX's unused word is a
   member function to its caller. */
#define MEMBER __attribute__((fastcall))
typedef struct QvClientHost Host;

#define STUB(n, ...)                                                       \
    static uint32_t MEMBER Stub##n(Host* self, void* edx, ##__VA_ARGS__) { \
        (void)edx;                                                         \
        (void)self;                                                        \
        return 0;                                                          \
    }
#define W __attribute__((unused)) uint32_t
STUB(0)
STUB(1, W a)
STUB(2, W a, W b)
STUB(3, W a, W b, W c)
STUB(5, W a, W b, W c, W d, W e)
STUB(6, W a, W b, W c, W d, W e, W f)
STUB(7, W a, W b, W c, W d, W e, W f, W g)
#undef W

enum { kGetHomePath = 2, kGetService = 21 };

static const char* MEMBER GetHomePath(Host* self, void* edx) {
    (void)edx;
    ++self->calls[kGetHomePath];
    return self->homePath;
}

static void* MEMBER GetService(Host* self, void* edx, const char* name) {
    (void)edx;
    (void)name;
    ++self->calls[kGetService];
    return 0;
}

/* "IAddinPort" in slot order, each slot with its count of arguments. */
static void* const kHostSlots[] = {
    Stub1,       /* GetSharedObjects */
    Stub0,       /* GetBrowserMode */
    GetHomePath, /* */
    Stub0,       /* GetDocPath */
    Stub0,       /* GetDataPath */
    Stub2,       /* ProtectBuffer */
    Stub2,       /* UnprotectBuffer */
    Stub5,       /* PreTranslateHook */
    Stub2,       /* PreTranslateForeign */
    Stub5,       /* WindowHook */
    Stub0,       /* GetMainHwnd */
    Stub1,       /* GetMainRect */
    Stub1,       /* OpenUrl */
    Stub0,       /* OnUserActivity */
    Stub1,       /* SetBusy */
    Stub0,       /* IsBusy */
    Stub1,       /* SelectFeature */
    Stub3,       /* ShowFeature */
    Stub2,       /* OpenFeature */
    Stub2,       /* ForceFeature */
    Stub1,       /* ReleaseFeature */
    GetService,  /* */
    Stub6,       /* CreateControl */
    Stub1,       /* DestroyControl */
    Stub0,       /* GetUserProfile */
    Stub0,       /* GetClientProfile */
    Stub0,       /* GetSystemProfile */
    Stub0,       /* GetFeatureParams */
    Stub0,       /* GetCurrentUser */
    Stub0,       /* GetClient */
    Stub1,       /* GetAnsweredJob */
    Stub3,       /* CacheAnswer */
    Stub3,       /* GetCachedAnswer */
    Stub0,       /* GetLanguage */
    Stub0,       /* GetLanguageCodePage */
    Stub1,       /* FeatureFinished */
    Stub0,       /* GetHostListProfile */
    Stub0,       /* GetBrokerTag */
    Stub1,       /* BrokerTagToNumber */
    Stub0,       /* GetOwnerHwnd */
    Stub0,       /* GetHandover */
    Stub7,       /* OnPageDialogInit */
};

void QvInitClientHost(struct QvClientHost* host, const char* homePath) {
    memset(host, 0, sizeof *host);
    host->slots = kHostSlots;
    host->homePath = homePath;
}
