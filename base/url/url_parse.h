// Taking a URL text apart: "scheme://user:password@host:port/directory/file#fragment". A URL
// without "://" is taken as "http://"; a port that is absent or 0 is the scheme's default
// (ftp 21, http 80, https 443, ssh 22, any other 1080). Schemes compare without case.
#pragma once

#include <cstdint>

// The buffer sizes callers give; every output is cut to its size - 1 and terminated.
constexpr int kUrlSchemeSize = 32;
constexpr int kUrlHostSize = 256;
constexpr int kUrlUserSize = 128;
constexpr int kUrlPasswordSize = 128;
constexpr int kUrlPathSize = 2048;  // also the directory, file name and fragment

// Of the first 2083 characters of the URL, trimmed of blanks. The scheme ends in "://" and is
// lower case. The user information is what stands before the first "@" anywhere (*pnHasUser
// 1); a ":" in it after the first character starts the password. The path keeps the query;
// the directory is the path up to its last "/", the file name what follows (without a "/" both
// are the whole path); an empty path becomes "/". The host, directory, file name and fragment
// buffers may be null. Returns 0, or -1 for a null URL.
int ParseUrl(const char* lpszUrl, char* lpszScheme, char* lpszHost, uint16_t* pnPort,
             char* lpszDirectory, char* lpszPath, char* lpszFileName, char* lpszFragment,
             int32_t* pnHasUser, char* lpszUser, char* lpszPassword);

// Only the scheme of ParseUrl. Returns 0, or -1 for a null URL.
int UrlScheme(const char* lpszUrl, char* lpszScheme);

// 1 when the trimmed text begins with "ftp://", "http://" or "https://" in any case.
int IsWebUrl(const char* lpszUrl);
