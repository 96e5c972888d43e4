// Open writes by id, each an AtomicWrite: its temporary file is renamed over the target on commit
// and removed when the write is dropped (erasing the entry destroys the uncommitted write), so
// the target never holds half a text.
#include "commands/ChunkedWrites.h"

#include <chrono>

namespace quillory {
namespace {

// A steady clock, so a change of the wall clock cannot make an open write look idle or fresh.
qint64 steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The sweep runs every 15000 ms, a quarter of the 60000 ms timeout, so with no other calls an idle
// write goes between 60 and 75 seconds after its last use; begin starts the timer.
ChunkedWrites::ChunkedWrites(Clock clock) : clock_(clock ? std::move(clock) : steadyMilliseconds) {
    sweeper_.setInterval(int(kIdleTimeoutMs / 4));
    // With sweeper_ as the context the connection ends when this object is destroyed, so the
    // lambda never runs with a dead this.
    QObject::connect(&sweeper_, &QTimer::timeout, &sweeper_, [this] { abandonIdle(); });
}

ChunkedWrites::~ChunkedWrites() = default;

FileError ChunkedWrites::unknown(const QString& id) {
    return {
        QStringLiteral("No write %1 is open: it was finished, abandoned or never begun").arg(id)};
}

FileError ChunkedWrites::failed(const QString& path, const FileError& error) {
    return {QStringLiteral("Could not write %1: %2").arg(path, error.message)};
}

FileResult<QString> ChunkedWrites::begin(const QString& path, const QString& resolvedPath,
                                         const QObject* owner) {
    // Sweeping first lets expired writes free their slots before the kMaxOpen check.
    abandonIdle();
    if (openCount() >= kMaxOpen) return FileError{QStringLiteral("Too many writes are open")};
    auto begun = AtomicWrite::begin(resolvedPath);
    if (const auto* error = std::get_if<FileError>(&begun)) return failed(path, *error);
    // Ids run w1, w2 and so on; the counter is never reset, so one object never hands out the same
    // id twice.
    const QString id = QStringLiteral("w%1").arg(++lastId_);
    writes_.emplace(
        id, Write{path, std::move(std::get<std::unique_ptr<AtomicWrite>>(begun)), owner, clock_()});
    watch(owner);
    if (!sweeper_.isActive()) sweeper_.start();
    return id;
}

FileResult<Done> ChunkedWrites::append(const QString& id, const QObject* owner,
                                       const QByteArray& bytes) {
    abandonIdle();
    Write* write = find(id, owner);
    if (!write) return unknown(id);
    if (const auto appended = write->file->append(bytes);
        std::holds_alternative<FileError>(appended)) {
        // A failed append closes the write, which removes its temporary file; later calls with
        // this id get the unknown-write error.
        const FileError error = failed(write->path, std::get<FileError>(appended));
        close(id);
        return error;
    }
    // Only a successful append counts as use for the idle timeout.
    write->lastUsed = clock_();
    return Done{};
}

FileResult<Done> ChunkedWrites::commit(const QString& id, const QObject* owner) {
    abandonIdle();
    Write* write = find(id, owner);
    if (!write) return unknown(id);
    const FileResult<Done> committed = write->file->commit();
    // Copied before close, which destroys the Write that write points to.
    const QString path = write->path;
    close(id);
    if (const auto* error = std::get_if<FileError>(&committed)) return failed(path, *error);
    return Done{};
}

FileResult<Done> ChunkedWrites::abort(const QString& id, const QObject* owner) {
    abandonIdle();
    if (!find(id, owner)) return unknown(id);
    close(id);
    return Done{};
}

void ChunkedWrites::abandonIdle() {
    const qint64 now = clock_();
    for (auto it = writes_.begin(); it != writes_.end();) {
        // Strictly longer than the timeout: with lastUsed 1000, a write survives at now 61000 and
        // goes at 61001. Erasing destroys its AtomicWrite, which removes the temporary file.
        if (now - it->second.lastUsed > kIdleTimeoutMs) {
            it = writes_.erase(it);
        } else {
            ++it;
        }
    }
    if (writes_.empty()) sweeper_.stop();
}

ChunkedWrites::Write* ChunkedWrites::find(const QString& id, const QObject* owner) {
    const auto it = writes_.find(id);
    // Another window's write is as unknown to this one as a write that never existed.
    if (it == writes_.end() || it->second.owner != owner) return nullptr;
    return &it->second;
}

void ChunkedWrites::watch(const QObject* owner) {
    // A null owner is never watched, and each owner is connected once however many writes it
    // opens.
    if (!owner || watched_.contains(owner)) return;
    watched_.insert(owner);
    QObject::connect(owner, &QObject::destroyed, &sweeper_, [this, owner] {
        watched_.remove(owner);
        abandonOwnedBy(owner);
    });
}

void ChunkedWrites::abandonOwnedBy(const QObject* owner) {
    for (auto it = writes_.begin(); it != writes_.end();) {
        if (it->second.owner == owner) {
            it = writes_.erase(it);
        } else {
            ++it;
        }
    }
    if (writes_.empty()) sweeper_.stop();
}

void ChunkedWrites::close(const QString& id) {
    // An uncommitted write removes its temporary file as it is destroyed.
    writes_.erase(id);
    if (writes_.empty()) sweeper_.stop();
}

}  // namespace quillory
