// A top-level window holding one web view of the interface, addressed by its label.
#pragma once

#include <QJsonValue>
#include <QPointer>
#include <QWidget>

#include <optional>

#include "app/AppConfig.h"
#include "commands/EnforceMinWidth.h"
#include "shell/WindowStateFile.h"

class QWebEngineProfile;
class QWebEngineView;
class QWebChannel;
class QMenuBar;

namespace quillory {

class HostBridge;
class HostPage;
struct HostServices;

class HostWindow : public QWidget, public SizableWindow {
    Q_OBJECT
public:
    HostWindow(QWebEngineProfile* profile, const WindowConfig& config, const QUrl& url,
               HostServices& services);
    ~HostWindow() override;

    const QString& label() const { return label_; }
    HostPage* page() const { return page_; }
    // Puts the application menu bar above the web view.
    void setMenuBar(QMenuBar* bar);

    // Raises a DOM custom event in the page, with an optional detail (a string for menu events).
    void dispatchEvent(const QString& name,
                       const std::optional<QJsonValue>& detail = std::nullopt);
    static QString eventScript(const QString& name, const std::optional<QJsonValue>& detail);

    void setTheme(const QString& theme);  // "dark", "light", or empty to follow the system
    void setInterceptClose(bool enabled) { interceptClose_ = enabled; }
    // Closes without asking the page.
    void destroyWindow();

    WindowGeometry geometrySnapshot() const;
    void applyGeometry(const WindowGeometry& geometry);
    void showAsConfigured(const WindowGeometry* saved);
    bool startDragging();

    // SizableWindow
    bool setMinInnerSize(QSize logical) override;
    std::optional<QSize> outerSizePhysical() const override;
    std::optional<double> scaleFactor() const override;
    bool setInnerSize(QSize logical) override;

signals:
    void closing(const QString& label, const WindowGeometry& geometry);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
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
