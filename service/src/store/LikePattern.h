// Turns user text into a LIKE pattern whose wildcards match only literally.
#pragma once

#include <string>

namespace qc::store {

class LikePattern {
  public:
    // "%text%" with %, _ and \ escaped; use with ESCAPE '\'.
    static std::string contains(const std::string& text);
    // "text%" with the same escaping.
    static std::string startsWith(const std::string& text);

  private:
    static std::string escape(const std::string& text);
};

}  // namespace qc::store
