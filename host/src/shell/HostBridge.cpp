// Replies travel as a signal so that commands may finish later (dialogs, for instance).
#include "shell/HostBridge.h"

#include "commands/CommandTable.h"
#include "shell/AppScheme.h"
#include "shell/HostPage.h"
#include "shell/HostWindow.h"

namespace quillory {

HostBridge::HostBridge(HostWindow* window, HostServices& services, QObject* parent)
    : QObject(parent), window_(window), services_(services) {}

void HostBridge::invoke(int id, const QString& name, const QJsonObject& args) {
    if (!window_ || !isAppUrl(window_->page()->url())) {
        emit reply(id, CommandResult::failure(QStringLiteral("Host commands are only available "
                                                             "to Quillory's own pages"))
                           .envelope());
        return;
    }
    QPointer<HostBridge> self(this);
    CommandContext context{services_, window_};
    dispatchCommand(context, name, args, [self, id](const CommandResult& result) {
        if (self) emit self->reply(id, result.envelope());
    });
}

}  // namespace quillory
