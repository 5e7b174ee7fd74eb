// The base of the feature windows without font zoom.
#pragma once

#include "core/feature_window.h"

extern template class CFeatureWindow<CDialog>;

class CFeatureDlg : public CFeatureWindow<CDialog> {};
