// A document text file of the host's (a notice, a product description, questions and
// answers), read whole and shown in the host's language: when the module's texts come from
// another resource module, the text is converted between GBK and BIG5 in place from the host's
// document code page to its display code page.
#pragma once

#include <afxwin.h>

#include "host/addin_port.h"

// The text of the file; empty when it cannot be opened.
CString ReadDocumentText(IAddinPort& host, const char* path);
