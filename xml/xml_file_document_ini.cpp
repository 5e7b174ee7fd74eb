#include <cstring>

#include "base/encodings/chinese_script.h"
#include "xml/ini_text_reader.h"
#include "xml/xml_file_document.h"
#include "xml/xml_file_io.h"

namespace {

// CreateNode's flags that find a child of the name or append one.
constexpr int kFindOrAppend = 2;

}  // namespace

int CXmlFileDocument::ImportIniFile(HXMLNODE target, const char* lpszPath, UINT nCodePage) {
    CXmlWorkBytes bytes;
    int nRead = 0;
    if (!ReadWholeFile(lpszPath, bytes, &nRead)) return 0;
    return ImportIni(target, bytes.Data(), nRead, nCodePage);
}

int CXmlFileDocument::ImportIni(HXMLNODE target, const char* pText, int nLength, UINT nCodePage) {
    if (!target || !pText || nLength < 1) return 0;
    CXmlWorkBytes text;
    if (!text.Allocate(nLength + 1)) return 0;
    memcpy(text.Data(), pText, nLength);
    // The whole copy is room for the conversion, so a text whose other form has as many bytes
    // is converted too.
    ConvertChineseInPlace(text.Data(), text.Size(), nCodePage, m_nTextCodePage, 1);

    CIniTextReader reader(text.Data(), m_nTextCodePage);
    HXMLNODE section = nullptr;
    for (;;) {
        switch (reader.Next()) {
            case CIniTextReader::End:
                return 1;
            case CIniTextReader::Section:
                section = CreateNode(target, reader.Name(), XML_ELEMENT, kFindOrAppend);
                break;
            case CIniTextReader::Key:
                if (!section) break;
                if (const HXMLNODE key =
                        CreateNode(section, reader.Name(), XML_EMPTY_ELEMENT, kFindOrAppend))
                    SetAttrib(key, "Val", reader.Value());
                break;
        }
    }
}
