#pragma once

// What the binding's files (web/Binding*.cpp) hand to the page's script: a
// string it copies at once, and the pieces of the JSON it parses.

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace binding {

// The last string handed to the script; it copies it at once, so one buffer
// serves every call.
inline const char* give(std::string s) {
    static std::string held;
    held = std::move(s);
    return held.c_str();
}

// A JSON string, quoted, with its quotes, backslashes and control
// characters escaped.
inline std::string json(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 15];
            out += hex[c & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

// A double with the given significant digits (9 is enough for a pixel, 17
// keeps every bit), or null where JSON has no number for it.
inline std::string number(double v, int digits) {
    if (!std::isfinite(v)) {
        return "null";
    }
    char s[40];
    std::snprintf(s, sizeof s, "%.*g", digits, v);
    return s;
}

} // namespace binding
