// Replies travel as a signal so that commands may finish later (dialogs, for instance).
#include "shell/HostBridge.h"

#include "shell/AppScheme.h"
#include "shell/HostPage.h"
#include "shell/HostWindow.h"

namespace quillory {

HostBridge::HostBridge(HostWindow* window, PageServices::CommandRunner runCommand, QObject* parent)
    : QObject(parent), window_(window), runCommand_(std::move(runCommand)) {}

void HostBridge::invoke(int id, const QString& name, const QJsonObject& args) {
    if (!window_ || !isAppUrl(window_->page()->url()) || !runCommand_) {
        emit reply(id, {{QStringLiteral("ok"), false},
                        {QStringLiteral("error"), QStringLiteral("Host commands are only available "
                                                                 "to Quillory's own pages")}});
        return;
    }
    // The runner may answer after the bridge has been destroyed; the guarded pointer turns that
    // late reply into a no-op.
    QPointer<HostBridge> self(this);
    runCommand_(*window_, name, args, [self, id](const QJsonObject& envelope) {
        if (self) emit self->reply(id, envelope);
    });
}

}  // namespace quillory
