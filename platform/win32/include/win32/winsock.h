// The socket-address structures in their Windows layouts and the byte-order conversions.
// Family numbers are Windows' (AF_INET6 is 23, not Linux's 10); the module never opens a
// socket, it only builds and reads these records.
#pragma once

#include "win32/types.h"

#define AF_UNSPEC 0
#define AF_INET 2
#define AF_INET6 23

typedef struct in_addr {
    union {
        struct {
            UCHAR s_b1, s_b2, s_b3, s_b4;
        } S_un_b;
        ULONG S_addr;
    } S_un;
} IN_ADDR, *PIN_ADDR;

typedef struct in6_addr {
    union {
        UCHAR Byte[16];
        USHORT Word[8];
    } u;
} IN6_ADDR, *PIN6_ADDR;

typedef struct sockaddr {
    USHORT sa_family;
    CHAR sa_data[14];
} SOCKADDR, *PSOCKADDR, *LPSOCKADDR;

typedef struct sockaddr_in {
    SHORT sin_family;
    USHORT sin_port;  // network order
    IN_ADDR sin_addr;
    CHAR sin_zero[8];
} SOCKADDR_IN, *PSOCKADDR_IN;

typedef struct sockaddr_in6 {
    SHORT sin6_family;
    USHORT sin6_port;  // network order
    ULONG sin6_flowinfo;
    IN6_ADDR sin6_addr;
    ULONG sin6_scope_id;
} SOCKADDR_IN6, *PSOCKADDR_IN6;

static_assert(sizeof(IN_ADDR) == 4 && sizeof(IN6_ADDR) == 16);
static_assert(sizeof(SOCKADDR) == 16 && sizeof(SOCKADDR_IN) == 16);
static_assert(sizeof(SOCKADDR_IN6) == 28 && offsetof(SOCKADDR_IN6, sin6_addr) == 8);

extern "C" {
WIN32_API USHORT htons(USHORT hostShort);
WIN32_API USHORT ntohs(USHORT netShort);
}
