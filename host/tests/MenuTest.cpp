// The menu tree, the event each item raises, and accelerator conversion.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QMap>
#include <QSet>

#include "QtPrinters.h"
#include "menu/Accelerator.h"
#include "menu/MenuEvents.h"
#include "menu/MenuTree.h"
#include "menu/ShortcutsConfig.h"

using namespace quillory;

namespace {

// Checks that the top-level titles come in this order and that item ids are unique. It also checks
// that 48 items are planner-only, that 32 carry a configurable key, and that each kShortcutKeys
// entry matches its item's key.
TEST(MenuTree, HasTheTenMenusAndTheRightItemSets) {
    QStringList titles;
    for (const MenuEntry& menu : menuTree()) titles << menu.label;
    EXPECT_EQ(titles, (QStringList{"Quillory", "File", "Edit", "Add", "View", "Characters",
                                   "Navigate", "Tools", "Window", "Help"}));

    QSet<QString> ids;
    int plannerOnly = 0;
    // Keyed by item id. Duplicate ids would overwrite each other here, which is why uniqueness is
    // checked in the same loop.
    QMap<QString, QString> configurable;  // item id → key
    for (const MenuEntry* item : menuItems()) {
        EXPECT_FALSE(ids.contains(item->id)) << item->id.toStdString();
        ids.insert(item->id);
        if (item->plannerOnly) ++plannerOnly;
        if (!item->shortcutKey.isEmpty()) configurable.insert(item->id, item->shortcutKey);
    }
    EXPECT_EQ(plannerOnly, 48);
    ASSERT_EQ(configurable.size(), 32);
    for (const ShortcutKey& key : kShortcutKeys) {
        // Built from data() and size(), so the views need no terminating null.
        const QString id = QString::fromLatin1(key.itemId.data(), qsizetype(key.itemId.size()));
        EXPECT_EQ(configurable.value(id),
                  QString::fromLatin1(key.key.data(), qsizetype(key.key.size())));
    }
    const std::vector<const MenuEntry*> items = menuItems();
    // These items must exist and must not be planner-only, so they stay usable when the planner is
    // not shown.
    for (const char* alwaysOn : {"file-new", "file-open", "add-board", "nav-favourites",
                                 "toggle-dark-mode", "edit-shortcuts", "lang-en-gb"}) {
        const auto it = std::find_if(items.begin(), items.end(),
                                     [&](const MenuEntry* e) { return e->id == alwaysOn; });
        ASSERT_NE(it, items.end()) << alwaysOn;
        EXPECT_FALSE((*it)->plannerOnly) << alwaysOn;
    }
}

// Each listed item raises the same event whether the planner is shown or not. Every item in the
// tree yields some event whose name starts with "host-".
TEST(MenuEvents, EveryItemRaisesItsEventInBothPlannerStates) {
    // Items whose event does not depend on the planner being shown.
    const QMap<QString, MenuEvent> fixed = {
        {"file-save", {"host-file-save", std::nullopt}},
        {"file-story-bible", {"host-file-bible", std::nullopt}},
        {"file-tour", {"host-tour", std::nullopt}},
        {"file-snapshots", {"host-snapshots", std::nullopt}},
        {"char-cmm-matrix", {"host-cmm-matrix", std::nullopt}},
        {"help-probe", {"host-probe-search", std::nullopt}},
        {"view-dashboard", {"host-navigate", QStringLiteral("/planner/dashboard")}},
        {"nav-index", {"host-navigate", QStringLiteral("/archive")}},
        {"account-settings", {"host-navigate", QStringLiteral("/account")}},
        {"lang-en-us", {"host-set-language", QStringLiteral("en-US")}},
        {"toggle-dark-mode", {"host-toggle-dark-mode", std::nullopt}},
    };
    for (bool shown : {false, true}) {
        for (auto it = fixed.begin(); it != fixed.end(); ++it) {
            EXPECT_EQ(menuEventFor(it.key(), shown), it.value()) << it.key().toStdString();
        }
        for (const MenuEntry* item : menuItems()) {
            const auto event = menuEventFor(item->id, shown);
            ASSERT_TRUE(event) << item->id.toStdString();
            EXPECT_TRUE(event->name.startsWith(QStringLiteral("host-"))) << item->id.toStdString();
        }
    }
    // When the planner is hidden, new, open and add-board all navigate to /planner. Once it is
    // shown they raise their own events, and add-board shares host-file-new. An unknown id yields
    // no event.
    const MenuEvent toPlanner{"host-navigate", QStringLiteral("/planner")};
    EXPECT_EQ(menuEventFor("file-new", false), toPlanner);
    EXPECT_EQ(menuEventFor("file-open", false), toPlanner);
    EXPECT_EQ(menuEventFor("add-board", false), toPlanner);
    EXPECT_EQ(menuEventFor("file-new", true), (MenuEvent{"host-file-new", std::nullopt}));
    EXPECT_EQ(menuEventFor("add-board", true), (MenuEvent{"host-file-new", std::nullopt}));
    EXPECT_EQ(menuEventFor("file-open", true), (MenuEvent{"host-file-open", std::nullopt}));
    EXPECT_FALSE(menuEventFor("no-such-item", true));
}

// Each "&" is doubled so Qt shows it literally. For example, "A && B" becomes four ampersands,
// while text without "&", including the ellipsis and the empty string, comes back unchanged.
TEST(MenuText, AmpersandsReadAsWrittenNotAsMnemonics) {
    const std::pair<const char*, const char*> cases[] = {
        {"Plant & Payoff", "Plant && Payoff"},
        {"Conflicts & Connections", "Conflicts && Connections"},
        {"A && B", "A &&&& B"},
        {"&Lead", "&&Lead"},
        {"Trailing &", "Trailing &&"},
        {"Open…", "Open…"},
        {"", ""},
    };
    for (const auto& [label, text] : cases) {
        SCOPED_TRACE(label);
        EXPECT_EQ(menuText(QString::fromUtf8(label)), QString::fromUtf8(text));
    }
    // Qt finds no mnemonic in the text of any label of the tree, though it would in the raw
    // labels that carry an "&".
    for (const MenuEntry* item : menuItems()) {
        // An empty mnemonic means Qt found no single "&" marker in the converted text.
        EXPECT_TRUE(QKeySequence::mnemonic(menuText(item->label)).isEmpty())
            << item->id.toStdString();
    }
    // A control: the raw label does yield a mnemonic, so the loop above is able to fail.
    EXPECT_FALSE(QKeySequence::mnemonic(QStringLiteral("Plant & Payoff")).isEmpty());
}

TEST(Accelerator, ConvertsPerPlatform) {
    struct Case {
        const char* accelerator;
        const char* other;  // Qt portable text off macOS; empty = no accelerator
        const char* mac;
    };
    // CmdOrCtrl gives Ctrl on both platforms. An explicit Ctrl gives Meta on macOS, and Command
    // gives Meta elsewhere. Named keys such as Comma, Slash and ArrowRight become ",", "/" and
    // "Right", and a lower-case letter is upper-cased. An unknown key, a modifier alone, two keys,
    // a repeated modifier or an empty string give no sequence.
    const Case cases[] = {
        {"CmdOrCtrl+Shift+L", "Ctrl+Shift+L", "Ctrl+Shift+L"},
        {"CmdOrCtrl+Alt+Left", "Ctrl+Alt+Left", "Ctrl+Alt+Left"},
        {"CmdOrCtrl+Alt+Shift+C", "Ctrl+Alt+Shift+C", "Ctrl+Alt+Shift+C"},
        {"CmdOrCtrl+1", "Ctrl+1", "Ctrl+1"},
        {"Ctrl+Comma", "Ctrl+,", "Meta+,"},
        {"Command+Period", "Meta+.", "Ctrl+."},
        {"CmdOrCtrl+Shift+Slash", "Ctrl+Shift+/", "Ctrl+Shift+/"},
        {"CmdOrCtrl+ArrowRight", "Ctrl+Right", "Ctrl+Right"},
        {"Alt+F5", "Alt+F5", "Alt+F5"},
        {"CmdOrCtrl+Shift+e", "Ctrl+Shift+E", "Ctrl+Shift+E"},
        {"CmdOrCtrl+Banana", "", ""},
        {"CmdOrCtrl+Shift", "", ""},
        {"CmdOrCtrl+A+B", "", ""},
        {"Shift+Shift+A", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accelerator);
        for (auto [platform, expected] :
             {std::pair{KeyPlatform::Other, c.other}, std::pair{KeyPlatform::Mac, c.mac}}) {
            const auto sequence = toKeySequence(QString::fromUtf8(c.accelerator), platform);
            // An empty expectation means the conversion must fail on that platform.
            if (*expected == '\0') {
                EXPECT_FALSE(sequence);
            } else {
                ASSERT_TRUE(sequence);
                EXPECT_EQ(sequence->toString(QKeySequence::PortableText),
                          QString::fromUtf8(expected));
            }
        }
    }
}

}  // namespace
