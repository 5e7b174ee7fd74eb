// The text files of the host's installation that windows show as they stand (product
// descriptions, agreements): read whole, and put into the host's language when the module's
// texts come from a resource module of another language.
#pragma once

#include <afxwin.h>

#include "host/addin_port.h"

// The file's text up to its first zero byte, converted between GBK and BIG5 from the host's
// language code page to its language when the string table draws on another module than this
// one; empty when the file is missing or cannot be read.
CString ReadDocumentText(IAddinPort* host, const char* path);
