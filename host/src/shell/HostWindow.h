// A top-level window holding one web view of the interface, addressed by its label.
#pragma once

#include <QJsonValue>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "app/AppConfig.h"
#include "shell/PageServices.h"
#include "shell/WindowStateFile.h"

class QWebEngineProfile;
class QWebEngineView;
class QWebChannel;
class QMenuBar;

namespace quillory {

class HostBridge;
class HostPage;

class HostWindow : public QWidget {
    Q_OBJECT
  public:
    // `firstDocumentScript`, when given, runs in the first document the window loads, before that
    // document's own scripts (and in no later one).
    HostWindow(QWebEngineProfile* profile, const WindowConfig& config, const QUrl& url,
               const PageServices& services, const QString& firstDocumentScript = {});
    ~HostWindow() override;

    const QString& label() const { return label_; }
    HostPage* page() const { return page_; }
    // Puts the application menu bar above the web view.
    void setMenuBar(QMenuBar* bar);

    // Raises a DOM custom event in the page, with an optional detail (a string for menu events).
    void dispatchEvent(const QString& name, const std::optional<QJsonValue>& detail = std::nullopt);
    static QString eventScript(const QString& name, const std::optional<QJsonValue>& detail);
    // Names the file the application was launched with to the main window's first document, so
    // the page can open it without first asking which it is.
    static QString launchUrlScript(const QString& url);

    void setTheme(const QString& theme);  // "dark", "light", or empty to follow the system
    void setInterceptClose(bool enabled) { interceptClose_ = enabled; }
    // Closes without asking the page.
    void destroyWindow();

    WindowGeometry geometrySnapshot() const;
    void applyGeometry(const WindowGeometry& geometry);
    void showAsConfigured(const WindowGeometry* saved);
    bool startDragging();

    // Sizes in logical points, except the outer size, in physical pixels.
    bool setMinInnerSize(QSize logical);
    std::optional<QSize> outerSizePhysical() const;
    std::optional<double> scaleFactor() const;
    bool setInnerSize(QSize logical);

  signals:
    void closing(const QString& label, const WindowGeometry& geometry);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void addFirstDocumentScript(const QString& source);

    QString label_;
    WindowConfig config_;
    QWebEngineView* view_ = nullptr;
    HostPage* page_ = nullptr;
    QWebChannel* channel_ = nullptr;
    HostBridge* bridge_ = nullptr;
    bool interceptClose_ = false;
    bool forceClose_ = false;
};

}  // namespace quillory
