// Scoped file access: the app's folders and granted files only, symbolic links resolved before
// the check, atomic replacement, errors that name the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "commands/AtomicWrite.h"
#include "commands/FileAccess.h"

using namespace quillory;

namespace {

// Each test gets a fresh temporary directory. Inside it is an outside folder holding secret.txt, a
// file that no access scoped to the data folder may reach.
class FileAccessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        // Only a path: SetUp does not create the data folder, so tests call mkpath or
        // makeDirectory before putting files in it.
        data_ = tmp_.filePath(QStringLiteral("data"));
        outside_ = tmp_.filePath(QStringLiteral("outside"));
        QDir().mkpath(outside_);
        writeRaw(outside_ + QStringLiteral("/secret.txt"), "secret");
    }

    // Bypasses FileAccess to plant fixture content. A failed ASSERT here returns only from this
    // helper, not from the test.
    static void writeRaw(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Every FileAccess result is a variant, and the FileError alternative means the call was
    // refused or failed.
    static bool failed(const auto& result) { return std::holds_alternative<FileError>(result); }

    static QByteArray readRaw(const QString& path) {
        QFile file(path);
        // Returns a marker rather than empty bytes, so a missing or unreadable file can never
        // equal an expected content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Every way the interface writes a file: whole, in parts.
    static bool anyWriteLands(FileAccess& files, const QString& path, const QByteArray& bytes) {
        const bool whole = !failed(files.write(path, bytes));
        // Stands in for the window that owns a chunked write; beginWrite, append and commit are
        // all given the same owner.
        QObject window;
        const auto id = files.beginWrite(path, &window);
        bool parts = false;
        if (!failed(id)) {
            ChunkedWrites& writes = files.openWrites();
            const QString started = std::get<QString>(id);
            parts = !failed(writes.append(started, &window, bytes)) &&
                    !failed(writes.commit(started, &window));
        }
        // True if either way wrote. A test expecting refusal therefore needs both the whole write
        // and the chunked write to be refused.
        return whole || parts;
    }

    QTemporaryDir tmp_;
    QString data_;
    QString outside_;
};

TEST_F(FileAccessTest, WritesAndReadsInsideItsFolders) {
    FileAccess files({data_});
    // Writing twice and reading back shows replacement. The directory listing shows that only the
    // target file remains, with no temporary left beside it.
    ASSERT_FALSE(failed(files.makeDirectory(data_, true)));
    const QString path = data_ + QStringLiteral("/mrw-planners-v1.json");
    ASSERT_FALSE(failed(files.write(path, "{\"a\":1}")));
    ASSERT_FALSE(failed(files.write(path, "{\"a\":2}")));
    EXPECT_EQ(std::get<QByteArray>(files.read(path)), QByteArray("{\"a\":2}"));
    EXPECT_EQ(QDir(data_).entryList(QDir::Files),
              QStringList{QStringLiteral("mrw-planners-v1.json")});
}

TEST_F(FileAccessTest, RefusesPathsOutsideItsScope) {
    FileAccess files({data_});
    QDir().mkpath(data_);
    // The escape link points at the outside folder, so a path through it must be refused once
    // links are resolved. The ".." path must be refused after normalising, and relative and empty
    // paths are refused too.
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
    // The same file reads fine when its own folder is the scope, so the refusals above come from
    // the scope and not from the file.
    EXPECT_EQ(std::get<QByteArray>(
                  FileAccess(QStringList{outside_}).read(outside_ + QStringLiteral("/secret.txt"))),
              QByteArray("secret"));
}

TEST_F(FileAccessTest, GrantedFilesAreUsableAndNothingBesideThem) {
    FileAccess files({data_});
    const QString chosen = outside_ + QStringLiteral("/Story.qlry");
    // The granted file does not exist yet, and the write still creates it. Its neighbour
    // secret.txt stays refused.
    files.grant(chosen);
    ASSERT_FALSE(failed(files.write(chosen, "{}")));
    EXPECT_EQ(std::get<QByteArray>(files.read(chosen)), QByteArray("{}"));
    EXPECT_TRUE(failed(files.read(outside_ + QStringLiteral("/secret.txt"))));
}

TEST_F(FileAccessTest, LinksLeadingOutOfItsFoldersAreRefused) {
    FileAccess files({data_});
    QDir().mkpath(data_);
    const QString secret = outside_ + QStringLiteral("/secret.txt");
    struct Case {
        const char* name;  // the link, in the data folder
        QString target;    // where it points
        QString landing;   // the file a write through it would make or change
    };
    const Case cases[] = {
        // A dangling link: its target would be created.
        {"mirror.json", outside_ + QStringLiteral("/x.txt"), outside_ + QStringLiteral("/x.txt")},
        {"relative.json", QStringLiteral("../outside/y.txt"), outside_ + QStringLiteral("/y.txt")},
        // A link to a file that exists.
        {"secret.json", secret, secret},
        // A link to a link: every step is followed.
        {"chain.json", QStringLiteral("mirror.json"), outside_ + QStringLiteral("/x.txt")},
    };
    // All links are made before any is tested, so chain.json's target, mirror.json, already
    // exists.
    for (const Case& c : cases) {
        ASSERT_TRUE(QFile::link(c.target, data_ + QLatin1Char('/') + QLatin1String(c.name)));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString link = data_ + QLatin1Char('/') + QLatin1String(c.name);
        EXPECT_FALSE(anyWriteLands(files, link, "planted"));
        const auto read = files.read(link);
        ASSERT_TRUE(failed(read));
        EXPECT_TRUE(std::get<FileError>(read).message.contains(QStringLiteral("not allowed")));
        // The link is left as it was, and nothing appeared or changed where it points.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        // The landing file exists afterwards only in the secret case, where it existed before.
        // Dangling targets must not have been created.
        EXPECT_EQ(QFileInfo::exists(c.landing), c.landing == secret);
    }
    EXPECT_EQ(readRaw(secret), QByteArray("secret"));
    // Hidden is included so that a temporary file left behind by an aborted write would also show
    // up.
    EXPECT_EQ(QDir(outside_).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("secret.txt")});
}

