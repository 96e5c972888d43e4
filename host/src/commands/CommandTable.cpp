// Every host command the interface may call. ui/platform/hostCommands.ts mirrors this table.
#include "commands/CommandTable.h"

#include "commands/Handlers.h"

namespace quillory {
namespace {

using enum ArgType;
namespace h = handlers;

// Marked not required, so the window commands that list it accept a call without a label.
const ArgSpec kLabel{QStringLiteral("label"), String, false};

// findCommand searches this list from the top, so if two entries shared a name only the first
// would ever run. Each entry's argument list is what checkArguments applies before the handler: a
// spec with no third value is required, one marked false (title and defaultPath of dialog_save) is
// optional, and an empty list checks nothing.
std::vector<CommandSpec> buildTable() {
    // Order within an argument list sets which problem is reported: for window_create a missing
    // label is reported before a bad width.
    return {
        {QStringLiteral("enforce_min_width"),
         {{QStringLiteral("width"), U32}},
         &h::enforceMinWidth},
        {QStringLiteral("open_file_with_default_app"),
         {{QStringLiteral("path"), String}},
         &h::openFileWithDefaultApp},
        {QStringLiteral("set_planner_menu_active"),
         {{QStringLiteral("active"), Bool}},
         &h::setPlannerMenuActive},
        // The ids of the planner-only menu items a command of the page can perform now.
        {QStringLiteral("set_planner_commands"),
         {{QStringLiteral("ids"), StringList}},
         &h::setPlannerCommands},
        {QStringLiteral("get_shortcuts"), {}, &h::getShortcuts},
        {QStringLiteral("save_shortcuts"), {{QStringLiteral("config"), Object}}, &h::saveShortcuts},
        {QStringLiteral("reset_shortcuts"), {}, &h::resetShortcuts},

        {QStringLiteral("opener_open_url"), {{QStringLiteral("url"), String}}, &h::openerOpenUrl},
        {QStringLiteral("deep_link_get_current"), {}, &h::deepLinkGetCurrent},

        {QStringLiteral("dialog_open"),
         {{QStringLiteral("title"), String, false}, {QStringLiteral("filters"), FileFilters}},
         &h::dialogOpen},
        {QStringLiteral("dialog_save"),
         {{QStringLiteral("title"), String, false},
          {QStringLiteral("defaultPath"), String, false},
          {QStringLiteral("filters"), FileFilters}},
         &h::dialogSave},

        {QStringLiteral("fs_read_text_file"),
         {{QStringLiteral("path"), String}},
         &h::fsReadTextFile},
        {QStringLiteral("fs_read_binary_file"),
         {{QStringLiteral("path"), String}},
         &h::fsReadBinaryFile},
        {QStringLiteral("fs_write_text_file"),
         {{QStringLiteral("path"), String}, {QStringLiteral("contents"), String}},
         &h::fsWriteTextFile},
        // A long text in parts: begin gives the id the other three take.
        {QStringLiteral("fs_write_text_begin"),
         {{QStringLiteral("path"), String}},
         &h::fsWriteTextBegin},
        {QStringLiteral("fs_write_text_append"),
         {{QStringLiteral("id"), String}, {QStringLiteral("contents"), String}},
         &h::fsWriteTextAppend},
        {QStringLiteral("fs_write_text_commit"),
         {{QStringLiteral("id"), String}},
         &h::fsWriteTextCommit},
        {QStringLiteral("fs_write_text_abort"),
         {{QStringLiteral("id"), String}},
         &h::fsWriteTextAbort},
        {QStringLiteral("fs_write_binary_file"),
         {{QStringLiteral("path"), String}, {QStringLiteral("base64"), String}},
         &h::fsWriteBinaryFile},
        {QStringLiteral("fs_mkdir"),
         {{QStringLiteral("path"), String}, {QStringLiteral("recursive"), Bool}},
         &h::fsMkdir},
        {QStringLiteral("fs_exists"), {{QStringLiteral("path"), String}}, &h::fsExists},
        // Only files of the app's own folders; true when one was removed.
        {QStringLiteral("fs_remove_file"), {{QStringLiteral("path"), String}}, &h::fsRemoveFile},
        {QStringLiteral("path_app_local_data_dir"), {}, &h::pathAppLocalDataDir},
        {QStringLiteral("path_app_config_dir"), {}, &h::pathAppConfigDir},

        {QStringLiteral("window_create"),
         {{QStringLiteral("label"), String},
          {QStringLiteral("url"), String},
          {QStringLiteral("title"), String},
          {QStringLiteral("width"), U32},
          {QStringLiteral("height"), U32},
          {QStringLiteral("minWidth"), U32, false},
          {QStringLiteral("minHeight"), U32, false},
          {QStringLiteral("resizable"), Bool, false},
          {QStringLiteral("transparent"), Bool, false},
          {QStringLiteral("theme"), StringOrNull, false}},
         &h::windowCreate},
        {QStringLiteral("window_exists"), {{QStringLiteral("label"), String}}, &h::windowExists},
        {QStringLiteral("window_show"), {kLabel}, &h::windowShow},
        {QStringLiteral("window_set_focus"), {kLabel}, &h::windowSetFocus},
        {QStringLiteral("window_close"), {kLabel}, &h::windowClose},
        {QStringLiteral("window_destroy"), {kLabel}, &h::windowDestroy},
        {QStringLiteral("window_set_title"),
         {kLabel, {QStringLiteral("title"), String}},
         &h::windowSetTitle},
        {QStringLiteral("window_set_theme"),
         {kLabel, {QStringLiteral("theme"), StringOrNull}},
         &h::windowSetTheme},
        {QStringLiteral("window_set_min_size"),
         {kLabel, {QStringLiteral("width"), U32}, {QStringLiteral("height"), U32}},
         &h::windowSetMinSize},
        {QStringLiteral("window_set_size"),
         {kLabel, {QStringLiteral("width"), U32}, {QStringLiteral("height"), U32}},
         &h::windowSetSize},
        {QStringLiteral("window_inner_size"), {kLabel}, &h::windowInnerSize},
        {QStringLiteral("window_outer_size"), {kLabel}, &h::windowOuterSize},
        {QStringLiteral("window_scale_factor"), {kLabel}, &h::windowScaleFactor},
        {QStringLiteral("window_start_dragging"), {}, &h::windowStartDragging},
        {QStringLiteral("window_intercept_close"),
         {{QStringLiteral("enabled"), Bool}},
         &h::windowInterceptClose},
        // The page's answer to "host-session-ending": its work is safe, the application may go.
        {QStringLiteral("session_end_ready"), {}, &h::sessionEndReady},
    };
}

}  // namespace

// success(5) gives {"ok": true, "value": 5}, success() a null value, and failure("x") gives {"ok":
// false, "error": "x"}; the other field is left out rather than sent empty.
QJsonObject CommandResult::envelope() const {
    if (ok) return {{QStringLiteral("ok"), true}, {QStringLiteral("value"), value}};
    return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}};
}

