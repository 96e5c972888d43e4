// The one table of host commands: name, argument types and handler.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <vector>

#include "commands/ArgCheck.h"

namespace quillory {

class HostWindow;
struct HostServices;

struct CommandResult {
    bool ok = true;
    QJsonValue value;
    QString error;

    static CommandResult success(QJsonValue value = QJsonValue::Null) {
        return {true, std::move(value), {}};
    }
    static CommandResult failure(QString error) { return {false, {}, std::move(error)}; }

    // {ok: true, value} or {ok: false, error}: an object, because Qt's web channel delivers a
    // bare JSON value to the page as an empty array.
    QJsonObject envelope() const;
};

using Reply = std::function<void(const CommandResult&)>;

struct CommandContext {
    HostServices& services;
    HostWindow* window;  // the window whose page called
};

using CommandHandler = void (*)(CommandContext&, const QJsonObject&, const Reply&);

struct CommandSpec {
    QString name;
    std::vector<ArgSpec> args;
    CommandHandler handler;
};

const std::vector<CommandSpec>& commandTable();
const CommandSpec* findCommand(const QString& name);

// Checks the arguments, then runs the command; every path ends in exactly one reply.
void dispatchCommand(CommandContext& context, const QString& name, const QJsonObject& args,
                     const Reply& reply);

}  // namespace quillory
