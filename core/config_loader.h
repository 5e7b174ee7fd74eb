// What a configuration load reads for the visibility rules, besides the broker configuration
// (broker_config_keys.h). The load itself is CAddinObject::LoadConfig.
#pragma once

#include "core/feature_visibility.h"
#include "xml/px_section.h"

// The '6' and 'D' restrictions of the user ("UID" attribute F1291 of the login profile).
void ReadRestrictions(CPXSection login, VisibilityInputs& run);
// Values of the client's login data that some brokers' rules use.
void ReadLoginValues(IKxClient& client, VisibilityInputs& run);
// The query functions the broker lists ("TOTAL"/"WTGN_nn"), as the flags of their features.
void ReadQueryFlags(CPXSection configs, VisibilityInputs& run);
