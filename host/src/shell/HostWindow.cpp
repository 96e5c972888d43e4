// Window behaviour: close interception through the page, theme, geometry and size commands.
#include "shell/HostWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>
#include <cstdio>

#include "shell/HostBridge.h"
#include "shell/HostPage.h"

namespace quillory {
namespace {

// setTheme uses these colours for both the widget palette and the page background.
const QColor kLightBackground(0xdc, 0xe0, 0xe8);
const QColor kDarkBackground(0, 0, 0);

// A JSON value written as a script literal: no value can break out of it.
QString scriptLiteral(const QJsonValue& value) {
    // Wrapping the value in an array lets QJsonDocument write any JSON value. Stripping the
    // brackets from ["x"] leaves "x" as a quoted, escaped literal.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

}  // namespace

HostWindow::HostWindow(QWebEngineProfile* profile, const WindowConfig& config, const QUrl& url,
                       const PageServices& services, const QString& firstDocumentScript)
    : QWidget(nullptr), label_(config.label), config_(config) {
    // An accepted close destroys the window, and with it the page, channel and bridge it parents.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(config.title);
    setMinimumSize(config.minWidth, config.minHeight);
    resize(config.width, config.height);
    if (!config.decorations) setWindowFlag(Qt::FramelessWindowHint);
    // A fixed size also overrides the minimum size set above.
    if (!config.resizable) setFixedSize(config.width, config.height);
    setWindowFlag(Qt::WindowMaximizeButtonHint, config.maximizable);
    setWindowFlag(Qt::WindowMinimizeButtonHint, config.minimizable);
    setWindowFlag(Qt::WindowCloseButtonHint, config.closable);

    // The page starts loading before the view exists: the web engine launches the renderer and
    // fetches the document while the window is still being built.
    page_ = new HostPage(profile, services.openLink, this);
    page_->settings()->setAttribute(QWebEngineSettings::LocalStorageEnabled, true);
    page_->settings()->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
    page_->settings()->setAttribute(QWebEngineSettings::JavascriptCanPaste, true);
    page_->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, true);
    // The bridge is parented to the channel, and the channel to the page, so all three go with the
    // page; the bridge is published under "host".
    channel_ = new QWebChannel(page_);
    bridge_ = new HostBridge(this, services.runCommand, channel_);
    channel_->registerObject(QStringLiteral("host"), bridge_);
    page_->setWebChannel(channel_);
    // setTheme needs page_, so it can run only once the page exists; here it runs before the load
    // starts.
    setTheme(config.theme);
    // The script must be inserted before load, or the first document would be created without it.
    if (!firstDocumentScript.isEmpty()) addFirstDocumentScript(firstDocumentScript);
    page_->load(url);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new QWebEngineView(this);
    // Drops are left to the page: the planner's card moves use HTML drag events, and a file
    // dropped anywhere must not navigate the window away from the interface.
    view_->setAcceptDrops(true);
    view_->setPage(page_);
    layout->addWidget(view_);
}

HostWindow::~HostWindow() = default;

void HostWindow::setMenuBar(QMenuBar* bar) {
    // The bar goes into the vertical layout's menu-bar slot, above the web view.
    layout()->setMenuBar(bar);
}

QString HostWindow::eventScript(const QString& name, const std::optional<QJsonValue>& detail) {
    if (!detail) {
        // Without detail this gives window.dispatchEvent(new CustomEvent("x")); a detail of 3
        // gives new CustomEvent("x",{detail:3}).
        return QStringLiteral("window.dispatchEvent(new CustomEvent(%1))").arg(scriptLiteral(name));
    }
    return QStringLiteral("window.dispatchEvent(new CustomEvent(%1,{detail:%2}))")
        .arg(scriptLiteral(name), scriptLiteral(*detail));
}

QString HostWindow::launchUrlScript(const QString& url) {
    return QStringLiteral("window.__QUILLORY_LAUNCH_URL__ = %1;").arg(scriptLiteral(url));
}

void HostWindow::addFirstDocumentScript(const QString& source) {
    QWebEngineScript script;
    script.setName(QStringLiteral("quillory-first-document"));
    script.setSourceCode(source);
    // The script is injected at document creation in the main world and main frame only, so it
    // runs before the page's own scripts and shares their globals.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    page_->scripts().insert(script);
    // Taken out once that document has loaded: a reload is not handed it again.
    auto* once = new QObject(this);
    // The helper object owns the connection, and deleting it after the first loadFinished
    // disconnects the lambda, so the script is removed once.
    connect(page_, &QWebEnginePage::loadFinished, once, [this, script, once] {
        page_->scripts().remove(script);
        once->deleteLater();
    });
}

void HostWindow::dispatchEvent(const QString& name, const std::optional<QJsonValue>& detail) {
    // No result is awaited, so the call returns whether or not the page has a listener.
    page_->runJavaScript(eventScript(name, detail));
}

void HostWindow::setTheme(const QString& theme) {
    // An explicit "dark" wins. An empty theme is dark when the system window colour's lightness is
    // below 128; #202020, for example, has lightness 32. Any other value gives light.
    const bool dark =
        theme == QLatin1String("dark") ||
        (theme.isEmpty() && QGuiApplication::palette().window().color().lightness() < 128);
    const QColor background = dark ? kDarkBackground : kLightBackground;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    page_->setBackgroundColor(background);
}

void HostWindow::destroyWindow() {
    // forceClose_ makes closeEvent skip the page's interception.
    forceClose_ = true;
    close();
}

void HostWindow::closeEvent(QCloseEvent* event) {
    // While interception is on and the renderer lives, the close is cancelled and the page gets
    // host-close-requested instead. A dead renderer could not answer, so then the window closes at
    // once.
    if (interceptClose_ && !forceClose_ && page_->isRendererAlive()) {
        event->ignore();
        dispatchEvent(QStringLiteral("host-close-requested"));
        return;
    }
    // The geometry is sent before the accepted close lets WA_DeleteOnClose destroy the window.
    emit closing(label_, geometrySnapshot());
    event->accept();
}

WindowGeometry HostWindow::geometrySnapshot() const {
    WindowGeometry geometry;
    geometry.maximized = isMaximized();
    geometry.fullscreen = isFullScreen();
    geometry.visible = isVisible();
    geometry.decorated = !windowFlags().testFlag(Qt::FramelessWindowHint);
    // A maximised or fullscreen window records its normal geometry, so showAsConfigured restores
    // that size and place before maximising again.
    if (geometry.maximized || geometry.fullscreen) {
        geometry.size = normalGeometry().size();
        geometry.position = normalGeometry().topLeft();
    } else {
        geometry.size = size();
        geometry.position = pos();
    }
    return geometry;
}

void HostWindow::applyGeometry(const WindowGeometry& geometry) {
    // A saved size below the minimum is grown to it: 300x200 against a 400x300 minimum becomes
    // 400x300.
    if (geometry.size) resize(geometry.size->expandedTo(minimumSize()));
    if (geometry.position) {
        // A position on a screen that is no longer attached would hide the window.
        const QRect frame(*geometry.position, size());
        // The window moves only if its saved frame overlaps some screen's available area;
        // otherwise it keeps its current position.
        for (const QScreen* screen : QGuiApplication::screens()) {
            if (screen->availableGeometry().intersects(frame)) {
                move(*geometry.position);
                break;
            }
        }
    }
    // A saved frameless state removes the frame; a decorated one leaves the flags as they are.
    if (!geometry.decorated) setWindowFlag(Qt::FramelessWindowHint);
}

void HostWindow::showAsConfigured(const WindowGeometry* saved) {
    if (saved) applyGeometry(*saved);
    // Saved state, when given, overrides the configured fullscreen and maximised flags, and
    // fullscreen is checked first.
    const bool fullscreen = saved ? saved->fullscreen : config_.fullscreen;
    const bool maximized = saved ? saved->maximized : config_.maximized;
    if (fullscreen) {
        showFullScreen();
    } else if (maximized) {
        showMaximized();
    } else {
        show();
    }
    if (config_.focus) {
        raise();
        activateWindow();
    }
}

bool HostWindow::startDragging() {
    QWindow* handle = windowHandle();
    // The move is reported as started only when there is a native window and startSystemMove
    // succeeds.
    const bool started = handle && handle->startSystemMove();
    // Diagnostics: without a window manager the system cannot move the window, so tests (and
    // curious users) see the request here instead.
    if (qEnvironmentVariableIntValue("QUILLORY_LOG_WINDOW_EVENTS") == 1) {
        std::fprintf(stderr, "window %s: system move requested (%s)\n", qPrintable(label_),
                     started ? "started" : "no window manager");
    }
    return started;
}

bool HostWindow::setMinInnerSize(QSize logical) {
    // Both size setters always report success.
    setMinimumSize(logical);
    return true;
}

std::optional<QSize> HostWindow::outerSizePhysical() const {
    // The frame size is in logical pixels and is scaled by the device pixel ratio, then truncated:
    // 1001x700 at 1.5 gives 1501x1050.
    const double scale = devicePixelRatioF();
    const QSize outer = frameGeometry().size();
    return QSize(int(outer.width() * scale), int(outer.height() * scale));
}

std::optional<double> HostWindow::scaleFactor() const {
    return devicePixelRatioF();
}

bool HostWindow::setInnerSize(QSize logical) {
    resize(logical);
    return true;
}

}  // namespace quillory
