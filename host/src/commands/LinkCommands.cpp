// Outside links and the files the application was asked to open.
#include <QJsonArray>

#include "commands/FileAccess.h"
#include "commands/Handlers.h"
#include "commands/HostServices.h"

namespace quillory::handlers {

// The opener's own refusal text (for example, for a file: or javascript: link) becomes the failure
// message; a missing "url" reads as an empty string, which has no allowed scheme and is refused.
void openerOpenUrl(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    if (auto error =
            context.services.opener.openUrl(args.value(QStringLiteral("url")).toString())) {
        reply(CommandResult::failure(*error));
        return;
    }
    reply(CommandResult::success());
}

// Always succeeds; the reply is a JSON array of strings, empty when there are no launch URLs.
void deepLinkGetCurrent(CommandContext& context, const QJsonObject&, const Reply& reply) {
    reply(CommandResult::success(
        QJsonArray::fromStringList(context.services.deepLinks.launchUrls())));
}

}  // namespace quillory::handlers
