// Any bytes as a JSON-like text: the import and the fingerprint of what it built must neither
// crash nor read or write outside their buffers.
#include <cstddef>
#include <cstdint>

#include "xml/xml_file_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 20) return 0;
    CXmlFileDocument doc("ROOT", 936);
    doc.ImportJson(doc.GetRootElement(), reinterpret_cast<const char*>(data),
                   static_cast<int>(size));
    char szFingerprint[33];
    doc.GetNodeFingerprint("//", szFingerprint, sizeof szFingerprint, TRUE);
    return 0;
}
