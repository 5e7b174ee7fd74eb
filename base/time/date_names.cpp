/*
 * Holds the name tables whose positions match tm_wday and tm_mon without any shift.
 */
#include "base/time/date_names.h"

const char* const kDayNames[kDayNameCount] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[kMonthNameCount] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