TEST_F(FileAccessTest, LinksWithinItsFoldersStayUsable) {
    FileAccess files({data_});
    QDir().mkpath(data_ + QStringLiteral("/projects"));
    const QString real = data_ + QStringLiteral("/projects/Story.qlry");
    writeRaw(real, "old");
    const QString link = data_ + QStringLiteral("/current.qlry");
    // A relative target, resolved from the link's own folder, stays inside the data folder.
    ASSERT_TRUE(QFile::link(QStringLiteral("projects/Story.qlry"), link));
    const QString pending = data_ + QStringLiteral("/next.qlry");
    ASSERT_TRUE(QFile::link(data_ + QStringLiteral("/projects/Next.qlry"), pending));

    EXPECT_EQ(std::get<QByteArray>(files.read(link)), QByteArray("old"));
    // The write goes through the link into its target, yet the link survives, so the resolved path
    // is replaced rather than the link itself.
    EXPECT_TRUE(anyWriteLands(files, link, "new"));
    // The target changed; the link is still a link to it.
    EXPECT_EQ(readRaw(real), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // A dangling link inside the folders creates its target there.
    EXPECT_TRUE(anyWriteLands(files, pending, "next"));
    EXPECT_EQ(readRaw(data_ + QStringLiteral("/projects/Next.qlry")), QByteArray("next"));
}

// The writer itself never follows a link, whatever it is handed: a link planted after the scope
// check cannot redirect the write.
TEST_F(FileAccessTest, RemovesOnlyItsOwnFiles) {
    FileAccess files({data_});
    QDir().mkpath(data_ + QStringLiteral("/folder"));
    const QString own = data_ + QStringLiteral("/mrw-prose-v1-demo.json");
    writeRaw(own, "{}");
    const QString chosen = outside_ + QStringLiteral("/Story.qlry");
    writeRaw(chosen, "story");
    files.grant(chosen);
    const QString secret = outside_ + QStringLiteral("/secret.txt");
    ASSERT_TRUE(QFile::link(secret, data_ + QStringLiteral("/link.json")));
    ASSERT_TRUE(QFile::link(outside_, data_ + QStringLiteral("/escape")));

    // removeOwn reports true for a removal and false for a file that is already gone; an absent
    // own file is not an error.
    EXPECT_EQ(std::get<bool>(files.removeOwn(own)), true);
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_EQ(std::get<bool>(files.removeOwn(own)), false);
    // A link goes, what it points to stays.
    EXPECT_EQ(std::get<bool>(files.removeOwn(data_ + QStringLiteral("/link.json"))), true);
    EXPECT_EQ(readRaw(secret), QByteArray("secret"));
    // Refused: a granted file, anything outside, paths escaping by link or "..", the data folder
    // itself in two spellings, a subfolder, a relative path and an empty path.
    for (const QString& path : {
             chosen,  // granted to read and write, never to delete
             secret,
             data_ + QStringLiteral("/escape/secret.txt"),
             data_ + QStringLiteral("/../outside/secret.txt"),
             data_,
             data_ + QStringLiteral("/folder"),
             data_ + QStringLiteral("/."),
             QStringLiteral("relative.json"),
             QString(),
         }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(failed(files.removeOwn(path)));
    }
    EXPECT_EQ(readRaw(chosen), QByteArray("story"));
    EXPECT_EQ(readRaw(secret), QByteArray("secret"));
    EXPECT_TRUE(QFileInfo(data_ + QStringLiteral("/folder")).isDir());
}

TEST_F(FileAccessTest, TheAtomicWriterDoesNotFollowLinks) {
    QDir().mkpath(data_);
    // Calls AtomicWrite directly, with no scope check. A link as the last component and a link as
    // a parent folder must both fail.
    ASSERT_TRUE(QFile::link(outside_ + QStringLiteral("/x.txt"), data_ + QStringLiteral("/late")));
    ASSERT_TRUE(QFile::link(outside_, data_ + QStringLiteral("/folder")));
    for (const QString& path :
         {data_ + QStringLiteral("/late"), data_ + QStringLiteral("/folder/new.txt")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(failed(AtomicWrite::begin(path)));
    }
    EXPECT_EQ(QDir(outside_).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("secret.txt")});
    // System lists the dangling link. Only the two planted links may be present, so no temporary
    // was left behind.
    EXPECT_EQ(QDir(data_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                    QDir::System),
              (QStringList{QStringLiteral("folder"), QStringLiteral("late")}));
}

TEST_F(FileAccessTest, ReplacingAFileKeepsItsPermissions) {
    FileAccess files({data_});
    QDir().mkpath(data_);
    const QString path = data_ + QStringLiteral("/private.json");
    writeRaw(path, "old");
    // Narrows the permissions before replacing the file. The replacement must carry 0600 over, not
    // take a new file's default mode.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    ASSERT_FALSE(failed(files.write(path, "new")));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    // Masks off the file-type bits and keeps the permission bits only.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(readRaw(path), QByteArray("new"));
}

TEST_F(FileAccessTest, ReportsTheOperatingSystemsErrorNamingTheFile) {
    FileAccess files({data_});
    QDir().mkpath(data_);
    const QString absent = data_ + QStringLiteral("/absent.json");
    const auto missing = files.read(absent);
    ASSERT_TRUE(failed(missing));
    EXPECT_EQ(std::get<FileError>(missing).message,
              QStringLiteral("Could not read %1: No such file or directory").arg(absent));
    // A named pipe is refused at once instead of blocking the host until something writes to it.
    const QString pipe = data_ + QStringLiteral("/pipe");
    // A FIFO opened for reading would block until a writer appears, so the read must refuse it
    // without opening it that way.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_TRUE(failed(files.read(pipe)));
    // A directory cannot be read as a file.
    EXPECT_TRUE(failed(files.read(data_)));
    // Writing into a folder that does not exist fails (the caller creates it and retries).
    EXPECT_TRUE(failed(files.write(data_ + QStringLiteral("/sub/x.json"), "{}")));
    // exists succeeds with false for an absent path; absence is not an error.
    EXPECT_FALSE(std::get<bool>(files.exists(data_ + QStringLiteral("/absent.json"))));
}

}  // namespace