const std::vector<CommandSpec>& commandTable() {
    // A function-local static, built on the first call and initialised once even if threads race
    // to it; it is never changed afterwards, so pointers returned by findCommand stay valid for
    // the rest of the program.
    static const std::vector<CommandSpec> table = buildTable();
    return table;
}

const CommandSpec* findCommand(const QString& name) {
    // A linear scan over the whole table; names must match exactly, case included, and nullptr
    // means no such command.
    for (const CommandSpec& spec : commandTable()) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

void dispatchCommand(CommandContext& context, const QString& name, const QJsonObject& args,
                     const Reply& reply) {
    // An unknown name is refused before its arguments are looked at: calling "foo" replies
    // "command foo not found".
    const CommandSpec* spec = findCommand(name);
    if (!spec) {
        reply(CommandResult::failure(QStringLiteral("command %1 not found").arg(name)));
        return;
    }
    // The error names both the argument and the command, e.g. "invalid args `width` for command
    // `enforce_min_width`: expected an unsigned 32-bit integer" when width is -1.
    if (auto error = checkArguments(name, spec->args, args)) {
        reply(CommandResult::failure(*error));
        return;
    }
    // Past the checks the reply is the handler's to send; dispatchCommand sends none of its own,
    // and argument keys the spec does not name reach the handler unchecked.
    spec->handler(context, args, reply);
}

}  // namespace quillory
