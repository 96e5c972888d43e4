// Looks up the interface's embedded files (Brotli-compressed, packed at build time) by path.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <optional>

namespace quillory {

class AssetStore {
  public:
    enum class Status { Found, NotFound, Refused };

    struct Asset {
        QString path;  // the packed file that answered
        QByteArray data;
        QByteArray mimeType;
    };

    struct Lookup {
        Status status = Status::NotFound;
        std::optional<Asset> asset;
    };

    AssetStore() = default;

    // Parses the pack's index; the bytes must outlive the store (they are not copied).
    // Throws std::runtime_error on a malformed pack.
    static AssetStore fromPack(QByteArrayView pack);

    // The file at exactly `path` (no leading slash), decompressed.
    std::optional<Asset> file(const QString& path) const;

    // Answers a request path of the app origin: files by path, route paths with their
    // index.html, traversal out of the root refused.
    Lookup resolve(const QString& urlPath) const;

    bool contains(const QString& path) const { return entries_.contains(path); }
    qsizetype size() const { return entries_.size(); }

    static QByteArray mimeTypeFor(const QString& path);

  private:
    struct Entry {
        quint32 offset = 0;
        quint32 compressedSize = 0;
        quint32 size = 0;
    };

    QByteArrayView pack_;
    QHash<QString, Entry> entries_;
};

}  // namespace quillory
