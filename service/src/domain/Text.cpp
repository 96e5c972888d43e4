// Text helpers; only ASCII is case-folded, which is all the catalogue search promises.
#include "domain/Text.h"

#include <ctime>
#include <map>

namespace qc::domain {

// Empty or all-whitespace input returns an empty string. Otherwise "  ab\n" gives begin 2 and end
// 3, and "ab" is returned.
std::string Text::trim(std::string_view s) {
    const char* ws = " \t\r\n\f\v";
    auto begin = s.find_first_not_of(ws);
    if (begin == std::string_view::npos) return {};
    auto end = s.find_last_not_of(ws);
    return std::string(s.substr(begin, end - begin + 1));
}

// Only the bytes A to Z change, so multi-byte UTF-8 sequences pass through untouched.
std::string Text::lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Counts every byte that is not a continuation byte (10xxxxxx), so "é", stored as the two bytes C3
// A9, counts as 1.
std::size_t Text::utf8Length(std::string_view s) {
    std::size_t count = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::string Text::initialOf(std::string_view name) {
    if (name.empty()) return "#";
    auto c = static_cast<unsigned char>(name[0]);
    // ASCII letters are upper-cased, while digits, punctuation and every other ASCII byte give
    // "#".
    if (c < 0x80) {
        if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
        if (c >= 'A' && c <= 'Z') return std::string(1, static_cast<char>(c));
        return "#";
    }
    // Accented capitals and small letters of Latin-1 and Latin Extended-A that begin names.
    static const std::map<std::string, char> folded = {
        {"À", 'A'}, {"Á", 'A'}, {"Â", 'A'}, {"Ã", 'A'}, {"Ä", 'A'}, {"Å", 'A'}, {"Æ", 'A'},
        {"Ç", 'C'}, {"È", 'E'}, {"É", 'E'}, {"Ê", 'E'}, {"Ë", 'E'}, {"Ì", 'I'}, {"Í", 'I'},
        {"Î", 'I'}, {"Ï", 'I'}, {"Ð", 'D'}, {"Ñ", 'N'}, {"Ò", 'O'}, {"Ó", 'O'}, {"Ô", 'O'},
        {"Õ", 'O'}, {"Ö", 'O'}, {"Ø", 'O'}, {"Ù", 'U'}, {"Ú", 'U'}, {"Û", 'U'}, {"Ü", 'U'},
        {"Ý", 'Y'}, {"Þ", 'T'}, {"à", 'A'}, {"á", 'A'}, {"â", 'A'}, {"ä", 'A'}, {"å", 'A'},
        {"è", 'E'}, {"é", 'E'}, {"ê", 'E'}, {"í", 'I'}, {"ó", 'O'}, {"ö", 'O'}, {"ú", 'U'},
        {"ü", 'U'}, {"Ā", 'A'}, {"Ă", 'A'}, {"Ą", 'A'}, {"Ć", 'C'}, {"Č", 'C'}, {"Ď", 'D'},
        {"Đ", 'D'}, {"Ē", 'E'}, {"Ė", 'E'}, {"Ę", 'E'}, {"Ě", 'E'}, {"Ğ", 'G'}, {"Ī", 'I'},
        {"İ", 'I'}, {"Ł", 'L'}, {"Ń", 'N'}, {"Ň", 'N'}, {"Ō", 'O'}, {"Ő", 'O'}, {"Œ", 'O'},
        {"Ř", 'R'}, {"Ś", 'S'}, {"Ş", 'S'}, {"Š", 'S'}, {"Ť", 'T'}, {"Ū", 'U'}, {"Ů", 'U'},
        {"Ź", 'Z'}, {"Ż", 'Z'}, {"Ž", 'Z'}};
    // The sequence length comes from the lead byte: 110xxxxx means 2 bytes, 1110xxxx means 3, and
    // anything else means 4. "É" starts with C3, whose top three bits are 110, so its two bytes
    // are looked up.
    std::size_t len = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    auto it = folded.find(std::string(name.substr(0, len)));
    return it == folded.end() ? "#" : std::string(1, it->second);
}

// Always formats in UTC via gmtime_r. The 20-character result, such as 1970-01-01T00:00:00Z, fits
// in buf.
std::string Text::isoTime(std::int64_t epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace qc::domain
