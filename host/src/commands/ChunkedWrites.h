// Files written in parts: long texts cross the bridge as several messages, and the target is
// replaced only when the last part is in, so a failed or abandoned write leaves it untouched.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "commands/AtomicWrite.h"
#include "commands/FileResult.h"

namespace quillory {

class ChunkedWrites {
  public:
    // Monotonic milliseconds; tests pass their own clock.
    using Clock = std::function<qint64()>;

    // A write that receives nothing for this long is abandoned: its page went away mid-save.
    static constexpr qint64 kIdleTimeoutMs = 60'000;
    // More open writes than any page needs at once; the limit keeps a runaway page from using
    // up file handles.
    static constexpr int kMaxOpen = 16;

    explicit ChunkedWrites(Clock clock = {});
    ~ChunkedWrites();
    ChunkedWrites(const ChunkedWrites&) = delete;
    ChunkedWrites& operator=(const ChunkedWrites&) = delete;

    // Opens a write to `resolvedPath` (already authorised, no symbolic link in it) for `owner`,
    // the calling window; only that owner can continue it, and its writes are abandoned when it
    // is destroyed. Errors name the file as `path`, the way the page asked for it.
    FileResult<QString> begin(const QString& path, const QString& resolvedPath,
                              const QObject* owner);
    FileResult<Done> append(const QString& id, const QObject* owner, const QByteArray& bytes);
    // Replaces the target with everything appended; the write is closed either way.
    FileResult<Done> commit(const QString& id, const QObject* owner);
    // Drops the write; the target stays as it was.
    FileResult<Done> abort(const QString& id, const QObject* owner);

    // Abandons every write idle for longer than kIdleTimeoutMs.
    void abandonIdle();
    int openCount() const { return int(writes_.size()); }

  private:
    struct Write {
        QString path;
        std::unique_ptr<AtomicWrite> file;
        const QObject* owner;
        qint64 lastUsed;
    };

    Write* find(const QString& id, const QObject* owner);
    void watch(const QObject* owner);
    void abandonOwnedBy(const QObject* owner);
    void close(const QString& id);
    static FileError unknown(const QString& id);
    static FileError failed(const QString& path, const FileError& error);

    Clock clock_;
    std::map<QString, Write> writes_;
    quint64 lastId_ = 0;
    QSet<const QObject*> watched_;
    // Sweeps idle writes while any is open; also the context of the owners' destroyed signals.
    QTimer sweeper_;
};

}  // namespace quillory
