// Window commands (without a `label` they act on the calling window), and the main window's
// answer when the session ends.
#include <QJsonObject>

#include "commands/Handlers.h"
#include "commands/HostServices.h"
#include "shell/HostWindow.h"
#include "shell/WindowManager.h"

namespace quillory::handlers {
namespace {

// A string `label` is looked up in the window manager; a missing or non-string label (a number,
// say) means the calling window. Null when the manager is not set or the label is unknown.
HostWindow* target(CommandContext& context, const QJsonObject& args) {
    const QJsonValue label = args.value(QStringLiteral("label"));
    if (!label.isString()) return context.window;
    return context.services.windows ? context.services.windows->find(label.toString()) : nullptr;
}

// Runs `action` on the target window; a missing window is reported for queries only.
template <typename Action>
void onWindow(CommandContext& context, const QJsonObject& args, const Reply& reply, Action action) {
    // The failure names the requested label; with no label and no calling window the label in the
    // message is empty.
    HostWindow* window = target(context, args);
    if (!window) {
        reply(CommandResult::failure(QStringLiteral("window not found: %1")
                                         .arg(args.value(QStringLiteral("label")).toString())));
        return;
    }
    // The action's return value is the reply's payload: Null for the setters, a size object or
    // number for the queries.
    reply(CommandResult::success(action(*window)));
}

QJsonObject sizeJson(QSize size) {
    return {{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}};
}

// JSON numbers arrive as doubles and int() truncates: 800.9 becomes 800, and a missing value
// becomes 0.
QSize sizeArg(const QJsonObject& args) {
    return QSize(int(args.value(QStringLiteral("width")).toDouble()),
                 int(args.value(QStringLiteral("height")).toDouble()));
}

}  // namespace

// Every option is read before the label is checked, so an empty label is refused without anything
// being created.
void windowCreate(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    WindowConfig config;
    config.label = args.value(QStringLiteral("label")).toString();
    config.page = args.value(QStringLiteral("url")).toString();
    config.title = args.value(QStringLiteral("title")).toString();
    config.width = int(args.value(QStringLiteral("width")).toDouble());
    config.height = int(args.value(QStringLiteral("height")).toDouble());
    // Without a minimum size the value is 0.
    config.minWidth = int(args.value(QStringLiteral("minWidth")).toDouble(0));
    config.minHeight = int(args.value(QStringLiteral("minHeight")).toDouble(0));
    // Windows are resizable unless "resizable" is explicitly false.
    config.resizable = args.value(QStringLiteral("resizable")).toBool(true);
    // A transparent window needs a compositor; the page draws its own background anyway.
    config.transparent = args.value(QStringLiteral("transparent")).toBool(false);
    config.theme = args.value(QStringLiteral("theme")).toString();
    if (config.label.isEmpty()) {
        reply(CommandResult::failure(QStringLiteral("a window needs a label")));
        return;
    }
    // The one failure text covers both a window manager that is not set and create() returning
    // false.
    if (!context.services.windows || !context.services.windows->create(config)) {
        reply(CommandResult::failure(
            QStringLiteral("a window labelled %1 already exists").arg(config.label)));
        return;
    }
    reply(CommandResult::success());
}

// Never fails: with no label it reports whether there is a calling window; with one, whether that
// label is found.
void windowExists(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    reply(CommandResult::success(target(context, args) != nullptr));
}

void windowShow(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    onWindow(context, args, reply, [](HostWindow& w) {
        // A minimized window is restored to its normal state first, so that show() brings it back
        // rather than leaving it minimized.
        if (w.isMinimized()) w.showNormal();
        w.show();
        return QJsonValue::Null;
    });
}

void windowSetFocus(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    onWindow(context, args, reply, [](HostWindow& w) {
        // Raised first, then given keyboard focus.
        w.raise();
        w.activateWindow();
        return QJsonValue::Null;
    });
}

void windowClose(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    onWindow(context, args, reply, [](HostWindow& w) {
        // close() goes through the window's close handling, which interceptClose can affect;
        // destroyWindow is the window's own teardown.
        w.close();
        return QJsonValue::Null;
    });
}

void windowDestroy(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    onWindow(context, args, reply, [](HostWindow& w) {
        w.destroyWindow();
        return QJsonValue::Null;
    });
}

void windowSetTitle(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    onWindow(context, args, reply, [&args](HostWindow& w) {
        w.setWindowTitle(args.value(QStringLiteral("title")).toString());
        return QJsonValue::Null;
    });
}

void windowSetTheme(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    onWindow(context, args, reply, [&args](HostWindow& w) {
        w.setTheme(args.value(QStringLiteral("theme")).toString());
        return QJsonValue::Null;
    });
}

void windowSetMinSize(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    onWindow(context, args, reply, [&args](HostWindow& w) {
        w.setMinInnerSize(sizeArg(args));
        return QJsonValue::Null;
    });
}

void windowSetSize(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    onWindow(context, args, reply, [&args](HostWindow& w) {
        w.setInnerSize(sizeArg(args));
        return QJsonValue::Null;
    });
}

void windowInnerSize(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    onWindow(context, args, reply, [](HostWindow& w) {
        // The logical size times the device pixel ratio, truncated: 800×600 at a ratio of 1.5
        // gives 1200×900.
        const double scale = w.devicePixelRatioF();
        return QJsonValue(sizeJson(QSize(int(w.width() * scale), int(w.height() * scale))));
    });
}

void windowOuterSize(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    onWindow(context, args, reply,
             [](HostWindow& w) { return QJsonValue(sizeJson(*w.outerSizePhysical())); });
}

void windowScaleFactor(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    onWindow(context, args, reply, [](HostWindow& w) { return QJsonValue(*w.scaleFactor()); });
}

void windowStartDragging(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    onWindow(context, args, reply, [](HostWindow& w) {
        // Without a window manager (a bare X server) there is nothing to move the window.
        w.startDragging();
        return QJsonValue::Null;
    });
}

void windowInterceptClose(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    onWindow(context, args, reply, [&args](HostWindow& w) {
        // A missing "enabled" reads as false, so omitting it turns interception off.
        w.setInterceptClose(args.value(QStringLiteral("enabled")).toBool());
        return QJsonValue::Null;
    });
}

// Succeeds only while a SessionEnd is set and its pageReady() accepts the page's answer.
void sessionEndReady(CommandContext& context, const QJsonObject&, const Reply& reply) {
    SessionEnd* sessionEnd = context.services.sessionEnd;
    if (!sessionEnd || !sessionEnd->pageReady()) {
        reply(CommandResult::failure(
            QStringLiteral("session_end_ready: the session is not ending; nothing waits for it")));
        return;
    }
    reply(CommandResult::success());
}

}  // namespace quillory::handlers
