// The frame of the few HTML pages the service serves itself: escaping, layout, security headers.
#pragma once

#include <string>
#include <string_view>

#include "http/Call.h"

namespace qc::http {

class HtmlPage {
  public:
    // Text made safe for an element's content and for a quoted attribute value.
    static std::string escape(std::string_view text);
    // A whole self-contained document; title is text, content is markup built by the caller from
    // escaped pieces.
    static std::string document(std::string_view title, std::string_view content);
    // Sends the document with headers that keep a token in its address from leaking: no referrer,
    // no caching, nothing loaded or framed from elsewhere, forms posted only to this origin.
    static void send(Call& call, int status, std::string_view title, std::string_view content);
};

}  // namespace qc::http
