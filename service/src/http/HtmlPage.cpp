// The style sheet is allowed by its hash alone, so an injected style or script would not run even
// if an escape were ever missed.
#include "http/HtmlPage.h"

#include "domain/Secrets.h"

namespace qc::http {

namespace {

// The policy's hash is computed from this exact string at run time, and document() inlines the
// same bytes, so any edit to the sheet keeps the hash matching.
const char* const kStyle = R"css(
:root { color-scheme: light dark; }
* { box-sizing: border-box; }
body {
  margin: 0; min-height: 100vh; display: flex; align-items: center; justify-content: center;
  font: 16px/1.5 system-ui, -apple-system, "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif;
  background: #f4f1ec; color: #2b2724; padding: 24px;
}
main {
  width: 100%; max-width: 440px; background: #fffdf9; border: 1px solid #e4ddd2;
  border-radius: 14px; padding: 32px; box-shadow: 0 8px 30px rgba(43, 39, 36, 0.08);
}
.brand { font-size: 13px; letter-spacing: 0.14em; text-transform: uppercase; color: #8a6d3b;
  margin: 0 0 16px; }
h1 { font-size: 24px; line-height: 1.25; margin: 0 0 12px; }
p { margin: 0 0 12px; }
.good h1 { color: #2f6b3a; }
.bad h1 { color: #9a3324; }
.alert { background: #fbeae6; color: #7d2a1d; border-radius: 8px; padding: 10px 12px; }
form { display: flex; flex-direction: column; gap: 14px; margin-top: 8px; }
label { display: flex; flex-direction: column; gap: 6px; font-weight: 600; font-size: 14px; }
input[type=password] {
  font: inherit; padding: 10px 12px; border: 1px solid #cfc6b8; border-radius: 8px;
  background: #fff; color: inherit;
}
input[type=password]:focus { outline: 2px solid #8a6d3b; outline-offset: 1px; }
.hint { font-weight: 400; color: #6d645b; font-size: 13px; }
button {
  font: inherit; font-weight: 600; padding: 11px 16px; border: 0; border-radius: 8px;
  background: #2b2724; color: #fffdf9; cursor: pointer;
}
button:hover { background: #4a433d; }
@media (prefers-color-scheme: dark) {
  body { background: #1d1b19; color: #ece6dd; }
  main { background: #272421; border-color: #3a3530; box-shadow: none; }
  .good h1 { color: #8fcf99; }
  .bad h1 { color: #f0a392; }
  .alert { background: #4a2620; color: #ffd9d0; }
  input[type=password] { background: #1d1b19; border-color: #4a433d; }
  button { background: #ece6dd; color: #1d1b19; }
  button:hover { background: #cfc6b8; }
}
)css";

const std::string& policy() {
    // Built once on first call. default-src 'none' blocks scripts, images and any other style, and
    // style-src admits only a sheet whose SHA-256 matches. form-action 'self' keeps form posts on
    // this origin, and frame-ancestors 'none' forbids framing.
    static const std::string value = "default-src 'none'; style-src 'sha256-" +
                                     domain::Secrets::digestBase64(kStyle) +
                                     "'; form-action 'self'; frame-ancestors 'none'; "
                                     "base-uri 'none'";
    return value;
}

}  // namespace

// Replaces the five characters that matter in text and quoted attribute values. For example, <a
// href='x'> becomes &lt;a href=&#39;x&#39;&gt;. Other bytes, including UTF-8, pass through
// unchanged.
std::string HtmlPage::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string HtmlPage::document(std::string_view title, std::string_view content) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<meta name=\"referrer\" content=\"no-referrer\">\n<title>";
    // Only the title is escaped here. content is inserted as given, so callers must escape any
    // text they put into it.
    html += escape(title);
    html += " · Quillory</title>\n<style>";
    // The sheet must be inserted byte for byte, because the browser hashes the style element's
    // text and compares it with the hash in policy().
    html += kStyle;
    html += "</style>\n</head>\n<body>\n";
    html += content;
    html += "\n</body>\n</html>\n";
    return html;
}

void HtmlPage::send(Call& call, int status, std::string_view title, std::string_view content) {
    // These headers are set on the call before sendHtml. no-store keeps the page out of caches,
    // and X-Frame-Options DENY repeats the policy's ban on framing.
    call.setHeader("Content-Security-Policy", policy());
    call.setHeader("Referrer-Policy", "no-referrer");
    call.setHeader("Cache-Control", "no-store");
    call.setHeader("X-Content-Type-Options", "nosniff");
    call.setHeader("X-Frame-Options", "DENY");
    call.sendHtml(document(title, content), status);
}

}  // namespace qc::http
