// Character references of the XML writer and reader.
#pragma once

// Writes the source with the control bytes 0x01-0x1F, "&", "<", ">" and the double quote as
// decimal references ("&#60;"); the apostrophe is copied. An entity is written only while six
// bytes and a terminator fit, any other byte while it and a terminator fit; the first byte that
// does not fit ends the text. A null argument or a size below 1 is reported and nothing is
// written. Returns lpszDest.
char* XmlEscapeNumeric(char* lpszDest, int nSize, const char* lpszSource);

// Resolves the references of nLength source bytes (terminators included): "&#" decimal
// (written as the low 8 bits), "&#x" with exactly four hexadecimal digits (as UTF-8), and
// &lt; &gt; &amp; &apos; &quot; with case ignored; any other reference is dropped whole. An
// "&" without a later ";" ends the text, as does the first piece that does not fit. The
// destination is always terminated; returns it.
char* XmlUnescape(char* lpszDest, int nSize, const char* lpszSource, int nLength);
