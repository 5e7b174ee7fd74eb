// Which window cached an answer. The host keeps answers per client under plain keys that several
// windows write (each feature code opens a window of its own), so a window that reads rows by
// number could read another window's answer: a contract or position its user never chose
// there. The writer's feature code is kept per host, client and key beside the host's cache;
// a reader that names its code finds only what a window of that code cached.
//
// An answer cached without a code is no window's: a reader with a code does not find it, a
// reader without one (a window that shares its keys on purpose) finds every answer.
#pragma once

#include "host/addin_port.h"

// Keeps the job's answer under key, as the host does, and notes writer (may be null) as the
// code that wrote it for the current client. FALSE when the host keeps nothing.
BOOL CacheAnswerOf(IAddinPort* host, const char* key, IKxJob& job, const char* writer);

// Whether a reader of the code may take the answer the host holds for the client under key:
// always without a code, else only when a window of that code wrote it last.
bool MayReadAnswer(IAddinPort* host, IKxClient& client, const char* key, const char* reader);

// The answer is no longer in the host's cache (taken out by its reader).
void ForgetAnswerWriter(IAddinPort* host, IKxClient& client, const char* key);
