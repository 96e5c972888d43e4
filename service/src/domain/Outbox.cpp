// File names come from the time and a counter, never from the recipient, so input cannot pick a
// path.
#include "domain/Outbox.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "domain/Secrets.h"
#include "domain/Text.h"

namespace qc::domain {

// The link base goes through setLinkBase so the constructor trims trailing slashes in the same way
// as later calls.
Outbox::Outbox(std::string directory, std::string linkBase) : directory_(std::move(directory)) {
    setLinkBase(std::move(linkBase));
}

void Outbox::setLinkBase(std::string linkBase) {
    linkBase_ = std::move(linkBase);
    while (!linkBase_.empty() && linkBase_.back() == '/') linkBase_.pop_back();
}

std::string Outbox::link(const char* webPath, const char* appPath, const std::string& token) const {
    bool appScheme = linkBase_.rfind("app://", 0) == 0;
    return linkBase_ + (appScheme ? appPath : webPath) + "?token=" + token;
}

std::string Outbox::verificationLink(const std::string& token) const {
    return link("/verify", "/verify-email", token);
}

std::string Outbox::resetLink(const std::string& token) const {
    return link("/reset", "/reset-password", token);
}

void Outbox::send(const std::string& to, const std::string& subject, const std::string& body) {
    namespace fs = std::filesystem;
    // The lock serialises sends, so sequence_ is raised by one writer at a time and two messages
    // in the same microsecond still get distinct names.
    std::lock_guard lock(mutex_);
    // Messages hold live reset links: only the service's own user may read them.
    if (fs::create_directories(directory_)) {
        fs::permissions(directory_, fs::perms::owner_all, fs::perm_options::replace);
    }
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    char name[64];
    // With time 1234 microseconds and sequence 7 the name is "1234-000007.eml"; the counter is
    // zero-padded to at least six digits.
    std::snprintf(name, sizeof name, "%lld-%06lu.eml", static_cast<long long>(micros), ++sequence_);
    fs::path final = fs::path(directory_) / name;
    fs::path partial = final;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary);
        // The file is created by the stream and narrowed to owner read and write before any
        // content is written into it.
        fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::replace);
        out << "To: " << to << "\r\n"
            << "Subject: " << subject << "\r\n"
            << "Date: " << Text::isoTime(micros / 1000000) << "\r\n"
            << "Content-Type: text/plain; charset=utf-8\r\n\r\n"
            << body;
        // The stream is closed at the end of this block before the rename, so the final name only
        // ever holds a complete message.
        if (!out) throw std::runtime_error("could not write to the mail outbox");
    }
    // A reader polling the directory never sees a half-written message.
    fs::rename(partial, final);
}

}  // namespace qc::domain
