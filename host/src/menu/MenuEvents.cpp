// Most items raise "host-" + a fixed action; navigation items raise "host-navigate" with a
// route; New Project, Open… and Board go to the planner when it is not shown.
#include "menu/MenuEvents.h"

#include <QHash>

namespace quillory {
namespace {

// Ids whose event takes no detail. The event name is not always "host-" plus the id, so it cannot
// be derived by adding a prefix. For example, "file-story-bible" raises "host-file-bible",
// "char-cmm-matrix" raises "host-cmm-matrix" and "help-probe" raises "host-probe-search". The ids
// "file-new", "file-open" and "add-board" are absent because menuEventFor settles them before this
// table is consulted.
const QHash<QString, QString>& plainEvents() {
    // A function-local static, built on the first call and shared by every later call. The
    // reference returned stays valid until the program ends.
    static const QHash<QString, QString> events = {
        {QStringLiteral("file-close"), QStringLiteral("host-file-close")},
        {QStringLiteral("file-import"), QStringLiteral("host-file-import")},
        {QStringLiteral("file-save"), QStringLiteral("host-file-save")},
        {QStringLiteral("file-save-as"), QStringLiteral("host-file-save-as")},
        {QStringLiteral("file-save-collab"), QStringLiteral("host-file-save-collab")},
        {QStringLiteral("file-merge"), QStringLiteral("host-file-merge")},
        {QStringLiteral("file-export"), QStringLiteral("host-file-export")},
        {QStringLiteral("file-story-bible"), QStringLiteral("host-file-bible")},
        {QStringLiteral("file-tour"), QStringLiteral("host-tour")},
        {QStringLiteral("tmpl-structures"), QStringLiteral("host-tmpl-structures")},
        {QStringLiteral("tmpl-scene"), QStringLiteral("host-tmpl-scene")},
        {QStringLiteral("tmpl-tropes"), QStringLiteral("host-tmpl-tropes")},
        {QStringLiteral("tmpl-save"), QStringLiteral("host-tmpl-save")},
        {QStringLiteral("demo-glass-key"), QStringLiteral("host-demo-glass-key")},
        {QStringLiteral("demo-1984"), QStringLiteral("host-demo-1984")},
        {QStringLiteral("demo-hamlet"), QStringLiteral("host-demo-hamlet")},
        {QStringLiteral("demo-oz"), QStringLiteral("host-demo-oz")},
        {QStringLiteral("file-snapshots"), QStringLiteral("host-snapshots")},
        {QStringLiteral("file-history"), QStringLiteral("host-history")},
        {QStringLiteral("file-clear-track"), QStringLiteral("host-clear-track")},
        {QStringLiteral("file-clear-all"), QStringLiteral("host-clear-all")},
        {QStringLiteral("sign-out"), QStringLiteral("host-sign-out")},
        {QStringLiteral("edit-shortcuts"), QStringLiteral("host-edit-shortcuts")},
        {QStringLiteral("add-beat-before"), QStringLiteral("host-add-beat-before")},
        {QStringLiteral("add-beat-after"), QStringLiteral("host-add-beat-after")},
        {QStringLiteral("add-beat-to-stack"), QStringLiteral("host-add-beat-to-stack")},
        {QStringLiteral("add-track"), QStringLiteral("host-add-track")},
        {QStringLiteral("add-character"), QStringLiteral("host-add-character")},
        {QStringLiteral("add-location"), QStringLiteral("host-add-location")},
        {QStringLiteral("add-pp"), QStringLiteral("host-add-pp")},
        {QStringLiteral("add-sq"), QStringLiteral("host-add-sq")},
        {QStringLiteral("add-kn"), QStringLiteral("host-add-kn")},
        {QStringLiteral("view-locations"), QStringLiteral("host-view-locations")},
        {QStringLiteral("view-sq"), QStringLiteral("host-view-sq")},
        {QStringLiteral("view-kn"), QStringLiteral("host-view-kn")},
        {QStringLiteral("view-pp"), QStringLiteral("host-view-pp")},
        {QStringLiteral("view-timeline"), QStringLiteral("host-view-timeline")},
        {QStringLiteral("view-wc"), QStringLiteral("host-view-wc")},
        {QStringLiteral("view-notes"), QStringLiteral("host-view-notes")},
        {QStringLiteral("view-pomodoro"), QStringLiteral("host-view-pomodoro")},
        {QStringLiteral("view-starter-beats"), QStringLiteral("host-view-starter-beats")},
        {QStringLiteral("view-compact"), QStringLiteral("host-view-compact")},
        {QStringLiteral("view-waveform"), QStringLiteral("host-view-waveform")},
        {QStringLiteral("toggle-dark-mode"), QStringLiteral("host-toggle-dark-mode")},
        {QStringLiteral("char-profiles"), QStringLiteral("host-char-profiles")},
        {QStringLiteral("char-profiles-full"), QStringLiteral("host-char-profiles-full")},
        {QStringLiteral("char-cmm-matrix"), QStringLiteral("host-cmm-matrix")},
        {QStringLiteral("char-cmm-perceptions"), QStringLiteral("host-cmm-perceptions")},
        {QStringLiteral("char-cmm-tree"), QStringLiteral("host-cmm-tree")},
        {QStringLiteral("help-probe"), QStringLiteral("host-probe-search")},
    };
    return events;
}

// Ids whose event carries a detail string. Navigation items raise "host-navigate" with a route,
// and the two language items raise "host-set-language" with a locale tag. "view-dashboard" is
// listed here, so it navigates to "/planner/dashboard" rather than raising an event of its own.
const QHash<QString, MenuEvent>& detailEvents() {
    static const QHash<QString, MenuEvent> events = {
        {QStringLiteral("view-dashboard"),
         {QStringLiteral("host-navigate"), QStringLiteral("/planner/dashboard")}},
        {QStringLiteral("nav-favourites"),
         {QStringLiteral("host-navigate"), QStringLiteral("/favourites")}},
        {QStringLiteral("nav-planner"),
         {QStringLiteral("host-navigate"), QStringLiteral("/planner")}},
        {QStringLiteral("nav-atlas"),
         {QStringLiteral("host-navigate"), QStringLiteral("/quillory")}},
        {QStringLiteral("nav-clinic"),
         {QStringLiteral("host-navigate"), QStringLiteral("/clinic")}},
        {QStringLiteral("nav-index"),
         {QStringLiteral("host-navigate"), QStringLiteral("/archive")}},
        {QStringLiteral("nav-constellations"),
         {QStringLiteral("host-navigate"), QStringLiteral("/constellation")}},
        {QStringLiteral("nav-names"), {QStringLiteral("host-navigate"), QStringLiteral("/names")}},
        {QStringLiteral("nav-help"), {QStringLiteral("host-navigate"), QStringLiteral("/help")}},
        {QStringLiteral("account-settings"),
         {QStringLiteral("host-navigate"), QStringLiteral("/account")}},
        {QStringLiteral("lang-en-gb"),
         {QStringLiteral("host-set-language"), QStringLiteral("en-GB")}},
        {QStringLiteral("lang-en-us"),
         {QStringLiteral("host-set-language"), QStringLiteral("en-US")}},
    };
    return events;
}

}  // namespace

// The checks run in a fixed order: first the three ids that depend on the planner, then the plain
// table, then the detail table. The first match wins. An id found nowhere, including an entry with
// no id, yields nullopt.
std::optional<MenuEvent> menuEventFor(const QString& itemId, bool plannerShown) {
    // These three ids come first because their result depends on plannerShown. For example,
    // "file-open" gives {"host-navigate", "/planner"} when the planner is hidden and
    // {"host-file-open", nullopt} when it is shown.
    if (itemId == QLatin1String("file-new") || itemId == QLatin1String("add-board") ||
        itemId == QLatin1String("file-open")) {
        // While the planner is hidden, each of the three items takes the user to it instead,
        // raising the same event as "nav-planner".
        if (!plannerShown)
            return MenuEvent{QStringLiteral("host-navigate"), QStringLiteral("/planner")};
        // "file-new" and "add-board" both raise "host-file-new". Only "file-open" raises an event
        // of its own.
        return MenuEvent{itemId == QLatin1String("file-open") ? QStringLiteral("host-file-open")
                                                              : QStringLiteral("host-file-new"),
                         std::nullopt};
    }
    // A hit in the plain table yields the event name with no detail.
    if (const auto it = plainEvents().constFind(itemId); it != plainEvents().constEnd()) {
        return MenuEvent{*it, std::nullopt};
    }
    // A detail entry is returned whole, with both its name and its detail.
    if (const auto it = detailEvents().constFind(itemId); it != detailEvents().constEnd()) {
        return *it;
    }
    // An unknown id raises nothing, so the chosen item has no effect in the page.
    return std::nullopt;
}

}  // namespace quillory
