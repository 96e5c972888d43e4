// Pack format: "QPAK", u32 version, u32 count, then per file u32 path length, UTF-8 path,
// u32 offset, u32 compressed size, u32 size; then the Brotli streams. Little-endian.
#include "shell/AssetStore.h"

#include <brotli/decode.h>

#include <QStringList>
#include <QtEndian>
#include <stdexcept>

namespace quillory {
namespace {

// fromPack throws on any pack whose version field differs from this value.
constexpr quint32 kPackVersion = 1;

// A sequential little-endian cursor over the pack. Every read is bounds-checked and throws
// std::runtime_error, so a short or inconsistent pack makes fromPack fail instead of reading past
// the end.
class Reader {
  public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    quint32 u32() {
        need(4);
        const quint32 value = qFromLittleEndian<quint32>(bytes_.data() + pos_);
        pos_ += 4;
        return value;
    }

    // Returns a view into the pack bytes, so it is valid only while those bytes are.
    QByteArrayView take(qsizetype n) {
        need(n);
        QByteArrayView view = bytes_.sliced(pos_, n);
        pos_ += n;
        return view;
    }

  private:
    void need(qsizetype n) const {
        // Negative lengths are refused as well. With 10 bytes and pos_ at 8, need(4) throws
        // because 12 exceeds 10.
        if (n < 0 || pos_ + n > bytes_.size()) throw std::runtime_error("asset pack is truncated");
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

// Refuses a ".." segment, which would climb above the root, and any segment holding a backslash or
// a NUL character. A "." segment is not refused here; resolve drops it.
bool isRefusedSegment(const QString& segment) {
    return segment == QLatin1String("..") || segment.contains(QLatin1Char('\\')) ||
           segment.contains(QChar(0));
}

}  // namespace

AssetStore AssetStore::fromPack(QByteArrayView pack) {
    AssetStore store;
    store.pack_ = pack;
    Reader reader(pack);
    // The magic is checked before any count is read, so an unrelated blob fails with "not an asset
    // pack".
    if (reader.take(4) != QByteArrayView("QPAK")) throw std::runtime_error("not an asset pack");
    if (reader.u32() != kPackVersion) throw std::runtime_error("unsupported asset pack version");
    const quint32 count = reader.u32();
    // The count comes from the pack, but every read is checked, so an inflated count ends in the
    // truncation exception.
    for (quint32 i = 0; i < count; ++i) {
        const quint32 pathLength = reader.u32();
        const QString path = QString::fromUtf8(reader.take(pathLength));
        Entry entry;
        entry.offset = reader.u32();
        entry.compressedSize = reader.u32();
        entry.size = reader.u32();
        // Both fields are widened to qsizetype before they are added, so the sum is not formed in
        // quint32; an entry whose compressed bytes would end past the pack is rejected.
        if (qsizetype(entry.offset) + qsizetype(entry.compressedSize) > pack.size()) {
            throw std::runtime_error("asset pack entry lies outside the pack");
        }
        // A repeated path replaces the earlier entry, because QHash::insert overwrites.
        store.entries_.insert(path, entry);
    }
    return store;
}

std::optional<AssetStore::Asset> AssetStore::file(const QString& path) const {
    const auto it = entries_.constFind(path);
    if (it == entries_.constEnd()) return std::nullopt;
    const Entry& entry = it.value();
    // The output buffer is sized from the index's uncompressed size. A stream that fails to decode
    // into it, or that decodes to a different length, yields nullopt.
    QByteArray data(qsizetype(entry.size), Qt::Uninitialized);
    size_t decodedSize = entry.size;
    const auto* input = reinterpret_cast<const uint8_t*>(pack_.data() + entry.offset);
    if (BrotliDecoderDecompress(entry.compressedSize, input, &decodedSize,
                                reinterpret_cast<uint8_t*>(data.data())) !=
            BROTLI_DECODER_RESULT_SUCCESS ||
        decodedSize != entry.size) {
        return std::nullopt;
    }
    // The MIME type comes from the requested path's extension, not from the data.
    return Asset{path, std::move(data), mimeTypeFor(path)};
}

AssetStore::Lookup AssetStore::resolve(const QString& urlPath) const {
    QStringList segments;
    // Empty segments are skipped, so "//a///b/" and "/a/b" both become "a/b"; a single refused
    // segment rejects the whole request before any lookup.
    for (const QString& segment : urlPath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (isRefusedSegment(segment)) return {Status::Refused, std::nullopt};
        if (segment != QLatin1String(".")) segments.push_back(segment);
    }
    const QString path = segments.join(QLatin1Char('/'));

    // Returns nullopt when there is no such entry, so the next candidate is tried. A present entry
    // that fails to decompress gives a final NotFound.
    auto found = [this](const QString& candidate) -> std::optional<Lookup> {
        if (!entries_.contains(candidate)) return std::nullopt;
        auto asset = file(candidate);
        if (!asset) return Lookup{Status::NotFound, std::nullopt};
        return Lookup{Status::Found, std::move(asset)};
    };

    // An empty path, as for "/" or "/./", serves index.html; a default Lookup means NotFound.
    if (path.isEmpty()) return found(QStringLiteral("index.html")).value_or(Lookup{});
    if (auto hit = found(path)) return *hit;
    // A directory path such as "help" falls back to "help/index.html" when no file of that exact
    // name exists.
    if (auto hit = found(path + QStringLiteral("/index.html"))) return *hit;
    // A route path (no file extension in its last segment) is answered with the interface's
    // document, whose router shows the page — or the not-found page for unknown routes.
    if (!segments.last().contains(QLatin1Char('.'))) {
        // "/planner/dashboard" has no dot in its last segment and gets index.html, while a missing
        // "/app.js" stays NotFound.
        return found(QStringLiteral("index.html")).value_or(Lookup{});
    }
    return {};
}

// The extension is lower-cased before lookup, so "LOGO.PNG" gets image/png; unknown extensions get
// application/octet-stream.
QByteArray AssetStore::mimeTypeFor(const QString& path) {
    static const QHash<QString, QByteArray> types = {
        {QStringLiteral("html"), "text/html; charset=utf-8"},
        {QStringLiteral("js"), "text/javascript; charset=utf-8"},
        {QStringLiteral("mjs"), "text/javascript; charset=utf-8"},
        {QStringLiteral("css"), "text/css; charset=utf-8"},
        {QStringLiteral("json"), "application/json"},
        {QStringLiteral("map"), "application/json"},
        {QStringLiteral("txt"), "text/plain; charset=utf-8"},
        {QStringLiteral("aff"), "text/plain; charset=utf-8"},
        {QStringLiteral("dic"), "text/plain; charset=utf-8"},
        {QStringLiteral("svg"), "image/svg+xml"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"},
        {QStringLiteral("webp"), "image/webp"},
        {QStringLiteral("gif"), "image/gif"},
        {QStringLiteral("ico"), "image/x-icon"},
        {QStringLiteral("woff"), "font/woff"},
        {QStringLiteral("woff2"), "font/woff2"},
        {QStringLiteral("ttf"), "font/ttf"},
        {QStringLiteral("otf"), "font/otf"},
        {QStringLiteral("wasm"), "application/wasm"},
        {QStringLiteral("mp3"), "audio/mpeg"},
        {QStringLiteral("wav"), "audio/wav"},
    };
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A dot counts only if it comes after the last slash. For "v1.2/readme" the dot is at 2 and
    // the slash at 4, and for "a/noext" the dot is -1 against 1, so both get the generic type.
    if (dot <= slash) return "application/octet-stream";
    return types.value(path.mid(dot + 1).toLower(), "application/octet-stream");
}

}  // namespace quillory
