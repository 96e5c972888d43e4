// The embedded file store: lookup, route fallback, traversal refused, MIME types.
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QFile>

#include "shell/AssetStore.h"

using quillory::AssetStore;

namespace {

class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile file(QStringLiteral(QUILLORY_TEST_PACK));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes_ = file.readAll();
        store_ = AssetStore::fromPack(bytes_);
    }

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
        SCOPED_TRACE(c.request);
        const auto lookup = store_.resolve(QString::fromUtf8(c.request));
        EXPECT_EQ(lookup.status, c.status);
        EXPECT_EQ(resolvedPath(QString::fromUtf8(c.request)), QString::fromUtf8(c.servedFile));
    }
}

TEST_F(AssetStoreTest, DecompressesTheOriginalBytes) {
    const auto asset = store_.file(QStringLiteral("assets/app.js"));
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->data, QByteArray("console.log(\"app\")\n"));
    EXPECT_EQ(asset->mimeType, QByteArray("text/javascript; charset=utf-8"));
}

TEST(AssetStoreMime, KnowsTheInterfaceFileTypes) {
    EXPECT_EQ(AssetStore::mimeTypeFor(QStringLiteral("a/b.css")), "text/css; charset=utf-8");
    EXPECT_EQ(AssetStore::mimeTypeFor(QStringLiteral("f.WOFF2")), "font/woff2");
    EXPECT_EQ(AssetStore::mimeTypeFor(QStringLiteral("dictionaries/en_GB.dic")),
              "text/plain; charset=utf-8");
    EXPECT_EQ(AssetStore::mimeTypeFor(QStringLiteral("dir.v2/file")), "application/octet-stream");
}

TEST(AssetStorePack, RejectsMalformedPacks) {
    EXPECT_THROW(AssetStore::fromPack(QByteArrayView("nope")), std::runtime_error);
    QByteArray truncated("QPAK\x01\x00\x00\x00\x05\x00\x00\x00", 12);
    EXPECT_THROW(AssetStore::fromPack(truncated), std::runtime_error);
}

}  // namespace
