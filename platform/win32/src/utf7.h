// Code page 65000 as Windows writes and reads it, which is stricter in writing and more lenient
// in reading than UTF-7 elsewhere: only the letters, digits, ' ( ) , - . / : ? and the blanks
// (NUL, tab, CR, LF, space) are written as themselves, every base64 run ends with '-', and
// reading takes any other byte as the character of that number, drops the bits left over at
// the end of a run and a '+' that starts no run, and never fails.
#pragma once

#include <string>
#include <string_view>

namespace win32text {

std::u16string DecodeUtf7(std::string_view bytes);
std::string EncodeUtf7(std::u16string_view text);

}  // namespace win32text
