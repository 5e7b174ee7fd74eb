// ASCII case changes in place; GBK bytes never change.
#pragma once

// Upper-cases a-z; returns the position of the terminator.
char* ToUpperText(char* lpszText);
void UpperAscii(char* lpszText);
void LowerAscii(char* lpszText);
