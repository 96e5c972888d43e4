// Native open and save panels, or — in test runs — scripted answers read from a file.
#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

namespace quillory {

struct FileFilterSpec {
    QString name;
    QStringList extensions;  // without dots
};

class DialogService {
  public:
    // With a script path every panel takes the next answer from that file instead of the user.
    explicit DialogService(std::optional<QString> scriptPath = std::nullopt);

    using OpenCallback = std::function<void(std::optional<QStringList>)>;
    using SaveCallback = std::function<void(std::optional<QString>)>;

    void open(QWidget* parent, const QString& title, const QList<FileFilterSpec>& filters,
              OpenCallback done) const;
    void save(QWidget* parent, const QString& title, const QString& defaultPath,
              const QList<FileFilterSpec>& filters, SaveCallback done) const;

    static QList<FileFilterSpec> filtersFromJson(const QJsonArray& json);
    static QString nameFilter(const FileFilterSpec& filter);

  private:
    // The next scripted answer: a list of paths, or nullopt for a cancelled panel.
    std::optional<QStringList> nextScriptedAnswer(const QJsonObject& request) const;

    std::optional<QString> scriptPath_;
};

}  // namespace quillory
