// get_shortcuts, save_shortcuts and reset_shortcuts. Locks are taken one after another — the
// items for the whole of applying, then the path, then the configuration — never nested.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "commands/Handlers.h"
#include "commands/HostServices.h"
#include "menu/AppMenu.h"
#include "menu/ShortcutsFile.h"

namespace quillory::handlers {
namespace {

void applyToMenu(ShortcutsState& state, const ShortcutsConfig& config) {
    state.withItems([&config](const QHash<QString, QPointer<QAction>>& items) {
        applyShortcuts(items, config);
    });
}

}  // namespace

void getShortcuts(CommandContext& context, const QJsonObject&, const Reply& reply) {
    reply(CommandResult::success(ShortcutsFile::toJson(context.services.shortcuts.config())));
}

void saveShortcuts(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    ShortcutsState& state = context.services.shortcuts;
    const auto parsed = ShortcutsFile::fromJson(args.value(QStringLiteral("config")).toObject());
    if (const auto* error = std::get_if<ShortcutsParseError>(&parsed)) {
        reply(CommandResult::failure(error->message));
        return;
    }
    const ShortcutsConfig& config = std::get<ShortcutsConfig>(parsed);
    // The menu shows the new accelerators from here on; if a later step fails, the stored
    // configuration and the file keep the old ones.
    applyToMenu(state, config);

    const QString path = state.path();
    const QString parent = QFileInfo(path).path();
    if (!QDir().mkpath(parent)) {
        reply(CommandResult::failure(QStringLiteral("could not create %1").arg(parent)));
        return;
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    const QByteArray text = ShortcutsFile::serialise(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        reply(CommandResult::failure(file.errorString()));
        return;
    }
    state.setConfig(config);
    reply(CommandResult::success());
}

void resetShortcuts(CommandContext& context, const QJsonObject&, const Reply& reply) {
    ShortcutsState& state = context.services.shortcuts;
    const ShortcutsConfig defaults = ShortcutsConfig::defaults();
    applyToMenu(state, defaults);
    const QString path = state.path();
    if (QFile::exists(path)) QFile::remove(path);  // a failure to delete is not reported
    state.setConfig(defaults);
    reply(CommandResult::success(ShortcutsFile::toJson(defaults)));
}

}  // namespace quillory::handlers
