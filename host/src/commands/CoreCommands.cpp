// The interface's own host commands: minimum width, opening a file, the planner's menu items.
#include "commands/EnforceMinWidth.h"
#include "commands/Handlers.h"
#include "shell/HostServices.h"
#include "shell/HostWindow.h"

namespace quillory::handlers {

void enforceMinWidth(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    if (context.window) {
        quillory::enforceMinWidth(*context.window,
                                  quint32(args.value(QStringLiteral("width")).toDouble()));
    }
    reply(CommandResult::success());
}

void openFileWithDefaultApp(CommandContext& context, const QJsonObject& args,
                            const Reply& reply) {
    // The opener reports a missing or unopenable file itself; only failing to start it is ours.
    if (auto error = context.services.opener.open(args.value(QStringLiteral("path")).toString())) {
        reply(CommandResult::failure(*error));
        return;
    }
    reply(CommandResult::success());
}

void setPlannerMenuActive(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    context.services.plannerMenu.setActive(args.value(QStringLiteral("active")).toBool());
    reply(CommandResult::success());
}

}  // namespace quillory::handlers
