// The app:// scheme: serves the embedded interface files, and to the interface's own pages the
// file the application was launched with and the files they may read.
#pragma once

#include <QWebEngineUrlSchemeHandler>
#include <functional>
#include <optional>

#include "shell/AssetStore.h"

namespace quillory {

inline constexpr char kAppScheme[] = "app";
inline constexpr char kAppHost[] = "quillory";

// Must run before the QApplication is created.
void registerAppScheme();

// The address of a route of the interface, e.g. "planner/dashboard" → app://quillory/planner/...
QUrl appUrl(const QString& route);
bool isAppUrl(const QUrl& url);

// The launch file's address. Its bytes arrive in the page as they are: through the bridge a long
// project is encoded into one JSON message and decoded again, a quarter of a second for a few
// megabytes.
inline constexpr char kLaunchFileRoute[] = "/~launch-file";

// A file the page may read (one the user chose, or of the app's own folders), named by the
// "path" query item: "/~file?path=/home/w/Story.qlry". For the same reason as the launch file,
// a long project is read this way, by a worker off the page's thread.
inline constexpr char kFileRoute[] = "/~file";

// The text of the file the application was launched with, as UTF-8; nullopt when there is none
// or it cannot be read.
using LaunchFileReader = std::function<std::optional<QByteArray>()>;
// The text of the file at an absolute path, as UTF-8, if the page may read it; nullopt otherwise.
using PageFileReader = std::function<std::optional<QByteArray>(const QString& path)>;

struct PageFiles {
    LaunchFileReader launchFile;
    PageFileReader file;
};

enum class AppRoute { Asset, LaunchFile, File, Refused };
// What a request asks for: only GETs of app:// addresses are answered, and files only to
// requests made by the interface's own pages.
AppRoute routeOf(const QUrl& url, const QByteArray& method, const QUrl& initiator);

class AppSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
  public:
    AppSchemeHandler(const AssetStore& assets, PageFiles files, QObject* parent = nullptr);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

  private:
    void replyWith(QWebEngineUrlRequestJob* job, const QByteArray& mimeType,
                   const QByteArray& data);
    void replyWithFile(QWebEngineUrlRequestJob* job, const std::optional<QByteArray>& text);

    const AssetStore& assets_;
    PageFiles files_;
};

}  // namespace quillory
