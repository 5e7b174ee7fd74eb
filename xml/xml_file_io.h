// Whole-file reads and writes of the XML file operations, in binary mode through the C
// library, so paths are Windows paths.
#pragma once

#include <initializer_list>
#include <span>

#include "xml/xml_work_bytes.h"

// The whole file in zero-filled bytes; *pnRead is the count read. False when the file does
// not open, its length is negative or beyond an int, or no memory is left.
bool ReadWholeFile(const char* lpszPath, CXmlWorkBytes& bytes, int* pnRead);

// Creates or truncates the file and writes the parts one after the other; false when the file
// cannot be created or not all bytes reach it.
bool WriteWholeFile(const char* lpszPath, std::initializer_list<std::span<const char>> parts);
