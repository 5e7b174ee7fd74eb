/*
 * Imports the same bytes twice into the root of one document and compares result code and branch
 * fingerprint, so anything left from the first pass that alters the second shows up.
 */
#include "json_import_exercise.h"

#include <climits>
#include <string>

#include "xml/xml_file_document.h"

namespace {

struct Imported {
    int nResult;
    std::string fingerprint;
};

Imported Import(CXmlFileDocument& doc, const uint8_t* pData, size_t nSize) {
    Imported imported;
    imported.nResult = doc.ImportJson(doc.GetRootElement(), reinterpret_cast<const char*>(pData),
                                      static_cast<int>(nSize));
    char szFingerprint[33] = "";
    doc.GetNodeFingerprint("//", szFingerprint, sizeof szFingerprint, TRUE);
    imported.fingerprint = szFingerprint;
    return imported;
}

}  // namespace

bool ExerciseJsonImport(const uint8_t* pData, size_t nSize) {
    // ImportJson takes an int length, so a larger input is passed over and counts as success.
    if (nSize > INT_MAX) return true;
    CXmlFileDocument doc(nullptr, 936);
    const Imported first = Import(doc, pData, nSize);
    const Imported second = Import(doc, pData, nSize);
    return first.nResult == second.nResult && first.fingerprint == second.fingerprint;
}
