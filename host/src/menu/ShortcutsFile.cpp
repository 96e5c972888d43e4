// Qt's JSON reader keeps only the last of repeated keys, so the top level is also scanned for
// repeats; and QJsonObject sorts its keys, so the file is written by hand in table order.
#include "menu/ShortcutsFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <cmath>

namespace quillory {
namespace {

// The keys of the top-level object, in order, as written (including repeats). The text must
// already be valid JSON.
QStringList topLevelKeys(const QByteArray& json) {
    QStringList keys;
    // depth counts the braces and brackets that lie outside strings. A string is a key only if it
    // appears at depth 1 directly after the opening "{" or after a depth-1 comma.
    int depth = 0;
    bool expectKey = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        // The scan skips to the closing quote. A backslash skips the character after it, so an
        // escaped quote does not end the string. Braces inside strings never change depth.
        if (c == '"') {
            const qsizetype start = i;
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\') ++i;
            }
            // expectKey is cleared after a key, so the value in "a": "x" is not also taken as a
            // key. For example, {"a": "x", "b": {"c": 1}} yields the keys a and b; "c" lies at
            // depth 2 and is ignored.
            if (depth == 1 && expectKey) {
                const QByteArray literal = '[' + json.mid(start, i - start + 1) + ']';
                keys << QJsonDocument::fromJson(literal).array().first().toString();
                expectKey = false;
            }
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
            if (depth == 1 && c == '{') expectKey = true;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectKey = true;
        }
    }
    return keys;
}

// Encodes one string as a JSON literal, quotes included. It writes a compact one-element array and
// strips the brackets, so ["x"] becomes "x".
QString jsonString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

}  // namespace

std::variant<ShortcutsConfig, ShortcutsParseError> ShortcutsFile::fromJson(
    const QJsonObject& object) {
    // Parsing starts from the defaults, so an absent field keeps its default accelerator while a
    // null removes it.
    ShortcutsConfig config = ShortcutsConfig::defaults();
    const QJsonValue version = object.value(QStringLiteral("version"));
    if (!version.isUndefined()) {
        // The value must be a number that is whole and lies between 0 and 4294967295. For example,
        // 2.5 and -1 are rejected and 3 is accepted.
        const double number = version.toDouble(-1);
        if (!version.isDouble() || number < 0 || number > 4294967295.0 ||
            std::floor(number) != number) {
            return ShortcutsParseError{QStringLiteral("`version` must be an unsigned integer")};
        }
        config.version = unsigned(number);
    }
    for (std::size_t i = 0; i < kShortcutKeys.size(); ++i) {
        const QString key = QString::fromLatin1(kShortcutKeys[i].key.data(),
                                                qsizetype(kShortcutKeys[i].key.size()));
        const QJsonValue value = object.value(key);
        // Fields other than "version" and the table keys are never read, so they are ignored.
        if (value.isUndefined()) continue;
        if (value.isNull()) {
            config.accelerators[i].reset();
        } else if (value.isString()) {
            config.accelerators[i] = value.toString();
        } else {
            // A field of any other type, such as a number, bool or object, fails the whole parse.
            // No partial config is returned.
            return ShortcutsParseError{QStringLiteral("`%1` must be a string or null").arg(key)};
        }
    }
    return config;
}

std::variant<ShortcutsConfig, ShortcutsParseError> ShortcutsFile::parse(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) return ShortcutsParseError{error.errorString()};
    if (!doc.isObject()) return ShortcutsParseError{QStringLiteral("not a JSON object")};
    QSet<QString> seen;
    // The check for repeated keys runs on the raw text because doc.object() keeps only one value
    // per key. The first key to repeat, which can be "version", is the one named in the error.
    for (const QString& key : topLevelKeys(json)) {
        if (seen.contains(key)) {
            return ShortcutsParseError{QStringLiteral("duplicate field `%1`").arg(key)};
        }
        seen.insert(key);
    }
    return fromJson(doc.object());
}

QByteArray ShortcutsFile::serialise(const ShortcutsConfig& config) {
    // "version" is written first, then one line for every table row in table order. A row with no
    // accelerator is written as null, so every field is always present.
    QString text = QStringLiteral("{\n  \"version\": %1").arg(config.version);
    for (std::size_t i = 0; i < kShortcutKeys.size(); ++i) {
        const auto& accelerator = config.accelerators[i];
        text += QStringLiteral(",\n  \"%1\": %2")
                    .arg(QString::fromLatin1(kShortcutKeys[i].key.data(),
                                             qsizetype(kShortcutKeys[i].key.size())),
                         accelerator ? jsonString(*accelerator) : QStringLiteral("null"));
    }
    text += QStringLiteral("\n}");
    return text.toUtf8();
}

QJsonObject ShortcutsFile::toJson(const ShortcutsConfig& config) {
    // Key order is lost in a QJsonObject; the interface reads it by name.
    QJsonObject object{{QStringLiteral("version"), qint64(config.version)}};
    for (std::size_t i = 0; i < kShortcutKeys.size(); ++i) {
        const QString key = QString::fromLatin1(kShortcutKeys[i].key.data(),
                                                qsizetype(kShortcutKeys[i].key.size()));
        const auto& accelerator = config.accelerators[i];
        // Every table key is present in the object, with null for an absent accelerator.
        object.insert(key, accelerator ? QJsonValue(*accelerator) : QJsonValue(QJsonValue::Null));
    }
    return object;
}

ShortcutsConfig ShortcutsFile::load(const QString& path) {
    QFile file(path);
    // A missing or unreadable file falls back to the defaults.
    if (!file.open(QIODevice::ReadOnly)) return ShortcutsConfig::defaults();
    const auto parsed = parse(file.readAll());
    // A parse error, or a version of 0 or 1, discards the file and returns the defaults. Any
    // version above 1 is kept, including versions above kCurrentVersion.
    if (const auto* config = std::get_if<ShortcutsConfig>(&parsed); config && config->version > 1) {
        return *config;
    }
    return ShortcutsConfig::defaults();
}

QString ShortcutsFile::pathIn(const QString& configDir) {
    // With an empty directory the result is the bare file name, which resolves against the
    // process's working directory.
    if (configDir.isEmpty()) return QString::fromLatin1(kFileName);
    return QDir(configDir).filePath(QString::fromLatin1(kFileName));
}

}  // namespace quillory
