// File-system commands, all scoped by FileAccess; errors carry the operating system's text.
#include <QJsonValue>

#include "commands/Handlers.h"
#include "commands/HostServices.h"
#include "commands/TextDecoding.h"
#include "shell/HostWindow.h"

namespace quillory::handlers {
namespace {

// A missing or non-string "path" gives an empty string, which resolve rejects, so the reply is
// FileAccess's denied message.
QString pathArg(const QJsonObject& args) {
    return args.value(QStringLiteral("path")).toString();
}

// A FileError becomes a failure carrying its message; any other value becomes a success holding
// toJson's conversion of it.
template <typename T, typename ToJson>
void replyWith(const FileResult<T>& result, const Reply& reply, ToJson toJson) {
    if (const auto* error = std::get_if<FileError>(&result)) {
        reply(CommandResult::failure(error->message));
        return;
    }
    reply(CommandResult::success(toJson(std::get<T>(result))));
}

// Used by commands that have no value to return: they succeed with JSON null.
QJsonValue nothing(const Done&) {
    return QJsonValue::Null;
}

QString idArg(const QJsonObject& args) {
    return args.value(QStringLiteral("id")).toString();
}

// A write in parts belongs to the window that began it.
const QObject* ownerOf(const CommandContext& context) {
    // Later append, commit and abort calls pass the same window, and ChunkedWrites checks it
    // against the one given at begin.
    return context.window;
}

}  // namespace

void fsReadTextFile(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    // The raw bytes go through decodeTextFile before they are sent as a JSON string.
    replyWith(context.services.files.read(pathArg(args)), reply,
              [](const QByteArray& bytes) { return QJsonValue(decodeTextFile(bytes)); });
}

void fsReadBinaryFile(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    replyWith(context.services.files.read(pathArg(args)), reply, [](const QByteArray& bytes) {
        // Base64 output is plain ASCII, so reading it as Latin-1 loses nothing.
        return QJsonValue(QString::fromLatin1(bytes.toBase64()));
    });
}

void fsWriteTextFile(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    // A missing or non-string "contents" becomes empty text, so the file is replaced with zero
    // bytes.
    const QByteArray bytes = args.value(QStringLiteral("contents")).toString().toUtf8();
    replyWith(context.services.files.write(pathArg(args), bytes), reply, nothing);
}

void fsWriteTextBegin(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    replyWith(context.services.files.beginWrite(pathArg(args), ownerOf(context)), reply,
              [](const QString& id) { return QJsonValue(id); });
}

void fsWriteTextAppend(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    const QByteArray bytes = args.value(QStringLiteral("contents")).toString().toUtf8();
    replyWith(context.services.files.openWrites().append(idArg(args), ownerOf(context), bytes),
              reply, nothing);
}

void fsWriteTextCommit(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    replyWith(context.services.files.openWrites().commit(idArg(args), ownerOf(context)), reply,
              nothing);
}

void fsWriteTextAbort(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    replyWith(context.services.files.openWrites().abort(idArg(args), ownerOf(context)), reply,
              nothing);
}

void fsWriteBinaryFile(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    // With AbortOnBase64DecodingErrors, bad input fails here before any access check. An empty
    // string decodes to empty bytes and writes an empty file.
    const auto decoded =
        QByteArray::fromBase64Encoding(args.value(QStringLiteral("base64")).toString().toLatin1(),
                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        reply(CommandResult::failure(
            QStringLiteral("invalid args `base64` for command `fs_write_binary_file`: "
                           "expected base64 text")));
        return;
    }
    replyWith(context.services.files.write(pathArg(args), *decoded), reply, nothing);
}

void fsMkdir(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    // A missing "recursive" is read as false.
    replyWith(context.services.files.makeDirectory(
                  pathArg(args), args.value(QStringLiteral("recursive")).toBool()),
              reply, nothing);
}

void fsExists(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    replyWith(context.services.files.exists(pathArg(args)), reply,
              [](bool exists) { return QJsonValue(exists); });
}

void fsRemoveFile(CommandContext& context, const QJsonObject& args, const Reply& reply) {
    // The reply holds false when there was no file to remove.
    replyWith(context.services.files.removeOwn(pathArg(args)), reply,
              [](bool removed) { return QJsonValue(removed); });
}

void pathAppLocalDataDir(CommandContext& context, const QJsonObject&, const Reply& reply) {
    // Replies with the configured folder without reading any arguments.
    reply(CommandResult::success(context.services.paths.dataDir));
}

void pathAppConfigDir(CommandContext& context, const QJsonObject&, const Reply& reply) {
    reply(CommandResult::success(context.services.paths.configDir));
}

}  // namespace quillory::handlers
