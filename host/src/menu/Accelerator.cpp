// "CmdOrCtrl" is Command on macOS and Control elsewhere. Qt calls the Command key "Ctrl" on
// macOS and the Control key "Meta" there, so the modifiers are translated per platform.
#include "menu/Accelerator.h"

#include <QHash>
#include <QStringList>

namespace quillory {
namespace {

// Maps lower-case names to Qt's portable key names; built once, on the first call.
const QHash<QString, QString>& namedKeys() {
    static const QHash<QString, QString> keys = {
        {QStringLiteral("comma"), QStringLiteral(",")},
        {QStringLiteral("period"), QStringLiteral(".")},
        {QStringLiteral("slash"), QStringLiteral("/")},
        {QStringLiteral("semicolon"), QStringLiteral(";")},
        {QStringLiteral("quote"), QStringLiteral("'")},
        {QStringLiteral("bracketleft"), QStringLiteral("[")},
        {QStringLiteral("bracketright"), QStringLiteral("]")},
        {QStringLiteral("backslash"), QStringLiteral("\\")},
        {QStringLiteral("minus"), QStringLiteral("-")},
        {QStringLiteral("equal"), QStringLiteral("=")},
        {QStringLiteral("backquote"), QStringLiteral("`")},
        {QStringLiteral("plus"), QStringLiteral("+")},
        {QStringLiteral("space"), QStringLiteral("Space")},
        {QStringLiteral("enter"), QStringLiteral("Return")},
        {QStringLiteral("return"), QStringLiteral("Return")},
        {QStringLiteral("escape"), QStringLiteral("Esc")},
        {QStringLiteral("esc"), QStringLiteral("Esc")},
        {QStringLiteral("tab"), QStringLiteral("Tab")},
        {QStringLiteral("backspace"), QStringLiteral("Backspace")},
        {QStringLiteral("delete"), QStringLiteral("Del")},
        {QStringLiteral("insert"), QStringLiteral("Ins")},
        {QStringLiteral("home"), QStringLiteral("Home")},
        {QStringLiteral("end"), QStringLiteral("End")},
        {QStringLiteral("pageup"), QStringLiteral("PgUp")},
        {QStringLiteral("pagedown"), QStringLiteral("PgDown")},
        {QStringLiteral("left"), QStringLiteral("Left")},
        {QStringLiteral("right"), QStringLiteral("Right")},
        {QStringLiteral("up"), QStringLiteral("Up")},
        {QStringLiteral("down"), QStringLiteral("Down")},
        {QStringLiteral("arrowleft"), QStringLiteral("Left")},
        {QStringLiteral("arrowright"), QStringLiteral("Right")},
        {QStringLiteral("arrowup"), QStringLiteral("Up")},
        {QStringLiteral("arrowdown"), QStringLiteral("Down")},
    };
    return keys;
}

// A single ASCII letter or digit is upper-cased ("l" gives "L"); a single non-ASCII letter such as
// "é" is not accepted by this first branch.
std::optional<QString> keyName(const QString& part) {
    if (part.size() == 1 && part[0].isLetterOrNumber() && part[0].unicode() < 128) {
        return part.toUpper();
    }
    // Named keys are matched case-insensitively: "PageUp" and "pageup" both give "PgUp".
    const QString lower = part.toLower();
    if (const auto it = namedKeys().constFind(lower); it != namedKeys().constEnd()) return *it;
    // Function keys F1 to F24 only: "f12" gives "F12", while "f0", "f25" and "fx" fall through to
    // nullopt. A lone "f" is taken by the single-letter branch above and gives "F".
    if (lower.size() >= 2 && lower[0] == QLatin1Char('f')) {
        bool ok = false;
        const int number = lower.mid(1).toInt(&ok);
        if (ok && number >= 1 && number <= 24) return QStringLiteral("F%1").arg(number);
    }
    return std::nullopt;
}

}  // namespace

KeyPlatform currentKeyPlatform() {
#ifdef Q_OS_MACOS
    return KeyPlatform::Mac;
#else
    return KeyPlatform::Other;
#endif
}

// The platform is a parameter, so either platform's translation can be produced on any system.
std::optional<QKeySequence> toKeySequence(const QString& accelerator, KeyPlatform platform) {
    const bool mac = platform == KeyPlatform::Mac;
    // Qt's portable names: "Ctrl" is Command on macOS, "Meta" is Control there.
    const QString commandKey = mac ? QStringLiteral("Ctrl") : QStringLiteral("Meta");
    const QString controlKey = mac ? QStringLiteral("Meta") : QStringLiteral("Ctrl");

    QStringList modifiers;
    std::optional<QString> key;
    // "CmdOrCtrl+Shift+L" splits into "CmdOrCtrl", "Shift" and "L".
    const QStringList parts = accelerator.split(QLatin1Char('+'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts[i].trimmed();
        // "CmdOrCtrl++" spells the plus key.
        if (part.isEmpty() && i + 1 == parts.size() && i > 0 && parts[i - 1].trimmed().isEmpty()) {
            part = QStringLiteral("Plus");
        }
        if (part.isEmpty()) continue;
        const QString lower = part.toLower();
        QString modifier;
        if (lower == QLatin1String("cmdorctrl") || lower == QLatin1String("commandorcontrol")) {
            // CmdOrCtrl is "Ctrl" on both platforms, since Qt's Ctrl is Command on macOS and
            // Control elsewhere.
            modifier = QStringLiteral("Ctrl");
        } else if (lower == QLatin1String("cmd") || lower == QLatin1String("command") ||
                   lower == QLatin1String("super") || lower == QLatin1String("meta")) {
            // Cmd, Super and Meta mean the Command key on macOS and Qt's Meta key elsewhere.
            modifier = commandKey;
        } else if (lower == QLatin1String("ctrl") || lower == QLatin1String("control")) {
            modifier = controlKey;
        } else if (lower == QLatin1String("alt") || lower == QLatin1String("option")) {
            modifier = QStringLiteral("Alt");
        } else if (lower == QLatin1String("shift")) {
            modifier = QStringLiteral("Shift");
        }
        if (!modifier.isEmpty()) {
            // A modifier after the key ("L+Shift") or the same modifier twice is refused. On macOS
            // "CmdOrCtrl+Cmd" counts as a repeat, since both become "Ctrl".
            if (key || modifiers.contains(modifier)) return std::nullopt;
            modifiers << modifier;
            continue;
        }
        // A second key, as in "A+B", is refused; so is any part that is neither a modifier nor a
        // known key.
        if (key) return std::nullopt;
        key = keyName(part);
        if (!key) return std::nullopt;
    }
    // Modifiers without a key, such as "Ctrl+Shift", give nullopt.
    if (!key) return std::nullopt;
    // Qt's canonical modifier order keeps the sequence text stable.
    QStringList ordered;
    // Input order does not matter: "Shift+CmdOrCtrl+L" becomes "Ctrl+Shift+L".
    for (const char* name : {"Ctrl", "Meta", "Alt", "Shift"}) {
        if (modifiers.contains(QLatin1String(name))) ordered << QString::fromLatin1(name);
    }
    ordered << *key;
    const QKeySequence sequence =
        QKeySequence::fromString(ordered.join(QLatin1Char('+')), QKeySequence::PortableText);
    // Qt must read the text back as exactly one known key combination; anything else is refused.
    if (sequence.isEmpty() || sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
        return std::nullopt;
    }
    return sequence;
}

}  // namespace quillory
