// The embedded file store (lookup, route fallback, traversal refused, MIME types) and what the
// app:// scheme answers.
#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>

#include "QtPrinters.h"
#include "shell/AppScheme.h"
#include "shell/AssetStore.h"

using quillory::AppRoute;
using quillory::AssetStore;
using quillory::routeOf;

namespace {

// Each test loads the pack from the path in QUILLORY_TEST_PACK. The raw bytes are kept in the
// fixture for as long as the store built from them.
class AssetStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QFile file(QStringLiteral(QUILLORY_TEST_PACK));
        // An ASSERT in SetUp ends the test before the store is used when the pack can't be read.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes_ = file.readAll();
        store_ = AssetStore::fromPack(bytes_);
    }

    // Returns an empty string when resolve gives no asset, so NotFound and Refused cases compare
    // equal to "".
    QString resolvedPath(const QString& urlPath) const {
        const auto lookup = store_.resolve(urlPath);
        return lookup.asset ? lookup.asset->path : QString();
    }

    QByteArray bytes_;
    AssetStore store_;
};

TEST_F(AssetStoreTest, AnswersFilesRoutesAndRefusals) {
    struct Case {
        const char* request;
        AssetStore::Status status;
        const char* servedFile;
    };
    // "/planner" has no file of its own and gets the root index.html. "/planner/dashboard" gets
    // its own index with or without the trailing slash. A missing file under /assets is NotFound,
    // not a fallback. Paths that climb with .. or with backslashes are Refused.
    const Case cases[] = {
        {"/", AssetStore::Status::Found, "index.html"},
        {"/assets/app.js", AssetStore::Status::Found, "assets/app.js"},
        {"/planner", AssetStore::Status::Found, "index.html"},
        {"/planner/dashboard", AssetStore::Status::Found, "planner/dashboard/index.html"},
        {"/planner/dashboard/", AssetStore::Status::Found, "planner/dashboard/index.html"},
        {"/no/such/route", AssetStore::Status::Found, "index.html"},
        {"/assets/missing.js", AssetStore::Status::NotFound, ""},
        {"/../etc/passwd", AssetStore::Status::Refused, ""},
        {"/assets/../../secret", AssetStore::Status::Refused, ""},
        {"/assets\\..\\index.html", AssetStore::Status::Refused, ""},
    };
    for (const Case& c : cases) {
        // Each failure is tagged with the request that caused it.
        SCOPED_TRACE(c.request);
        const auto lookup = store_.resolve(QString::fromUtf8(c.request));
        EXPECT_EQ(lookup.status, c.status);
        EXPECT_EQ(resolvedPath(QString::fromUtf8(c.request)), QString::fromUtf8(c.servedFile));
    }
}

// Reading the asset back must give exactly the packed text, plus a MIME type with a charset for
// JavaScript.
TEST_F(AssetStoreTest, DecompressesTheOriginalBytes) {
    const auto asset = store_.file(QStringLiteral("assets/app.js"));
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->data, QByteArray("console.log(\"app\")\n"));
    EXPECT_EQ(asset->mimeType, QByteArray("text/javascript; charset=utf-8"));
}

TEST(AssetStoreMime, KnowsTheInterfaceFileTypes) {
    // Extensions match without regard to case, as "WOFF2" shows. Dictionary files are served as
    // text. A dot in a folder name is not an extension, so "dir.v2/file" is octet-stream.
    EXPECT_EQ(AssetStore::mimeTypeFor(QStringLiteral("a/b.css")), "text/css; charset=utf-8");
    EXPECT_EQ(AssetStore::mimeTypeFor(QStringLiteral("f.WOFF2")), "font/woff2");
    EXPECT_EQ(AssetStore::mimeTypeFor(QStringLiteral("dictionaries/en_GB.dic")),
              "text/plain; charset=utf-8");
    EXPECT_EQ(AssetStore::mimeTypeFor(QStringLiteral("dir.v2/file")), "application/octet-stream");
}

TEST(AssetStorePack, RejectsMalformedPacks) {
    // Bad input must throw std::runtime_error rather than give an empty store. That covers a
    // non-pack buffer and the 12-byte buffer below.
    EXPECT_THROW(AssetStore::fromPack(QByteArrayView("nope")), std::runtime_error);
    QByteArray truncated("QPAK\x01\x00\x00\x00\x05\x00\x00\x00", 12);
    EXPECT_THROW(AssetStore::fromPack(truncated), std::runtime_error);
}

}  // namespace

namespace {

TEST(AppRoutes, AnswerOnlyGetsAndGiveFilesOnlyToTheInterface) {
    const QUrl page(QStringLiteral("app://quillory/planner"));
    const QUrl launch(QStringLiteral("app://quillory/~launch-file"));
    // The path argument is percent-encoded in the query.
    const QUrl file(QStringLiteral("app://quillory/~file?path=%2Fhome%2Fw%2FStory.qlry"));
    struct Case {
        QUrl url;
        QByteArray method;
        QUrl initiator;
        AppRoute route;
    };
    const Case cases[] = {
        {QUrl(QStringLiteral("app://quillory/assets/index.js")), "GET", page, AppRoute::Asset},
        {QUrl(QStringLiteral("app://quillory/")), "GET", QUrl(), AppRoute::Asset},
        {QUrl(QStringLiteral("app://quillory/assets/index.js")), "POST", page, AppRoute::Refused},
        {QUrl(QStringLiteral("app://elsewhere/assets/index.js")), "GET", page, AppRoute::Refused},
        {launch, "GET", page, AppRoute::LaunchFile},
        {launch, "POST", page, AppRoute::Refused},
        {launch, "GET", QUrl(), AppRoute::Refused},
        {launch, "GET", QUrl(QStringLiteral("https://example.com")), AppRoute::Refused},
        {launch, "GET", QUrl(QStringLiteral("app://elsewhere")), AppRoute::Refused},
        {file, "GET", page, AppRoute::File},
        {file, "GET", QUrl(), AppRoute::Refused},
        {file, "GET", QUrl(QStringLiteral("https://example.com")), AppRoute::Refused},
        {file, "POST", page, AppRoute::Refused},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(routeOf(c.url, c.method, c.initiator), c.route)
            << c.url.toString().toStdString() << " " << c.method.toStdString() << " from "
            << c.initiator.toString().toStdString();
    }
}

}  // namespace
