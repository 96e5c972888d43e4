// Navigation policy: the bridge lives on this page, so it must never show another origin.
#include "shell/HostPage.h"

#include <QTimer>
#include <cstdio>

#include "shell/AppScheme.h"

namespace quillory {
namespace {

// Only these schemes are handed to openLink; other schemes, such as file or javascript, are
// refused and go nowhere.
bool isOutsideLink(const QUrl& url) {
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

// Catches a link the page wants in a new window and hands it to the system browser.
class ExternalLinkPage : public QWebEnginePage {
  public:
    // The page gets a ten-second timer that deletes it, and deletes itself sooner if a navigation
    // arrives.
    ExternalLinkPage(QWebEngineProfile* profile, std::function<void(const QString&)> openLink)
        : QWebEnginePage(profile), openLink_(std::move(openLink)) {
        // If nothing navigates, nothing is left behind.
        QTimer::singleShot(10000, this, &QObject::deleteLater);
    }

  protected:
    // about: addresses are accepted without ending the page. Any other first navigation is
    // refused: an outside link is passed on, and the page deletes itself either way.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        if (url.scheme() == QLatin1String("about")) return true;
        if (isOutsideLink(url) && openLink_) openLink_(url.toString(QUrl::FullyEncoded));
        deleteLater();
        return false;
    }

  private:
    std::function<void(const QString&)> openLink_;
};

}  // namespace

HostPage::HostPage(QWebEngineProfile* profile, std::function<void(const QString&)> openLink,
                   QObject* parent)
    : QWebEnginePage(profile, parent),
      openLink_(std::move(openLink)),
      logConsole_(qEnvironmentVariableIntValue("QUILLORY_LOG_CONSOLE") == 1) {
    // rendererAlive_ goes false when the render process terminates and true again when a new load
    // starts; HostWindow's closeEvent reads it.
    connect(this, &QWebEnginePage::renderProcessTerminated, this,
            [this](RenderProcessTerminationStatus, int) { rendererAlive_ = false; });
    connect(this, &QWebEnginePage::loadStarted, this, [this] { rendererAlive_ = true; });
}

bool HostPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // App addresses load in any frame and everything else is refused. Only an outside link clicked
    // in the main frame reaches openLink, so subframe or scripted navigations to http go nowhere.
    if (isAppUrl(url)) return true;
    if (isMainFrame && type == NavigationTypeLinkClicked && isOutsideLink(url) && openLink_) {
        openLink_(url.toString(QUrl::FullyEncoded));
    }
    return false;
}

QWebEnginePage* HostPage::createWindow(WebWindowType) {
    // A new-window request gets a throwaway page that forwards its first outside link and then
    // deletes itself.
    return new ExternalLinkPage(profile(), openLink_);
}

void HostPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                        int line, const QString& source) {
    if (!logConsole_) return;
    static const char* const names[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[page %s] %s (%s:%d)\n", names[int(level) % 3],
                 message.toLocal8Bit().constData(), source.toLocal8Bit().constData(), line);
}

}  // namespace quillory
