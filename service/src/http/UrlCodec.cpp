// Decoding never fails: a stray "%" is kept, as browsers keep it, rather than refusing the request.
#include "http/UrlCodec.h"

namespace qc::http {

namespace {
// Returns -1 for a non-hex character, so the caller keeps the escape as written.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string UrlCodec::decode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // An escape needs two characters after the "%". In "a%4", i is 1 and 3 < 3 fails, so "%4"
        // stays literal.
        if (c == '%' && i + 2 < text.size()) {
            int high = hexValue(text[i + 1]);
            int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                // "%2B" gives 2*16+11 = 43, a '+'. The continue skips the plus check, so a decoded
                // "+" is never turned into a space.
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += (plusIsSpace && c == '+') ? ' ' : c;
    }
    return out;
}

// The text is split on "&" before decoding, so an encoded "%26" inside a value does not split it.
// Empty parts from "a&&b" or a trailing "&" are skipped, and duplicate keys are all kept in order.
Fields UrlCodec::parseQuery(std::string_view text) {
    Fields fields;
    std::size_t pos = 0;
    // Uses <= so the part after the last "&" is still read.
    while (pos <= text.size()) {
        auto end = text.find('&', pos);
        if (end == std::string_view::npos) end = text.size();
        auto part = text.substr(pos, end - pos);
        if (!part.empty()) {
            auto eq = part.find('=');
            if (eq == std::string_view::npos) {
                fields.emplace_back(decode(part, true), std::string());
            } else {
                fields.emplace_back(decode(part.substr(0, eq), true),
                                    decode(part.substr(eq + 1), true));
            }
        }
        pos = end + 1;
    }
    return fields;
}

}  // namespace qc::http
