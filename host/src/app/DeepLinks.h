// Files the application is asked to open: given at launch, or handed over by a second launch.
#pragma once

#include <QObject>
#include <QStringList>

namespace quillory {

class DeepLinks : public QObject {
    Q_OBJECT
  public:
    explicit DeepLinks(QStringList launchUrls, QObject* parent = nullptr);

    // Turns command-line arguments (paths or file URLs) into file URLs; options are skipped.
    static QStringList toFileUrls(const QStringList& arguments, const QString& workingDir);
    // The local path of a file URL, or an empty string for anything else.
    static QString localPath(const QString& url);

    QStringList launchUrls() const { return launchUrls_; }

    void deliver(const QStringList& urls);

  signals:
    void opened(const QStringList& urls);

  private:
    QStringList launchUrls_;
};

}  // namespace quillory
