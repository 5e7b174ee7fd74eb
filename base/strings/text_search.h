// Searches, counts and tests on texts. Indexes are 0-based; -1 means not found. A start below
// 0 or past the length finds nothing.
#pragma once

int FindTextFrom(const char* lpszText, const char* lpszNeedle, int nStart);
// The last occurrence; overlapping ones count, so "aa" is last found at 1 in "aaa".
int FindLastText(const char* lpszText, const char* lpszNeedle);
int FindCharFrom(const char* lpszText, char ch, int nStart);
int FindLastChar(const char* lpszText, char ch);
// First byte at or after nStart that occurs in lpszSet.
int FindOneOfFrom(const char* lpszText, const char* lpszSet, int nStart);

// Non-overlapping occurrences; a null or empty needle counts 0.
int CountSubstring(const char* lpszText, const char* lpszNeedle);
int CountChar(const char* lpszText, char ch);
// Index of the first of nCount names equal to lpszName with ASCII case ignored, or -1.
int FindNameIndex(const char* lpszName, const char* const* ppszNames, int nCount);

int IsEmptyText(const char* lpszText);            // 1 for null or empty
int EndsWithChar(const char* lpszText, char ch);  // 0 for an empty text
int IsDigitsOnly(const char* lpszText);           // 1 for null, empty or only 0-9
