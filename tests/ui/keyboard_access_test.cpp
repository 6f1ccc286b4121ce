// The window driven by the keyboard alone, the way assistive tools and pilots without a
// mouse drive it: Tab reaches every control a pilot uses (the transfer strip's Cancel while
// a send runs), every control reached has an accessible name, both lists open their menu
// with the Menu key and with Shift+F10, and a question's buttons are reached by Tab.

#include "app/transfers/transfer_controller.h"
#include "l10n/app_localizations.h"
#include "mission_stage.h"
#include "test_support.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/home/home_toolbar.h"
#include "ui/home/transfer_strip.h"
#include "ui/missions/device_missions_panel.h"
#include "ui/missions/local_missions_panel.h"
#include "ui/missions/mission_list_view.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPromise>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// KeyboardStage shows the home window with a local mission and a connected phone, a mission
// selected on each side so that the send buttons are enabled; the last test shows a lone
// PromptDialog instead. tabCycle presses Tab from a given widget and returns the widgets in the
// order visited, and the tests look up the expected controls in that list and ask widgets for
// their accessible names. Focus exists only in an active window, so each stage waits for
// activation before a key is pressed.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Used in failure messages only, where the object name tells widgets of one class apart.
QString describe(QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className()) + " " + widget->objectName();
}

// Every widget Tab visits from `start` until the focus comes back round.
QList<QWidget *> tabCycle(QWidget *start)
{
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget *> visited;
    // The bound ends the walk even if the focus keeps reaching new widgets.
    for (int step = 0; step < 200; ++step) {
        QWidget *focused = QApplication::focusWidget();
        // Stops at any widget seen before, not just at the start, so a loop that leaves the start
        // out ends too. Without focus the list stays as it is, possibly empty.
        if (!focused || visited.contains(focused))
            break;
        visited << focused;
        // The key goes to the widget that has the focus. One that kept Tab for itself would end
        // the walk at the next step, and the controls behind it would count as not reached.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return visited;
}

struct KeyboardStage {
    KeyboardStage()
    {
        const QDateTime older(QDate(2024, 4, 1), QTime(9, 0));
        local = stage.addLocalFile("route.kmz", test::smallMissionKmz(7), older);
        target = stage.addDeviceMission(1, older, test::smallMissionKmz(3), std::nullopt);
        stage.useLocalFolder();
        stage.connectPhone();
        // Both sides need a selection: the test asserts that both send buttons are enabled, and
        // the drop uses the same two missions.
        stage.panels->deviceMissions().selectMission(target);
        stage.panels->library().selectMission(local);
        stage.window->show();
        stage.window->activateWindow();
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(stage.window));
    }

    // Everything a pilot presses on the home screen, with what it is.
    QList<QPair<QWidget *, const char *>> controls() const
    {
        ui::LocalMissionsPanel *localPanel = stage.panels->localPanel();
        ui::DeviceMissionsPanel *devicePanel = stage.panels->devicePanel();
        ui::HomeToolbar *toolbar = stage.window->toolbar();
        return {
            {toolbar->refreshButton(), "device refresh"},
            {localPanel->sendButton(), "send to device"},
            {localPanel->refreshButton(), "local refresh"},
            {localPanel->browseButton(), "local folder"},
            {localPanel->view(), "local list"},
            {devicePanel->refreshButton(), "device missions refresh"},
            {devicePanel->sendToLocalButton(), "send to local"},
            {devicePanel->view(), "device list"},
        };
    }

    test::MissionStage stage;
    QString local;
    QString target;
};

