// What a window's page reaches beyond the shell, handed in from above: the host commands behind
// its bridge, and the system's opener for links that leave the interface. The shell knows
// neither; start-up connects them.
#pragma once

#include <QJsonObject>
#include <QString>
#include <functional>

namespace quillory {

class HostWindow;

struct PageServices {
    // Receives a command's {ok, value} | {ok: false, error} envelope, now or later.
    using Reply = std::function<void(const QJsonObject& envelope)>;
    // Runs the host command `name` for the page of `caller`; every call ends in one reply.
    using CommandRunner = std::function<void(HostWindow& caller, const QString& name,
                                             const QJsonObject& args, const Reply& reply)>;

    CommandRunner runCommand;
    // Opens an outside link (http, https, mailto) in the system's browser or mail program.
    std::function<void(const QString& url)> openLink;
};

}  // namespace quillory
