// Scoped file access: the app's folders and granted files only, atomic replacement, OS errors.
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "commands/FileAccess.h"

using namespace quillory;

namespace {

class FileAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        data_ = tmp_.filePath(QStringLiteral("data"));
        outside_ = tmp_.filePath(QStringLiteral("outside"));
        QDir().mkpath(outside_);
        writeRaw(outside_ + QStringLiteral("/secret.txt"), "secret");
    }

    static void writeRaw(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static bool failed(const auto& result) { return std::holds_alternative<FileError>(result); }

    QTemporaryDir tmp_;
    QString data_;
    QString outside_;
};

TEST_F(FileAccessTest, WritesAndReadsInsideItsFolders) {
    FileAccess files({data_});
    ASSERT_FALSE(failed(files.makeDirectory(data_, true)));
    const QString path = data_ + QStringLiteral("/mrw-planners-v1.json");
    ASSERT_FALSE(failed(files.write(path, "{\"a\":1}")));
    ASSERT_FALSE(failed(files.write(path, "{\"a\":2}")));
    EXPECT_EQ(std::get<QByteArray>(files.read(path)), QByteArray("{\"a\":2}"));
    EXPECT_EQ(QDir(data_).entryList(QDir::Files), QStringList{QStringLiteral("mrw-planners-v1.json")});
}

TEST_F(FileAccessTest, RefusesPathsOutsideItsScope) {
    FileAccess files({data_});
    QDir().mkpath(data_);
    QFile::link(outside_, data_ + QStringLiteral("/escape"));
    for (const QString& path : {
             outside_ + QStringLiteral("/secret.txt"),
             data_ + QStringLiteral("/../outside/secret.txt"),
             data_ + QStringLiteral("/escape/secret.txt"),
             QStringLiteral("relative/path.txt"),
             QString(),
         }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(failed(files.read(path)));
        EXPECT_TRUE(failed(files.write(path, "x")));
    }
    EXPECT_EQ(std::get<QByteArray>(FileAccess(QStringList{outside_}).read(
                  outside_ + QStringLiteral("/secret.txt"))),
              QByteArray("secret"));
}

TEST_F(FileAccessTest, GrantedFilesAreUsableAndNothingBesideThem) {
    FileAccess files({data_});
    const QString chosen = outside_ + QStringLiteral("/Story.qlry");
    files.grant(chosen);
    ASSERT_FALSE(failed(files.write(chosen, "{}")));
    EXPECT_EQ(std::get<QByteArray>(files.read(chosen)), QByteArray("{}"));
    EXPECT_TRUE(failed(files.read(outside_ + QStringLiteral("/secret.txt"))));
}

TEST_F(FileAccessTest, ReportsTheOperatingSystemsError) {
    FileAccess files({data_});
    QDir().mkpath(data_);
    const auto missing = files.read(data_ + QStringLiteral("/absent.json"));
    ASSERT_TRUE(failed(missing));
    EXPECT_EQ(std::get<FileError>(missing).message, QStringLiteral("No such file or directory"));
    // Writing into a folder that does not exist fails (the caller creates it and retries).
    EXPECT_TRUE(failed(files.write(data_ + QStringLiteral("/sub/x.json"), "{}")));
    EXPECT_FALSE(std::get<bool>(files.exists(data_ + QStringLiteral("/absent.json"))));
}

}  // namespace
