// A web page that holds only interface documents: other links open in the system browser.
#pragma once

#include <QWebEnginePage>

namespace quillory {

class Opener;

class HostPage : public QWebEnginePage {
    Q_OBJECT
public:
    HostPage(QWebEngineProfile* profile, const Opener& opener, QObject* parent = nullptr);

    bool isRendererAlive() const { return rendererAlive_; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString& source) override;

private:
    const Opener& opener_;
    bool rendererAlive_ = true;
    bool logConsole_ = false;
};

}  // namespace quillory
