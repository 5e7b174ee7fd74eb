// The markup of a product description ("cpjs.txt"): blocks of text written
//   <RichFormat BOLD="1" COLOR="FF0000" LINK="https://...">content</RichFormat>
// whose tags a rich edit loses and whose content takes the block's format (bold, italic,
// underline, strike-out, size in twips, colour, face, link). Tags are case-sensitive; a block's
// content runs to the first closing tag after it, so blocks do not nest: an opening tag inside a
// block is left in its text and becomes the next block.
#pragma once

#include <vector>

#include <afxcmn.h>

// A fresh format (size 84, every other member 0) and no link, then the pairs NAME="value" of
// the opening tag's attribute text applied in order (names in any case, blanks around names and
// values dropped, a later pair replacing an earlier one). Reading stops, keeping what was read,
// at a pair without "=" or without a quoted value.
void ParseRichFormatAttributes(const char* attributes, CHARFORMAT2& format, CString& link);

// The blocks of the rich edit's text (in one format, as after it is set), processed in place:
// each block's tags are deleted and where its content now stands, its format and its link are
// appended in text order; then every range takes its format (the last one stays selected), the
// control notifies only of links and hides its selection. A block whose ">" or closing tag is
// missing ends the processing: it and all after it stay as text.
void ProcessRichFormatMarkup(CRichEditCtrl& edit, std::vector<CHARRANGE>& ranges,
                             std::vector<CHARFORMAT2>& formats, std::vector<CString>& links);

// The link of the first block with one whose range holds the position (both ends count);
// null when there is none.
const CString* FindBlockLink(const std::vector<CHARRANGE>& ranges,
                             const std::vector<CString>& links, LONG position);
