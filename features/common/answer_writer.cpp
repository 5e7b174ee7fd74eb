/*
 * Keeps one map for the process, from host pointer, client id and key to the feature code that
 * last cached an answer there. CacheAnswerOf sets or clears an entry right after the host's own
 * caching, MayReadAnswer compares it with the reader's code, and ForgetAnswerWriter drops it, so
 * the map has to change in step with the host's cache.
 */
#include "features/common/answer_writer.h"

#include <map>
#include <string>
#include <tuple>

#include "core/host_services.h"

namespace {

using WriterKey = std::tuple<const IAddinPort*, std::string, std::string>;

// The writers of the answers cached under a feature code. Answers are cached and read on the
// host's user-interface thread only.
std::map<WriterKey, std::string>& Writers() {
    static std::map<WriterKey, std::string> writers;
    return writers;
}

WriterKey KeyOf(const IAddinPort* host, IKxClient& client, const char* key) {
    const char* id = client.GetClientId();
    // std::string cannot be built from null, so a null id or key counts as empty.
    return {host, id ? id : "", key ? key : ""};
}

}  // namespace

BOOL CacheAnswerOf(IAddinPort* host, const char* key, IKxJob& job, const char* writer) {
    if (!host || !key) return FALSE;
    const BOOL cached = host->CacheAnswer(key, &job, 0);
    CKxClientPtr client(host->GetClient());
    if (!client) return cached;
    // A refused caching or one without a code erases the entry, so an earlier writer's code does
    // not vouch for this key.
    if (cached && writer)
        Writers()[KeyOf(host, *client, key)] = writer;
    else
        Writers().erase(KeyOf(host, *client, key));
    return cached;
}

bool MayReadAnswer(IAddinPort* host, IKxClient& client, const char* key, const char* reader) {
    if (!reader) return true;
    const auto it = Writers().find(KeyOf(host, client, key));
    return it != Writers().end() && it->second == reader;
}

void ForgetAnswerWriter(IAddinPort* host, IKxClient& client, const char* key) {
    Writers().erase(KeyOf(host, client, key));
}
