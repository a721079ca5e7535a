// The main window from the keyboard alone: Tab and the focus frame, Space held on an arrow,
// the shortcuts (their keys in the tooltips), the values in words, accessible names that
// follow the state, the close box asking as Quit does, files named in load errors, and every
// key listed in the README and the manual page.

#include "mainwindowfixture.h"
#include "model/valuewords.h"
#include "ui/diskoptions/diskoptionswindow.h"
#include "ui/help/helpwindow.h"
#include "ui/proportions/proportionswindow.h"
#include "ui/splash/splashwindow.h"

#include "platform/numbers.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QShortcut>
#include <QSet>
#include <QTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

namespace
{

// Presses keys on the window as the keyboard would: to the focused control, shortcuts first.
void key(QWidget *window, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, k, modifiers);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys a window answers: its shortcuts and its actions' keys, as the tooltips write them.
QStringList keysOf(const QWidget &window)
{
    QStringList keys;
    for (const QShortcut *shortcut : window.findChildren<QShortcut *>())
        keys << shortcut->key().toString(QKeySequence::NativeText);
    for (const QAction *action : window.findChildren<QAction *>())
        for (const QKeySequence &k : action->shortcuts())
            keys << k.toString(QKeySequence::NativeText);
    return keys;
}

// The part of a file from the line that starts with `from` to the next that starts with `to`.
QString section(const QString &path, const QString &from, const QString &to)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype start = text.indexOf(QLatin1Char('\n') + from);
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(QLatin1Char('\n') + to, start + 1);
    return text.mid(start, end < 0 ? -1 : end - start);
}

} // namespace

class TestMainKeys : public QObject
{
    Q_OBJECT

    struct Windows {
        MainWindowFixture f;
        DiskOptionsWindow disk{f.system()};
        HelpWindow help;
        Windows()
        {
            disk.create();
            help.create();
            f.form->setDiskOptionsWindow(&disk);
            disk.setHelpWindow(&help);
            f.form->activateWindow();
            (void)QTest::qWaitForWindowActive(f.form.get());
        }
    };

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Tab walks the panel as it reads; the first Tab shows a frame on the button it reaches.
    void tabWalksThePanelInReadingOrder()
    {
        REQUIRE_ASSETS();
        Windows w;
        MainWindowFixture &f = w.f;
        f.type->setFocus(Qt::TabFocusReason);
        const QList<QWidget *> expected{f.type, f.name, f.previous, f.next, f.orbit, f.year,
                                        f.mass, f.massDown, f.massUp, f.speed, f.speedDown,
                                        f.speedUp, f.radius, f.radiusDown, f.radiusUp,
                                        f.clock[0], f.clock[1], f.clock[2], f.clock[3],
                                        f.clock[4], f.proportions, f.disk, f.pause, f.quit};
        QList<QWidget *> seen{QApplication::focusWidget()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            key(f.form.get(), Qt::Key_Tab);
            seen += QApplication::focusWidget();
        }
        QCOMPARE(seen, expected);
        QVERIFY(f.quit->showsFocusFrame());
        QVERIFY(!f.pause->showsFocusFrame());
    }

    // Space held on an arrow holds it as the mouse does: one step per held tick, and the
    // release ends the hold. The same ticks with the mouse give the same mass.
    void heldSpaceStepsAsTheMouse()
    {
        REQUIRE_ASSETS();
        Extended byMouse = 0.0L, byKey = 0.0L;
        for (const bool keyboard : {false, true}) {
            Windows w;
            MainWindowFixture &f = w.f;
            f.createPlanets(1);
            if (keyboard) {
                f.massUp->setFocus(Qt::TabFocusReason);
                QTest::keyPress(f.massUp, Qt::Key_Space);
            } else {
                f.press(f.massUp);
            }
            QVERIFY(f.state().MassUpHeld);
            QVERIFY(f.shows(f.massUp, f.arrows().rightPressed));
            for (int i = 0; i < 3; ++i)
                f.heldTimer->tick();
            if (keyboard)
                QTest::keyRelease(f.massUp, Qt::Key_Space);
            else
                f.release(f.massUp);
            QVERIFY(!f.state().MassUpHeld);
            f.heldTimer->tick();
            (keyboard ? byKey : byMouse) = f.state().planet(1)->Mass;
        }
        QVERIFY(byMouse > 0.0L);
        QCOMPARE(byKey, byMouse);
    }