TEST(KeyboardAccess, TabReachesEveryControlAPilotUsesAndEachHasAName)
{
    KeyboardStage k;
    // The toolbar's refresh shows only while the USB watcher does not refresh by itself.
    for (const auto &[control, what] : k.controls()) {
        ASSERT_TRUE(control->isEnabled()) << what;
        if (control != k.stage.window->toolbar()->refreshButton()) {
            ASSERT_TRUE(control->isVisible()) << what;
        }
    }
    const QList<QWidget *> visited = tabCycle(k.stage.window->toolbar()->aboutButton());
    QStringList order;
    for (QWidget *widget : visited)
        order << describe(widget);
    // A hidden control is excused, since Tab skips hidden widgets.
    for (const auto &[control, what] : k.controls())
        EXPECT_TRUE(visited.contains(control) || !control->isVisible())
            << what << " is not reached by Tab: " << order.join(", ").toStdString();
    // Covers every widget visited, including those not listed in controls().
    for (QWidget *widget : visited)
        EXPECT_FALSE(accessibleName(widget).isEmpty()) << describe(widget).toStdString();

    // While a send runs, its strip's Cancel is reached too, by its name.
    QPromise<void> release;
    // A started but unfinished promise holds the push at the gate, so the strip and its Cancel
    // stay up while Tab goes round.
    release.start();
    k.stage.device->pushGate = release.future();
    // Two questions are answered in advance with button 1, so the send goes ahead without a user.
    k.stage.stack->prompts.answers = QQueue<int>({1, 1});
    k.stage.transfers->onLocalMissionDropped(k.local, k.target);
    ASSERT_TRUE(QTest::qWaitFor([&] { return k.stage.device->pushHeld; }, 20000));
    QPushButton *cancel = k.stage.window->findChild<ui::TransferStrip *>()->cancelButton();
    const QList<QWidget *> sending = tabCycle(k.stage.window->toolbar()->aboutButton());
    EXPECT_TRUE(sending.contains(cancel));
    EXPECT_EQ(accessibleName(cancel), l10n::tr(QStringLiteral("cancel")));
    QTest::keyClick(cancel, Qt::Key_Space);
    // The cancellation must reach the transport while the gate is still shut. Releasing it earlier
    // could let the push end by itself and hide a key that does nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return isCancelled(k.stage.device->cancellation); }));
    release.finish();
    // The send has to be over before the stage is destroyed at the end of the test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !k.stage.transfers->isSendingMission(); }, 20000));
}

TEST(KeyboardAccess, BothListsOpenTheirMenuWithTheMenuKeyAndShiftF10)
{
    KeyboardStage k;
    struct Key {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Menu", Qt::Key_Menu, Qt::NoModifier},
                {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}};
    for (ui::MissionListView *view :
         {k.stage.panels->localPanel()->view(), k.stage.panels->devicePanel()->view()}) {
        for (const Key &key : keys) {
            SCOPED_TRACE(view->accessibleName().toStdString() + " " + key.name);
            view->setFocus(Qt::TabFocusReason);
            QTest::keyClick(view, key.key, key.modifiers);
            QMenu *menu = nullptr;
            // The menu may open only once events are processed, so the lambda stores the popup as
            // soon as there is one.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                return menu != nullptr;
            }));
            EXPECT_FALSE(menu->actions().isEmpty());
            for (QAction *action : menu->actions())
                EXPECT_FALSE(action->text().isEmpty());
            QTest::keyClick(menu, Qt::Key_Escape);
            // The menu must be gone before the next key is tried, otherwise the old popup would be
            // found and the check would pass without a new one.
            EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
        }
    }
}

TEST(KeyboardAccess, TabReachesEveryButtonOfAQuestionByItsName)
{
    app::Prompt prompt;
    prompt.title = QStringLiteral("Confirm overwrite?");
    prompt.body = QStringLiteral("Do you want to overwrite this mission?");
    // The link adds a third button to the two answers, and it has to be reachable as well.
    prompt.linkText = QStringLiteral("example.test/planner");
    prompt.buttons = {app::PromptButton{QStringLiteral("No")},
                      app::PromptButton{QStringLiteral("Yes"), true}};
    ui::PromptDialog dialog(prompt);
    // Opened with show(), not exec(), which would block the test in the dialog's own event loop.
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Starts at the second button; as the walk goes round, the first button and the link must
    // still turn up.
    const QList<QWidget *> visited = tabCycle(dialog.button(1));
    for (QWidget *button :
         {static_cast<QWidget *>(dialog.button(0)), static_cast<QWidget *>(dialog.button(1)),
          static_cast<QWidget *>(dialog.linkButton())}) {
        EXPECT_TRUE(visited.contains(button)) << describe(button).toStdString();
        EXPECT_FALSE(accessibleName(button).isEmpty()) << describe(button).toStdString();
    }
}

} // namespace
