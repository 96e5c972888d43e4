// Argument checking: a missing or ill-typed argument rejects the call with a clear message.
#include "commands/ArgCheck.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace quillory {
namespace {

// Qt holds every JSON number as a double, so an integer is a finite double with no fraction inside
// 0..4294967295: 7 passes, 7.5 fails the floor test, -1 and 4294967296 fail the range, and the
// string "7" fails isDouble.
bool isU32(const QJsonValue& v) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    return std::isfinite(d) && d >= 0 && d <= 4294967295.0 && std::floor(d) == d;
}

// An empty list passes, as does a filter with an empty extensions list; keys other than name and
// extensions are not looked at. The first filter or extension of the wrong kind rejects the whole
// value.
bool isFileFilters(const QJsonValue& v) {
    if (!v.isArray()) return false;
    for (const QJsonValue& filter : v.toArray()) {
        if (!filter.isObject()) return false;
        const QJsonObject object = filter.toObject();
        if (!object.value(QStringLiteral("name")).isString()) return false;
        const QJsonValue extensions = object.value(QStringLiteral("extensions"));
        if (!extensions.isArray()) return false;
        for (const QJsonValue& extension : extensions.toArray()) {
            if (!extension.isString()) return false;
        }
    }
    return true;
}

// Number takes any finite double, negative or fractional, but not NaN or infinity; StringOrNull is
// the only type here that takes a JSON null.
bool fits(ArgType type, const QJsonValue& v) {
    switch (type) {
        case ArgType::U32:
            return isU32(v);
        case ArgType::Number:
            return v.isDouble() && std::isfinite(v.toDouble());
        case ArgType::String:
            return v.isString();
        case ArgType::Bool:
            return v.isBool();
        case ArgType::FileFilters:
            return isFileFilters(v);
        case ArgType::StringOrNull:
            return v.isString() || v.isNull();
        case ArgType::Object:
            return v.isObject();
        case ArgType::StringList:
            return v.isArray() &&
                   std::all_of(v.toArray().begin(), v.toArray().end(),
                               [](const QJsonValue& item) { return item.isString(); });
    }
    // Reached only for a value outside the listed enumerators, which then fits nothing.
    return false;
}

// Each phrase completes "expected %3" in the message built by checkArguments, so it must read
// naturally after that word.
QString describe(ArgType type) {
    switch (type) {
        case ArgType::U32:
            return QStringLiteral("an unsigned 32-bit integer");
        case ArgType::Number:
            return QStringLiteral("a number");
        case ArgType::String:
            return QStringLiteral("a string");
        case ArgType::Bool:
            return QStringLiteral("a boolean");
        case ArgType::FileFilters:
            return QStringLiteral("a list of file filters {name, extensions}");
        case ArgType::StringOrNull:
            return QStringLiteral("a string or null");
        case ArgType::Object:
            return QStringLiteral("an object");
        case ArgType::StringList:
            return QStringLiteral("a list of strings");
    }
    return {};
}

}  // namespace

// Specs are checked in their order and only the first failure is reported; keys in args that no
// spec names are neither checked nor refused.
std::optional<QString> checkArguments(const QString& command, const std::vector<ArgSpec>& specs,
                                      const QJsonObject& args) {
    for (const ArgSpec& spec : specs) {
        const auto it = args.constFind(spec.name);
        // A key holding null counts as present, not missing, so it must fit the type, and only
        // StringOrNull takes it. An optional argument is skipped when absent but still checked
        // when given.
        if (it == args.constEnd() || (it->isUndefined())) {
            if (!spec.required) continue;
            return QStringLiteral("invalid args `%1` for command `%2`: the argument is missing")
                .arg(spec.name, command);
        }
        if (!fits(spec.type, *it)) {
            return QStringLiteral("invalid args `%1` for command `%2`: expected %3")
                .arg(spec.name, command, describe(spec.type));
        }
    }
    return std::nullopt;
}

}  // namespace quillory
