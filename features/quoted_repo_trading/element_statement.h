// The element statement of a product row in a quoted-repurchase list: a link of the row opens
// the back end's page of the product's elements in the trade-callback page dialog. The buy and
// the query windows open it the same way.
#pragma once

#include <afxwin.h>

#include "host/addin_port.h"

class CAddinObject;

// When the current row's key (field 1227, its leading number) is the link clicked and the
// window still exists, its page text (field 250) opens modally over the window under
// "要素说明书", with the module's state current while it runs.
void ShowElementStatement(CWnd& window, CAddinObject* addin, IKxJob& row, LPARAM link);