    void shortcutsAndTheirTooltips_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("keys");
        QTest::newRow("type") << "type" << "Ctrl+T";
        QTest::newRow("previous") << "previous" << "Ctrl+PgUp";
        QTest::newRow("next") << "next" << "Ctrl+PgDown";
        QTest::newRow("proportions") << "proportions" << "Ctrl+P";
        QTest::newRow("pause") << "pause" << "Ctrl+R, Pause";
        QTest::newRow("disk") << "disk" << "Ctrl+D";
        QTest::newRow("quit") << "quit" << "Ctrl+Q";
    }
    void shortcutsAndTheirTooltips()
    {
        REQUIRE_ASSETS();
        QFETCH(QString, role);
        QFETCH(QString, keys);
        Windows w;
        const auto *button = fixtures::child<ImageButton>(*w.f.form, role.toLatin1().constData());
        QVERIFY2(button->toolTip().endsWith(QStringLiteral(" (%1)").arg(keys)),
                 qPrintable(button->toolTip()));
        QVERIFY(button->toolTip().size() > keys.size() + 4);
    }

    // The Disk options window: a letter presses its button, Tab reaches all five, the help it
    // opens closes with Escape, and Escape or B is Back.
    void diskOptionsKeys()
    {
        REQUIRE_ASSETS();
        Windows w;
        bool helpShown = false;
        w.disk.show();
        w.disk.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.disk));
        auto *poll = new QTimer(&w.help);
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, &w.help, [&, poll] {
            if (!w.help.isVisible())
                return;
            poll->stop();
            helpShown = true;
            w.help.activateWindow();
            (void)QTest::qWaitForWindowActive(&w.help);
            QTest::keyClick(&w.help, Qt::Key_Escape);
        });
        poll->start();
        QTest::keyClick(&w.disk, Qt::Key_H);
        QTRY_VERIFY(helpShown);
        QTRY_VERIFY(!w.help.isVisible());
        QVERIFY(helpShown);
        QVERIFY(!w.help.isVisible());
        QVERIFY(w.disk.isVisible());
        w.disk.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.disk));
        QSet<QWidget *> reached;
        fixtures::child<ImageButton>(w.disk, "new")->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 5; ++i) {
            QWidget *now = QApplication::focusWidget();
            QVERIFY(now);
            reached << now;
            QTest::keyClick(now, Qt::Key_Tab);
        }
        for (const char *role : {"new", "save", "load", "help", "back"})
            QVERIFY2(reached.contains(fixtures::child<ImageButton>(w.disk, role)), role);
        // Escape is Back: the window closes; so does B.
        QTest::keyClick(&w.disk, Qt::Key_Escape);
        QTRY_VERIFY(!w.disk.isVisible());
        w.disk.show();
        w.disk.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.disk));
        QTest::keyClick(&w.disk, Qt::Key_B);
        QTRY_VERIFY(!w.disk.isVisible());
    }

    // Each value field's tooltip says its value in words; the field's text stays.
    void valuesInWords()
    {
        REQUIRE_ASSETS();
        Windows w;
        MainWindowFixture &f = w.f;
        QCOMPARE(f.orbit->toolTipText(), QStringLiteral("The sun has no orbit"));
        QCOMPARE(f.mass->toolTipText(), QStringLiteral("Mass: 1.9 × 10^30 kg"));
        f.createPlanets(1);
        const TPlanet &p = *f.state().planet(1);
        QCOMPARE(f.orbit->toolTipText(),
                 "Orbit: " + ValueWords::distance(p.Orbit) + " from the sun");
        QVERIFY(f.orbit->toolTipText().contains(QStringLiteral(" km")));
        QCOMPARE(f.year->toolTipText(), "Year: " + ValueWords::years(p.Year.value()));
        QCOMPARE(f.speed->toolTipText(), "Speed: " + ValueWords::speed(p.Speed));
        QCOMPARE(f.orbit->text(), generalText(p.Orbit));
        QCOMPARE(f.clock[0]->toolTipText(), QStringLiteral("Time elapsed: 0.000 Earth years"));
        // Shown as the tooltip when the mouse rests on the field.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), f.year->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(f.year, &help);
        QCOMPARE(f.year->toolTip(), f.year->toolTipText());
    }

    void namesFollowTheState()
    {
        REQUIRE_ASSETS();
        Windows w;
        MainWindowFixture &f = w.f;
        const auto name = [](QWidget *control) {
            return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        };
        QCOMPARE(name(f.pause), QStringLiteral("Run (the model is paused)"));
        QCOMPARE(name(f.massUp), QStringLiteral("Mass up"));
        QCOMPARE(name(f.speedUp), QStringLiteral("Speed up (locked)")); // the sun has none
        ProportionsWindow proportions(f.system());
        proportions.create();
        QWidget *angleDown = fixtures::child<ImageButton>(proportions, "angleDown");
        QCOMPARE(name(angleDown), QStringLiteral("Angle down (locked)")); // nor an angle
        f.createPlanets(1);
        QCOMPARE(name(f.speedUp), QStringLiteral("Speed up"));
        QCOMPARE(name(angleDown), QStringLiteral("Angle down"));
        f.click(f.pause);
        QCOMPARE(name(f.pause), QStringLiteral("Pause (the model is running)"));
        QCOMPARE(name(f.massUp), QStringLiteral("Mass up (locked)"));
        QCOMPARE(name(f.previous), QStringLiteral("Previous body (locked)"));
        QCOMPARE(name(angleDown), QStringLiteral("Angle down (locked)"));
        f.click(f.pause);
        QCOMPARE(name(f.pause), QStringLiteral("Run (the model is paused)"));
        QCOMPARE(name(f.massUp), QStringLiteral("Mass up"));
        QCOMPARE(name(angleDown), QStringLiteral("Angle down"));
    }

    // A file that cannot be read or written is named on a line of its own.
    void failuresNameTheFile()
    {
        REQUIRE_ASSETS();
        QTemporaryDir dir;
        Windows w;
        MainWindowFixture &f = w.f;
        const QString missing = dir.filePath(QStringLiteral("none.orv"));
        f.dialogs.paths = {missing};
        key(f.form.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.dialogs.errors, QStringList{"File not found.\n" + missing});
        f.dialogs.errors.clear();
        const QString noFolder = dir.filePath(QStringLiteral("gone/x.orv"));
        f.dialogs.paths = {noFolder};
        key(f.form.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.dialogs.errors.size(), 1);
        QVERIFY2(f.dialogs.errors.first().endsWith("\n" + noFolder),
                 qPrintable(f.dialogs.errors.first()));
    }
    // Every key a window answers is in the README's list of keys and in the manual page's.
    void everyKeyIsListed()
    {
        REQUIRE_ASSETS();
        Windows w;
        ProportionsWindow proportions(w.f.system());
        proportions.create();
        SplashWindow splash;
        splash.create();
        QStringList keys;
        for (const QWidget *window :
             {static_cast<QWidget *>(w.f.form.get()), static_cast<QWidget *>(&w.disk),
              static_cast<QWidget *>(&w.help), static_cast<QWidget *>(&proportions),
              static_cast<QWidget *>(&splash)})
            keys += keysOf(*window);
        keys.removeDuplicates();
        for (const char *expected : {"Ctrl+R", "Pause", "Ctrl+PgUp", "F5", "F9", "B", "Esc"})
            QVERIFY2(keys.contains(QLatin1String(expected)), expected);
        const QString readme =
            section(QStringLiteral(ORBIVEX_SOURCE_DIR "/README.md"), QStringLiteral("### Keys"),
                    QStringLiteral("###"));
        // The manual page's fonts (\fB, \fR, \fP) set apart, not part of the words.
        const QString manual = section(QStringLiteral(ORBIVEX_SOURCE_DIR "/packaging/orbivex2.1.in"),
                                       QStringLiteral(".SH KEYS"), QStringLiteral(".SH "))
                                   .replace(QRegularExpression(QStringLiteral("\\\\f[BIRP]")),
                                            QStringLiteral(" "));
        QVERIFY(!readme.isEmpty());
        QVERIFY(!manual.isEmpty());
        for (const QString &k : keys) {
            // The key as a word of its own: "N" does not count inside "Ctrl+N".
            const QRegularExpression word(QStringLiteral("(?<![\\w+])") +
                                          QRegularExpression::escape(k) +
                                          QStringLiteral("(?![\\w+])"));
            QVERIFY2(readme.contains(word), qPrintable(k + QStringLiteral(" is not in the README")));
            QVERIFY2(manual.contains(word),
                     qPrintable(k + QStringLiteral(" is not in the manual page")));
        }
    }

    // Quitting ends the program for good (its timers stop, no modal window opens any more),
    // so the tests that quit come last.
    // From the splash's end to quitting: two planets, run and pause, save, refuse to
    // overwrite, load, quit; keys only.
    void keyboardOnlySession()
    {
        REQUIRE_ASSETS();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keys.orv"));
        Windows w;
        MainWindowFixture &f = w.f;
        QWidget *main = f.form.get();
        for (int i = 0; i < 2; ++i) {
            f.dialogs.answers.push_back(true);
            key(main, Qt::Key_PageDown, Qt::ControlModifier);
        }
        QCOMPARE(f.state().PlanetCount, 2);
        QCOMPARE(f.state().ActivePlanet, 2);
        key(main, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(f.state().ActivePlanet, 1);
        const QString typeBefore = f.state().planet(1)->PlanetType;
        key(main, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(f.state().planet(1)->PlanetType != typeBefore);

        key(main, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(!f.state().Paused);
        f.frameTimer->tick();
        key(main, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(f.state().Paused);

        f.dialogs.paths = {path};
        key(main, Qt::Key_S, Qt::ControlModifier);
        const QByteArray saved = contents(path);
        QVERIFY(!saved.isEmpty());

        // Saving again under that name: No, then the dialog comes back and is cancelled.
        f.dialogs.questions.clear();
        f.dialogs.paths = {path};
        f.dialogs.answers = {false};
        f.state().planet(1)->Name = QStringLiteral("Другое имя");
        key(main, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.dialogs.questions,
                 QStringList{"\"keys.orv\" already exists.\nDo you want to replace it?"});
        QCOMPARE(int(f.dialogs.saveDialogs.size()), 3);
        QCOMPARE(contents(path), saved);

        f.dialogs.answers = {true};
        key(main, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.state().PlanetCount, 0);
        f.dialogs.paths = {path};
        key(main, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.state().PlanetCount, 2);
        QVERIFY(f.dialogs.errors.isEmpty());

        f.dialogs.answers = {true};
        key(main, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(f.dialogs.questions.last(), QStringLiteral("Do you really want to quit?"));
        QVERIFY(f.form->isReleased());
    }

    // The close box asks the Quit button's question, with its result.
    void closeBoxAsksAsQuit_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("No stays") << false;
        QTest::newRow("Yes quits") << true;
    }
    void closeBoxAsksAsQuit()
    {
        REQUIRE_ASSETS();
        QFETCH(bool, answer);
        Windows w;
        MainWindowFixture &f = w.f;
        f.dialogs.answers = {answer};
        f.form->windowHandle()->close(); // as the window system's close box does
        QTRY_COMPARE(f.dialogs.questions, QStringList{"Do you really want to quit?"});
        QCOMPARE(f.form->isReleased(), answer);
        QCOMPARE(f.form->isVisible(), !answer);
        if (!answer)
            QVERIFY(f.shows(f.quit, f.pictures().quitRest));
    }

};

QTEST_MAIN(TestMainKeys)
#include "tst_mainkeys.moc"
