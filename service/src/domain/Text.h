// Small text helpers shared by the domain: trimming, ASCII case folding, UTF-8 length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qc::domain {

class Text {
  public:
    static std::string trim(std::string_view s);
    static std::string lowerAscii(std::string_view s);
    // Number of code points; counts bytes of malformed sequences one by one.
    static std::size_t utf8Length(std::string_view s);
    // Upper-case Latin initial of a name, with common accents folded ("É" → "E"); "#" otherwise.
    static std::string initialOf(std::string_view name);
    static std::string isoTime(std::int64_t epochSeconds);
};

}  // namespace qc::domain
