// Which texts may be handed to the shell or a browser as a web page: an "http://" or
// "https://" address (scheme in any case) without a blank, a quote or a control character.
// The shell also runs programs and opens local files, so nothing else is handed over.
#pragma once

#include <string_view>

bool IsWebAddress(std::string_view text);
// No blank, quote or control character: the text stays one argument, whatever reads it.
bool HoldsOnlyAddressBytes(std::string_view text);
