// Delivers account mail as one file per message in a directory, for a mail relay or a test to pick
// up.
#pragma once

#include <mutex>
#include <string>

namespace qc::domain {

class Outbox {
  public:
    Outbox(std::string directory, std::string linkBase);

    // link is "<base><path>?token=<token>"; the token appears only in the message itself.
    std::string link(const std::string& path, const std::string& token) const;
    void send(const std::string& to, const std::string& subject, const std::string& body);

  private:
    std::string directory_;
    std::string linkBase_;
    std::mutex mutex_;
    unsigned long sequence_ = 0;
};

}  // namespace qc::domain
