// Everything the host commands reach: configuration, shared state and platform services.
#pragma once

#include "app/AppConfig.h"
#include "app/AppPaths.h"
#include "app/DeepLinks.h"
#include "app/SessionEnd.h"
#include "commands/DialogService.h"
#include "commands/FileAccess.h"
#include "commands/Opener.h"
#include "menu/PlannerMenuState.h"
#include "menu/ShortcutsState.h"

namespace quillory {

class WindowManager;

struct HostServices {
    // Members are initialised in declaration order, so `files` is built after `paths`; FileAccess
    // is given the configuration and data folders as its scope.
    HostServices(AppConfig config, AppPaths paths, DialogService dialogs, Opener opener,
                 QStringList launchUrls)
        : config(std::move(config)),
          paths(paths),
          files({paths.configDir, paths.dataDir}),
          dialogs(std::move(dialogs)),
          opener(std::move(opener)),
          deepLinks(std::move(launchUrls)) {}

    // Copying is refused, so the menu, shortcut and deep-link state stays in this one instance and
    // every command reaches it through the context.
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    const AppConfig config;
    const AppPaths paths;
    PlannerMenuState plannerMenu;
    ShortcutsState shortcuts;
    FileAccess files;
    const DialogService dialogs;
    const Opener opener;
    DeepLinks deepLinks;
    // Not owned; null until it is set, and the window commands check for null before using it.
    WindowManager* windows = nullptr;
    // sessionEndReady treats a null value as a session that is not ending.
    SessionEnd* sessionEnd = nullptr;  // set while the event loop runs
};

}  // namespace quillory
