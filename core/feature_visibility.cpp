// Pending: the visibility rules and the passphrase offer are not built yet. Until they are, a
// configuration load shows and hides nothing beyond what the loader itself does.
#include "core/feature_visibility.h"

void ApplyOperationVisibility(CAddinObject&, const VisibilityInputs&) {}

void ApplyQueryVisibility(CAddinObject&, const VisibilityInputs&) {}

void ApplyDefaultShowAndPassphraseFeature(CAddinObject&, const VisibilityInputs&) {}

void ApplySubAccountRightsAndPassphraseOffer(CAddinObject&, const VisibilityInputs&) {}
