// Argument checking runs before any command: missing or ill-typed arguments reject by name.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "commands/CommandTable.h"
#include "commands/HostServices.h"

using namespace quillory;

namespace {

// Builds fresh services for each call and runs the command with no calling window. The reply is
// captured, and result stays nullopt if no reply ever comes, which the tests' ASSERT_TRUE catches.
std::optional<CommandResult> run(const QString& name, const QJsonObject& args) {
    HostServices services(buildAppConfig(), AppPaths{}, DialogService(),
                          Opener(QStringLiteral("/nonexistent/opener")), {});
    CommandContext context{services, nullptr};
    std::optional<CommandResult> result;
    dispatchCommand(context, name, args, [&result](const CommandResult& r) { result = r; });
    return result;
}

TEST(CommandArgs, RejectsBadArgumentsNamingCommandAndArgument) {
    struct Case {
        const char* command;
        QJsonObject args;
        const char* argument;
    };
    // Width is tried missing, negative, fractional, too large and as a string. The other commands
    // get a missing argument, a wrong type or an array holding a wrong element.
    const Case cases[] = {
        {"enforce_min_width", {}, "width"},
        {"enforce_min_width", {{"width", -1}}, "width"},
        {"enforce_min_width", {{"width", 900.5}}, "width"},
        {"enforce_min_width", {{"width", 4294967296.0}}, "width"},
        {"enforce_min_width", {{"width", "900"}}, "width"},
        {"open_file_with_default_app", {{"path", 3}}, "path"},
        {"set_planner_menu_active", {{"active", "true"}}, "active"},
        {"set_planner_menu_active", {}, "active"},
        {"set_planner_commands", {}, "ids"},
        {"set_planner_commands", {{"ids", "file-save"}}, "ids"},
        {"set_planner_commands", {{"ids", QJsonArray{"file-save", 3}}}, "ids"},
        {"dialog_save", {{"filters", QJsonArray{QJsonObject{{"name", "x"}}}}}, "filters"},
        {"fs_write_text_append", {{"id", "w1"}}, "contents"},
        {"fs_write_text_commit", {{"id", 1}}, "id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const auto result = run(QString::fromUtf8(c.command), c.args);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->ok);
        // The error must name the command and the argument in backticks, for example "`width`".
        EXPECT_TRUE(result->error.contains(QString::fromUtf8(c.command)))
            << result->error.toStdString();
        EXPECT_TRUE(
            result->error.contains(QStringLiteral("`%1`").arg(QString::fromUtf8(c.argument))))
            << result->error.toStdString();
    }
}

TEST(CommandArgs, RunsCommandsWhoseArgumentsFit) {
    const auto planner = run(QStringLiteral("set_planner_menu_active"), {{"active", true}});
    ASSERT_TRUE(planner);
    EXPECT_TRUE(planner->ok);
    EXPECT_TRUE(planner->value.isNull());
    // An empty id list is accepted as well as a list of strings.
    for (const QJsonArray& ids : {QJsonArray{}, QJsonArray{"file-save", "file-export"}}) {
        const auto commands = run(QStringLiteral("set_planner_commands"), {{"ids", ids}});
        ASSERT_TRUE(commands);
        EXPECT_TRUE(commands->ok);
    }

    // Well-typed, and still refused: the file is outside the file scope.
    const auto open = run(QStringLiteral("open_file_with_default_app"), {{"path", "/tmp/x"}});
    ASSERT_TRUE(open);
    // Passing the argument check is no promise of success. The command may still fail with a
    // non-empty error.
    EXPECT_FALSE(open->ok);
    EXPECT_FALSE(open->error.isEmpty());
}

TEST(CommandArgs, UnknownCommandsAreRefused) {
    // A name absent from the table is refused, and the error repeats that name.
    const auto result = run(QStringLiteral("format_disk"), {});
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_TRUE(result->error.contains(QStringLiteral("format_disk")));
}

// Every table entry needs a handler, and no name may appear twice.
TEST(CommandArgs, EveryCommandHasAHandlerAndAUniqueName) {
    QSet<QString> names;
    for (const CommandSpec& spec : commandTable()) {
        EXPECT_TRUE(spec.handler != nullptr) << spec.name.toStdString();
        EXPECT_FALSE(names.contains(spec.name)) << spec.name.toStdString();
        names.insert(spec.name);
    }
    // A sample of names shows the table holds commands the other tests run.
    for (const char* name :
         {"enforce_min_width", "open_file_with_default_app", "set_planner_menu_active"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    }
}

TEST(CommandEnvelope, CarriesValueOrError) {
    // Success carries ok and value, and failure carries ok false and error, with no other keys.
    EXPECT_EQ(CommandResult::success(5).envelope(), (QJsonObject{{"ok", true}, {"value", 5}}));
    EXPECT_EQ(CommandResult::failure("boom").envelope(),
              (QJsonObject{{"ok", false}, {"error", "boom"}}));
}

}  // namespace
