// Percent-decoding of request targets and form bodies (application/x-www-form-urlencoded).
#pragma once

#include <string>
#include <string_view>

#include "http/Message.h"

namespace qc::http {

class UrlCodec {
  public:
    // %XX becomes its byte; a malformed escape stays as written. plusIsSpace for query and form
    // text, where "+" stands for a space.
    static std::string decode(std::string_view text, bool plusIsSpace);
    // "a=1&b=two" into decoded pairs in order; a key without "=" has an empty value.
    static Fields parseQuery(std::string_view text);
};

}  // namespace qc::http
