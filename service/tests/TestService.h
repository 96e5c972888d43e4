// Test fixture: the real service on a free loopback port with a temporary database and outbox.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "app/App.h"
#include "domain/Clock.h"

namespace qc::test {

// A clock the tests move forward to age tokens and throttling windows.
class ManualClock : public domain::Clock {
  public:
    std::int64_t now() const override { return base_ + offset_.load(); }
    void advance(std::int64_t seconds) { offset_ += seconds; }

  private:
    std::int64_t base_ = domain::Clock().now();
    std::atomic<std::int64_t> offset_{0};
};

struct Reply {
    int status = 0;
    nlohmann::json body;
    httplib::Headers headers;
    std::string header(const std::string& name) const;
};

class TestService : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Settings the fixture starts with; tests may change them before calling start().
    app::Settings settings;
    void start();
    void stop();

    Reply get(const std::string& path, const httplib::Headers& headers = {});
    Reply post(const std::string& path, const nlohmann::json& body,
               const httplib::Headers& headers = {});
    Reply postRaw(const std::string& path, const std::string& body,
                  const httplib::Headers& headers = {});
    Reply del(const std::string& path, const httplib::Headers& headers = {});
    static httplib::Headers bearer(const std::string& token);

    // The newest link in the outbox whose path is linkPath ("/verify"), whatever its base.
    std::optional<std::string> mailedLink(const std::string& linkPath) const;
    // That link's token.
    std::optional<std::string> mailedToken(const std::string& linkPath) const;
    std::size_t mailCount() const;

    // Registers, verifies through the outbox and signs in; returns the session token.
    std::string signedInUser(const std::string& email, const std::string& password,
                             bool rememberMe = false);

    std::filesystem::path dir;
    ManualClock clock;
    std::unique_ptr<app::App> app;
    std::unique_ptr<httplib::Client> client;
    int port = 0;

  private:
    Reply wrap(const httplib::Result& result);
    std::thread serving_;
};

std::filesystem::path fixtureSeed();

}  // namespace qc::test
