// White space of the XML reader: blank, TAB, CR and LF, and nothing else.
#pragma once

constexpr bool IsXmlWhiteSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}
