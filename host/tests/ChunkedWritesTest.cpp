// Writes in parts: the file changes only on commit; aborted, abandoned and refused writes leave
// it (and its folder) exactly as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <memory>

#include "QtPrinters.h"
#include "commands/FileAccess.h"

using namespace quillory;

namespace {

// Each test gets a fresh temporary folder, data, holding only Story.qlry with the contents "old".
class ChunkedWritesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        data_ = tmp_.filePath(QStringLiteral("data"));
        QDir().mkpath(data_);
        target_ = data_ + QStringLiteral("/Story.qlry");
        writeRaw(target_, "old");
    }

    // ASSERT_TRUE is allowed here because the helper returns void, and it stops the helper when
    // the file can't be opened.
    static void writeRaw(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray readRaw(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Calls return a variant, and a FileError alternative marks failure.
    static bool failed(const auto& result) { return std::holds_alternative<FileError>(result); }

    // On failure it records a test failure and returns an empty id, so later calls fail on that id
    // instead of reading a variant that holds an error.
    QString begin(const QObject* owner) {
        const auto id = files_.beginWrite(target_, owner);
        EXPECT_FALSE(failed(id));
        return failed(id) ? QString() : std::get<QString>(id);
    }

    // The target as it was, and no temporary file beside it.
    void expectUntouched() {
        EXPECT_EQ(readRaw(target_), QByteArray("old"));
        // Hidden files are listed too, so a leftover temporary file with a dot name would also
        // fail the check.
        EXPECT_EQ(QDir(data_).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Story.qlry")});
        // An open count of zero shows the registry no longer keeps the dropped write.
        EXPECT_EQ(files_.openWrites().openCount(), 0);
    }

    QTemporaryDir tmp_;
    QString data_;
    QString target_;
    // This fake clock is given to FileAccess, so tests pass the idle timeout by changing now_
    // rather than waiting.
    qint64 now_ = 1000;
    // The only folder in scope is data. tmp_ is declared before files_, so it is already built
    // when this initialiser runs.
    FileAccess files_{QStringList{tmp_.filePath(QStringLiteral("data"))}, [this] { return now_; }};
    // Writes begun in the tests belong to this object, and every call must name it as the caller.
    QObject window_;
};

TEST_F(ChunkedWritesTest, CommitReplacesTheFileWithThePartsInOrder) {
    const QString id = begin(&window_);
    ChunkedWrites& writes = files_.openWrites();
    // The parts carry multi-byte UTF-8 sequences. The committed file must equal their
    // concatenation byte for byte.
    for (const char* part : {"{\"title\": \"Sm", "\xc3\xa5 ", "\xe2\x80\x94 Tide\"}"}) {
        ASSERT_FALSE(failed(writes.append(id, &window_, QByteArray(part))));
    }
    // Appended parts are not yet visible in the target.
    EXPECT_EQ(readRaw(target_), QByteArray("old"));
    ASSERT_FALSE(failed(writes.commit(id, &window_)));
    EXPECT_EQ(readRaw(target_), QByteArray("{\"title\": \"Sm\xc3\xa5 \xe2\x80\x94 Tide\"}"));
    // After commit only the target remains, with no temporary file beside it.
    EXPECT_EQ(QDir(data_).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Story.qlry")});
    // The id is spent: a second commit is refused.
    EXPECT_TRUE(failed(writes.commit(id, &window_)));
}

TEST_F(ChunkedWritesTest, WritesThatNeverCommitLeaveTheFileAsItWas) {
    ChunkedWrites& writes = files_.openWrites();

    const QString aborted = begin(&window_);
    ASSERT_FALSE(failed(writes.append(aborted, &window_, "half a docu")));
    ASSERT_FALSE(failed(writes.abort(aborted, &window_)));
    expectUntouched();

    // A page that went away mid-save: nothing arrives for longer than the timeout.
    const QString idle = begin(&window_);
    ASSERT_FALSE(failed(writes.append(idle, &window_, "half a docu")));
    // Example: with now_ at 1000, the next append comes at 1000 + kIdleTimeoutMs + 1. It is
    // refused, and the write is dropped without touching the file.
    now_ += ChunkedWrites::kIdleTimeoutMs + 1;
    EXPECT_TRUE(failed(writes.append(idle, &window_, "ment")));
    expectUntouched();

    // The window that began the write closes.
    auto closing = std::make_unique<QObject>();
    const QString orphaned = begin(closing.get());
    ASSERT_FALSE(failed(writes.append(orphaned, closing.get(), "half a docu")));
    // Destroying the owner drops its unfinished write. expectUntouched then finds no temporary
    // file and no open write.
    closing.reset();
    expectUntouched();
}

TEST_F(ChunkedWritesTest, RefusesPathsOutsideItsScope) {
    const QString outside = tmp_.filePath(QStringLiteral("outside"));
    QDir().mkpath(outside);
    // The escape symlink sits inside data but points outside, so it tests that the path is checked
    // after links are followed.
    QFile::link(outside, data_ + QStringLiteral("/escape"));
    for (const QString& path : {
             outside + QStringLiteral("/Story.qlry"),
             data_ + QStringLiteral("/../outside/Story.qlry"),
             data_ + QStringLiteral("/escape/Story.qlry"),
             QStringLiteral("relative/Story.qlry"),
         }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(failed(files_.beginWrite(path, &window_)));
    }
    // Refused writes create nothing, not even a temporary file, in the outside folder.
    EXPECT_TRUE(QDir(outside).isEmpty());
    EXPECT_EQ(files_.openWrites().openCount(), 0);
}

TEST_F(ChunkedWritesTest, RefusesIdsItDidNotGiveToTheCaller) {
    ChunkedWrites& writes = files_.openWrites();
    const QString mine = begin(&window_);
    QObject otherWindow;
    struct Case {
        QString id;
        const QObject* caller;
    };
    // The cases are an id never handed out, an empty id, the right id from another object, and the
    // right id with a null caller. Each is refused by append, commit and abort alike.
    for (const Case& c : {Case{QStringLiteral("w999"), &window_}, Case{QString(), &window_},
                          Case{mine, &otherWindow}, Case{mine, nullptr}}) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_TRUE(failed(writes.append(c.id, c.caller, "x")));
        EXPECT_TRUE(failed(writes.commit(c.id, c.caller)));
        EXPECT_TRUE(failed(writes.abort(c.id, c.caller)));
    }
    // The refusals did not disturb the owner's write.
    ASSERT_FALSE(failed(writes.append(mine, &window_, "new")));
    // The owner can still append and commit, and the target then holds only the last append,
    // "new".
    ASSERT_FALSE(failed(writes.commit(mine, &window_)));
    EXPECT_EQ(readRaw(target_), QByteArray("new"));
}

}  // namespace
