// Field lookups are linear: a request carries a handful of headers, never enough for a map to pay.
#include "http/Message.h"

#include <algorithm>

namespace qc::http {

namespace {
char lower(char c) {
    // Only ASCII A–Z are folded; every other byte passes unchanged, whatever the locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool sameFieldName(std::string_view a, std::string_view b) {
    // The size test fails fast before any characters are compared; "Content-Type" and
    // "content-type" match.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// The pointer points into fields and stays valid only while that vector is unchanged. It is null
// when no field matches.
const std::string* findField(const Fields& fields, std::string_view name) {
    for (const auto& [key, value] : fields) {
        if (sameFieldName(key, name)) return &value;
    }
    return nullptr;
}

std::string Request::header(std::string_view name) const {
    // An absent header and an empty one both give "", so callers that must tell them apart use
    // hasHeader.
    const auto* value = findField(headers, name);
    return value != nullptr ? *value : std::string();
}

void Response::setHeader(std::string_view name, std::string value) {
    // Every field of that name is removed, whatever its case, and one is appended, so the field
    // ends up last and spelled as given here.
    std::erase_if(headers, [name](const auto& field) { return sameFieldName(field.first, name); });
    headers.emplace_back(std::string(name), std::move(value));
}

void Response::setContent(std::string content, std::string_view contentType) {
    body = std::move(content);
    setHeader("Content-Type", std::string(contentType));
}

}  // namespace qc::http
