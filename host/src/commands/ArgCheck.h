// Checks a host command's arguments before the command runs.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

namespace quillory {

enum class ArgType {
    U32,     // unsigned 32-bit integer
    Number,  // any finite number
    String,
    Bool,
    FileFilters,  // [{name: string, extensions: [string]}]
    StringOrNull,
    Object,
    StringList,  // [string]
};

struct ArgSpec {
    QString name;
    ArgType type;
    bool required = true;
};

// nullopt when the arguments fit; otherwise a message naming the command and the argument.
std::optional<QString> checkArguments(const QString& command, const std::vector<ArgSpec>& specs,
                                      const QJsonObject& args);

}  // namespace quillory
