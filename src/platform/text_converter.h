// Texts in a Windows code page, turned into UTF-8 by the platform's own
// converter: iconv on POSIX systems, MultiByteToWideChar on Windows.
#pragma once

#include <string>
#include <string_view>

namespace mendrix {

// The bytes read in a Windows code page (as RTF's \ansicpg and \cpg and the
// charset of a font name it: 874, 932, 936, 949, 950, 1250 to 1258, 10000
// for the Mac's Roman, ...), as UTF-8. Double-byte pages take a lead byte
// and its trail byte as one character. In a single-byte page a byte the
// page leaves unassigned keeps its own value, as Windows converts it;
// elsewhere a byte that starts no character, a lead byte cut off at the
// end among them, becomes U+FFFD. A page the platform does not know reads
// as Windows-1252.
std::string CodePageToUtf8(int codePage, std::string_view bytes);

}  // namespace mendrix
