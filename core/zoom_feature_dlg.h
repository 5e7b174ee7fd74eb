// The base of the feature windows that follow the host's font-size setting: the zoomable dialog
// under the window rules of every feature window.
#pragma once

#include "core/feature_window.h"
#include "core/zoom_dialog.h"

extern template class CFeatureWindow<CZoomDialog>;

class CZoomFeatureDlg : public CFeatureWindow<CZoomDialog> {};
