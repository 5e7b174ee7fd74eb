// Whether typed text carries a word of a database statement ("select", "update", "delete",
// "insert", any case). Windows that pass typed text on to the back end refuse such input.
#pragma once

// 1 when one of the words starts at a character of the GBK text (a double-byte character's
// second byte is no start), else 0; null gives 0.
int ContainsSqlKeyword(const char* text);
