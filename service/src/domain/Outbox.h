// Delivers account mail as one file per message in a directory, for a mail relay or a test to pick
// up.
#pragma once

#include <mutex>
#include <string>

namespace qc::domain {

class Outbox {
  public:
    Outbox(std::string directory, std::string linkBase);

    // Set before serving starts, when the base is the service's own address and its port was
    // only known once bound; a trailing slash is dropped.
    void setLinkBase(std::string linkBase);
    const std::string& linkBase() const { return linkBase_; }
    // "<base>/verify?token=…" and "<base>/reset?token=…": the service's own pages, which any
    // browser opens. A base in the app's own scheme names the app's pages instead, so a setup that
    // still mails app links keeps links the app can route. The token appears only in the message.
    std::string verificationLink(const std::string& token) const;
    std::string resetLink(const std::string& token) const;
    void send(const std::string& to, const std::string& subject, const std::string& body);

  private:
    std::string link(const char* webPath, const char* appPath, const std::string& token) const;

    std::string directory_;
    std::string linkBase_;
    std::mutex mutex_;
    unsigned long sequence_ = 0;
};

}  // namespace qc::domain
