// Open and save panels; a chosen path becomes a file the interface may read and write.
#include <QJsonArray>

#include "commands/Handlers.h"
#include "commands/HostServices.h"
#include "shell/HostWindow.h"

namespace quillory::handlers {

void dialogOpen(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    HostServices& services = context.services;
    // Filters come from the "filters" array; an entry that is not an object still yields a filter,
    // with an empty name and no extensions.
    const auto filters =
        DialogService::filtersFromJson(args.value(QStringLiteral("filters")).toArray());
    services.dialogs.open(context.window, args.value(QStringLiteral("title")).toString(), filters,
                          [&services, reply](const std::optional<QStringList>& paths) {
                              // A cancelled panel is a success with no value rather than a
                              // failure, so the interface can tell a cancel from an error.
                              if (!paths) {
                                  reply(CommandResult::success());
                                  return;
                              }
                              // Each path is granted before the reply, so the interface's next
                              // read or write of it passes FileAccess::authorise. A path that
                              // resolve rejects is skipped without a word.
                              for (const QString& path : *paths) services.files.grant(path);
                              reply(CommandResult::success(QJsonArray::fromStringList(*paths)));
                          });
}

void dialogSave(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    HostServices& services = context.services;
    const auto filters =
        DialogService::filtersFromJson(args.value(QStringLiteral("filters")).toArray());
    services.dialogs.save(context.window, args.value(QStringLiteral("title")).toString(),
                          args.value(QStringLiteral("defaultPath")).toString(), filters,
                          [&services, reply](const std::optional<QString>& path) {
                              if (!path) {
                                  reply(CommandResult::success());
                                  return;
                              }
                              // Granted before replying, for the same reason as in dialogOpen.
                              services.files.grant(*path);
                              reply(CommandResult::success(*path));
                          });
}

}  // namespace quillory::handlers
