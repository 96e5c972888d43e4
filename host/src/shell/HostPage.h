// A web page that holds only interface documents: other links open in the system browser.
#pragma once

#include <QWebEnginePage>
#include <functional>

namespace quillory {

class HostPage : public QWebEnginePage {
    Q_OBJECT
  public:
    // `openLink` takes the outside links the page follows (http, https, mailto).
    HostPage(QWebEngineProfile* profile, std::function<void(const QString&)> openLink,
             QObject* parent = nullptr);

    bool isRendererAlive() const { return rendererAlive_; }

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString& source) override;

  private:
    std::function<void(const QString&)> openLink_;
    bool rendererAlive_ = true;
    bool logConsole_ = false;
};

}  // namespace quillory
