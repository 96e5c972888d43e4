// Escaping keeps a search for "50%" from matching every record.
#include "store/LikePattern.h"

namespace qc::store {

std::string LikePattern::escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::string LikePattern::contains(const std::string& text) {
    return "%" + escape(text) + "%";
}

std::string LikePattern::startsWith(const std::string& text) {
    return escape(text) + "%";
}

}  // namespace qc::store
