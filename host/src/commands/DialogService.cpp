// Scripted answers: the file holds a JSON array of {"path"}, {"paths"} or {"cancel": true};
// each panel takes the first and writes back the rest, and appends its request to
// "<script>.log" so a test can check what was asked.
#include "commands/DialogService.h"

#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

namespace quillory {
namespace {

// Mirrors filtersFromJson, so the logged request records the filters in the shape the command
// received them.
QJsonArray filtersToJson(const QList<FileFilterSpec>& filters) {
    QJsonArray array;
    for (const FileFilterSpec& filter : filters) {
        array.push_back(QJsonObject{
            {QStringLiteral("name"), filter.name},
            {QStringLiteral("extensions"), QJsonArray::fromStringList(filter.extensions)}});
    }
    return array;
}

}  // namespace

DialogService::DialogService(std::optional<QString> scriptPath)
    : scriptPath_(std::move(scriptPath)) {}

// A missing "name" becomes an empty string and a non-string extension an empty one; no entry is
// dropped.
QList<FileFilterSpec> DialogService::filtersFromJson(const QJsonArray& json) {
    QList<FileFilterSpec> filters;
    for (const QJsonValue& value : json) {
        const QJsonObject object = value.toObject();
        FileFilterSpec filter;
        filter.name = object.value(QStringLiteral("name")).toString();
        for (const QJsonValue& extension : object.value(QStringLiteral("extensions")).toArray()) {
            filter.extensions.push_back(extension.toString());
        }
        filters.push_back(filter);
    }
    return filters;
}

// Example: {"Markdown", ["md","markdown"]} gives "Markdown (*.md *.markdown)"; with no extensions
// it gives "Markdown ()".
QString DialogService::nameFilter(const FileFilterSpec& filter) {
    QStringList patterns;
    for (const QString& extension : filter.extensions) patterns << QStringLiteral("*.") + extension;
    return QStringLiteral("%1 (%2)").arg(filter.name, patterns.join(QLatin1Char(' ')));
}

// Requires scriptPath_ to be set, since it is dereferenced. The request is logged first, so it is
// recorded even when the queue turns out to be empty.
std::optional<QStringList> DialogService::nextScriptedAnswer(const QJsonObject& request) const {
    QFile log(*scriptPath_ + QStringLiteral(".log"));
    if (log.open(QIODevice::Append)) {
        log.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    }

    QFile script(*scriptPath_);
    QJsonArray queue;
    // A missing or unreadable script, invalid JSON or a top-level value that is not an array all
    // give an empty queue, which answers as a cancel.
    if (script.open(QIODevice::ReadOnly)) queue = QJsonDocument::fromJson(script.readAll()).array();
    script.close();
    if (queue.isEmpty()) return std::nullopt;

    // The entry is removed before it is interpreted, so a malformed entry is used up too and the
    // next panel gets the following one.
    const QJsonObject answer = queue.first().toObject();
    queue.removeFirst();
    // QSaveFile replaces the script only on commit, so it holds either the old queue or the
    // shortened one. If it cannot be opened, the same answer is given again next time.
    QSaveFile rest(*scriptPath_);
    if (rest.open(QIODevice::WriteOnly)) {
        rest.write(QJsonDocument(queue).toJson(QJsonDocument::Compact));
        rest.commit();
    }

    // Precedence is cancel, then "path", then "paths". An entry with none of them, or {"paths":
    // []}, counts as cancelled.
    if (answer.value(QStringLiteral("cancel")).toBool()) return std::nullopt;
    if (answer.value(QStringLiteral("path")).isString()) {
        return QStringList{answer.value(QStringLiteral("path")).toString()};
    }
    QStringList paths;
    for (const QJsonValue& path : answer.value(QStringLiteral("paths")).toArray()) {
        paths.push_back(path.toString());
    }
    if (paths.isEmpty()) return std::nullopt;
    return paths;
}

void DialogService::open(QWidget* parent, const QString& title,
                         const QList<FileFilterSpec>& filters, OpenCallback done) const {
    if (scriptPath_) {
        const QJsonObject request{{QStringLiteral("kind"), QStringLiteral("open")},
                                  {QStringLiteral("title"), title},
                                  {QStringLiteral("filters"), filtersToJson(filters)}};
        // The script is read, logged and rewritten now, before open returns; only the callback is
        // deferred.
        auto answer = nextScriptedAnswer(request);
        // Answer asynchronously, as a real panel would.
        QTimer::singleShot(0, [done = std::move(done), answer] { done(answer); });
        return;
    }
    // WA_DeleteOnClose frees the dialog once it closes. Each connection uses the dialog as its
    // context, so the lambdas go with it.
    auto* dialog = new QFileDialog(parent, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    QStringList nameFilters;
    for (const FileFilterSpec& filter : filters) nameFilters << nameFilter(filter);
    if (!nameFilters.isEmpty()) dialog->setNameFilters(nameFilters);
    // Shared by both lambdas. On accept, filesSelected sets it before finished arrives, so done is
    // not called a second time with nullopt. On reject only finished fires, and it reports the
    // cancel.
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog,
                     [done, answered](const QStringList& files) {
                         *answered = true;
                         done(files);
                     });
    QObject::connect(dialog, &QFileDialog::finished, dialog, [done, answered](int) {
        if (!*answered) done(std::nullopt);
    });
    dialog->open();
}

void DialogService::save(QWidget* parent, const QString& title, const QString& defaultPath,
                         const QList<FileFilterSpec>& filters, SaveCallback done) const {
    if (scriptPath_) {
        const QJsonObject request{{QStringLiteral("kind"), QStringLiteral("save")},
                                  {QStringLiteral("title"), title},
                                  {QStringLiteral("defaultPath"), defaultPath},
                                  {QStringLiteral("filters"), filtersToJson(filters)}};
        const auto answer = nextScriptedAnswer(request);
        std::optional<QString> path;
        // A scripted answer with several paths counts as cancelled, the same rule the real save
        // panel applies below.
        if (answer && answer->size() == 1) path = answer->first();
        QTimer::singleShot(0, [done = std::move(done), path] { done(path); });
        return;
    }
    auto* dialog = new QFileDialog(parent, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    QStringList nameFilters;
    for (const FileFilterSpec& filter : filters) nameFilters << nameFilter(filter);
    if (!nameFilters.isEmpty()) dialog->setNameFilters(nameFilters);
    // The first filter's first extension becomes the default suffix. For example, with [{"Quill",
    // ["qly","txt"]}] a typed name "plan" is saved as "plan.qly".
    if (!filters.isEmpty() && !filters.first().extensions.isEmpty()) {
        dialog->setDefaultSuffix(filters.first().extensions.first());
    }
    // An empty defaultPath leaves the panel's own starting folder and name.
    if (!defaultPath.isEmpty()) dialog->selectFile(defaultPath);
    auto answered = std::make_shared<bool>(false);
    QObject::connect(
        dialog, &QFileDialog::filesSelected, dialog, [done, answered](const QStringList& files) {
            *answered = true;
            // Several paths from a save panel count as cancelled.
            done(files.size() == 1 ? std::optional<QString>(files.first()) : std::nullopt);
        });
    QObject::connect(dialog, &QFileDialog::finished, dialog, [done, answered](int) {
        if (!*answered) done(std::nullopt);
    });
    dialog->open();
}

}  // namespace quillory
