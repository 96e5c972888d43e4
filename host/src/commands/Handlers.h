// Handlers of the host commands, grouped by the service behind them.
#pragma once

#include "commands/CommandTable.h"

namespace quillory::handlers {

// Each handler takes the call's context, its JSON arguments and a Reply. It answers through reply
// rather than a return value, so an answer may arrive after the handler returns, as the dialog
// handlers' answers do. This enforceMinWidth is a separate function from
// quillory::enforceMinWidth(SizableWindow&, quint32).
void enforceMinWidth(CommandContext&, const QJsonObject&, const Reply&);
void openFileWithDefaultApp(CommandContext&, const QJsonObject&, const Reply&);
void setPlannerMenuActive(CommandContext&, const QJsonObject&, const Reply&);
void setPlannerCommands(CommandContext&, const QJsonObject&, const Reply&);

void getShortcuts(CommandContext&, const QJsonObject&, const Reply&);
void saveShortcuts(CommandContext&, const QJsonObject&, const Reply&);
void resetShortcuts(CommandContext&, const QJsonObject&, const Reply&);

void openerOpenUrl(CommandContext&, const QJsonObject&, const Reply&);
void deepLinkGetCurrent(CommandContext&, const QJsonObject&, const Reply&);

// Both grant the chosen paths to FileAccess before replying, so fs commands on those paths pass
// the scope check. A cancel replies with success and no value.
void dialogOpen(CommandContext&, const QJsonObject&, const Reply&);
void dialogSave(CommandContext&, const QJsonObject&, const Reply&);

// Each fs handler takes "path" from the arguments, goes through FileAccess and turns a FileError
// into a failure reply with its message.
void fsReadTextFile(CommandContext&, const QJsonObject&, const Reply&);
void fsReadBinaryFile(CommandContext&, const QJsonObject&, const Reply&);
void fsWriteTextFile(CommandContext&, const QJsonObject&, const Reply&);
// A write in parts: begin replies with an id. Append, commit and abort take that id and the
// calling window, which must be the one that began the write.
void fsWriteTextBegin(CommandContext&, const QJsonObject&, const Reply&);
void fsWriteTextAppend(CommandContext&, const QJsonObject&, const Reply&);
void fsWriteTextCommit(CommandContext&, const QJsonObject&, const Reply&);
void fsWriteTextAbort(CommandContext&, const QJsonObject&, const Reply&);
void fsWriteBinaryFile(CommandContext&, const QJsonObject&, const Reply&);
void fsMkdir(CommandContext&, const QJsonObject&, const Reply&);
void fsExists(CommandContext&, const QJsonObject&, const Reply&);
// Deletes only within the app's own folders. It replies true or false for whether a file was
// removed.
void fsRemoveFile(CommandContext&, const QJsonObject&, const Reply&);
// These reply with the configured folders and ignore their arguments.
void pathAppLocalDataDir(CommandContext&, const QJsonObject&, const Reply&);
void pathAppConfigDir(CommandContext&, const QJsonObject&, const Reply&);

// Same signature as the others, dispatched through the command table.
void windowCreate(CommandContext&, const QJsonObject&, const Reply&);
void windowExists(CommandContext&, const QJsonObject&, const Reply&);
void windowShow(CommandContext&, const QJsonObject&, const Reply&);
void windowSetFocus(CommandContext&, const QJsonObject&, const Reply&);
void windowClose(CommandContext&, const QJsonObject&, const Reply&);
void windowDestroy(CommandContext&, const QJsonObject&, const Reply&);
void windowSetTitle(CommandContext&, const QJsonObject&, const Reply&);
void windowSetTheme(CommandContext&, const QJsonObject&, const Reply&);
void windowSetMinSize(CommandContext&, const QJsonObject&, const Reply&);
void windowSetSize(CommandContext&, const QJsonObject&, const Reply&);
void windowInnerSize(CommandContext&, const QJsonObject&, const Reply&);
void windowOuterSize(CommandContext&, const QJsonObject&, const Reply&);
void windowScaleFactor(CommandContext&, const QJsonObject&, const Reply&);
void windowStartDragging(CommandContext&, const QJsonObject&, const Reply&);
void windowInterceptClose(CommandContext&, const QJsonObject&, const Reply&);
void sessionEndReady(CommandContext&, const QJsonObject&, const Reply&);

}  // namespace quillory::handlers
