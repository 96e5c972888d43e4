// open_file_with_default_app hands the system opener only files the page may use, by their
// resolved absolute path: never an address, an option or a file outside the scope.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "QtPrinters.h"
#include "commands/CommandTable.h"
#include "commands/HostServices.h"

using namespace quillory;

namespace {

class OpenFileCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        // The real path: the opener is given real paths, and these are compared with them.
        root_ = QFileInfo(tmp_.path()).canonicalFilePath();
        data_ = root_ + QStringLiteral("/data");
        QDir().mkpath(data_);
        QDir().mkpath(root_ + QStringLiteral("/outside"));
        log_ = root_ + QStringLiteral("/opened.log");
        // Stands in for xdg-open: records each argument it was given on a line of its own.
        opener_ = root_ + QStringLiteral("/opener.sh");
        QFile script(opener_);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" +
                     QFile::encodeName(log_) + "'; done\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    CommandResult open(HostServices& services, const QString& path) {
        CommandContext context{services, nullptr};
        std::optional<CommandResult> result;
        dispatchCommand(context, QStringLiteral("open_file_with_default_app"), {{"path", path}},
                        [&result](const CommandResult& r) { result = r; });
        EXPECT_TRUE(result);
        return result.value_or(CommandResult::failure(QStringLiteral("no reply")));
    }

    // What the opener was started with, once `count` arguments have arrived (it runs detached).
    QStringList opened(int count) const {
        QElapsedTimer waited;
        waited.start();
        QStringList lines;
        while (waited.elapsed() < 5000) {
            QFile file(log_);
            if (file.open(QIODevice::ReadOnly)) {
                lines =
                    QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            }
            if (lines.size() >= count) break;
            QThread::msleep(20);
        }
        return lines;
    }

    QTemporaryDir tmp_;
    QString root_;
    QString data_;
    QString log_;
    QString opener_;
};

TEST_F(OpenFileCommand, RefusesAddressesOptionsAndFilesOutsideTheScope) {
    AppPaths paths{root_ + QStringLiteral("/config"), data_};
    HostServices services(buildAppConfig(), paths, DialogService(), Opener(opener_), {});
    ASSERT_TRUE(QFile::link(root_ + QStringLiteral("/outside/x.html"),
                            data_ + QStringLiteral("/link.html")));
    for (const QString& path : {
             QStringLiteral("file:///etc/passwd"),
             QStringLiteral("smb://server/share/x.html"),
             QStringLiteral("javascript:alert(1)"),
             QStringLiteral("--help"),
             QStringLiteral("-n"),
             QStringLiteral("print-export.html"),
             QStringLiteral("/etc/passwd"),
             data_ + QStringLiteral("/../outside/x.html"),
             data_ + QStringLiteral("/link.html"),
             QString(),
         }) {
        SCOPED_TRACE(path.toStdString());
        const CommandResult result = open(services, path);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(path)) << result.error.toStdString();
    }
    // Nothing was handed over: a file that may be opened, opened last, is the only line.
    const QString allowed = data_ + QStringLiteral("/print-export.html");
    EXPECT_TRUE(open(services, allowed).ok);
    EXPECT_EQ(opened(1), QStringList{allowed});
}

TEST_F(OpenFileCommand, OpensFilesInItsFoldersAndChosenFilesByTheirRealPath) {
    AppPaths paths{root_ + QStringLiteral("/config"), data_};
    HostServices services(buildAppConfig(), paths, DialogService(), Opener(opener_), {});
    const QString chosen = root_ + QStringLiteral("/outside/-Story.html");
    services.files.grant(chosen);
    // Reached through a link inside the data folder: the opener gets the file itself.
    QDir().mkpath(data_ + QStringLiteral("/exports"));
    ASSERT_TRUE(QFile::link(QStringLiteral("exports"), data_ + QStringLiteral("/latest")));

    EXPECT_TRUE(open(services, chosen).ok);
    EXPECT_TRUE(open(services, data_ + QStringLiteral("/latest/print.html")).ok);
    const QStringList got = opened(2);
    EXPECT_EQ(QSet<QString>(got.begin(), got.end()),
              (QSet<QString>{chosen, data_ + QStringLiteral("/exports/print.html")}));
}

}  // namespace
