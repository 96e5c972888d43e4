// The interface's own host commands: minimum width, opening a file, the planner's menu items.
#include <QDir>
#include <QJsonArray>
#include <QSet>

#include "commands/EnforceMinWidth.h"
#include "commands/Handlers.h"
#include "commands/HostServices.h"
#include "shell/HostWindow.h"

namespace quillory::handlers {
namespace {

// The calling window, as the minimum-width rule sees a window.
class CallingWindow : public SizableWindow {
  public:
    explicit CallingWindow(HostWindow& window) : window_(window) {}
    bool setMinInnerSize(QSize logical) override { return window_.setMinInnerSize(logical); }
    std::optional<QSize> outerSizePhysical() const override { return window_.outerSizePhysical(); }
    std::optional<double> scaleFactor() const override { return window_.scaleFactor(); }
    bool setInnerSize(QSize logical) override { return window_.setInnerSize(logical); }

  private:
    HostWindow& window_;
};

}  // namespace

void enforceMinWidth(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    if (context.window) {
        CallingWindow window(*context.window);
        quillory::enforceMinWidth(window, quint32(args.value(QStringLiteral("width")).toDouble()));
    }
    reply(CommandResult::success());
}

void openFileWithDefaultApp(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    // Only a file the page may use anyway: the system opener also takes addresses of other
    // schemes (smb:, a desktop file's actions) and options, none of which a page may hand it.
    const QString path = args.value(QStringLiteral("path")).toString();
    if (!QDir::isAbsolutePath(path)) {
        reply(CommandResult::failure(
            QStringLiteral("open_file_with_default_app opens files by their absolute path; "
                           "%1 is not one")
                .arg(path)));
        return;
    }
    const auto resolved = context.services.files.authorise(path);
    if (!resolved) {
        reply(CommandResult::failure(FileAccess::denied(path).message));
        return;
    }
    // The opener reports a missing or unopenable file itself; only failing to start it is ours.
    if (auto error = context.services.opener.openFile(*resolved)) {
        reply(CommandResult::failure(*error));
        return;
    }
    reply(CommandResult::success());
}

void setPlannerMenuActive(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    context.services.plannerMenu.setActive(args.value(QStringLiteral("active")).toBool());
    reply(CommandResult::success());
}

void setPlannerCommands(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    QSet<QString> ids;
    for (const QJsonValue& id : args.value(QStringLiteral("ids")).toArray())
        ids.insert(id.toString());
    context.services.plannerMenu.setAvailable(std::move(ids));
    reply(CommandResult::success());
}

}  // namespace quillory::handlers
