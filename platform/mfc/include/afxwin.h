// The framework's window classes: application, windows and message maps, dialogs, standard
// controls, drawing objects and data exchange.
#pragma once

#include "afx.h"
#include "afx/bitmap_button.h"
#include "afx/controls.h"
#include "afx/ddx.h"
#include "afx/dialog.h"
#include "afx/gdi.h"
#include "afx/geometry.h"
#include "afx/message_map.h"
#include "afx/menu.h"
#include "afx/message_thunks.h"
#include "afx/runtime_class.h"
#include "afx/win_app.h"
#include "afx/wnd.h"
