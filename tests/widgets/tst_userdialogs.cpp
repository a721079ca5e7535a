/*
 * Tests the user dialogs in two ways: ScriptedDialogs answers from queued lists and records what
 * it was asked, while QtDialogs is run with real widgets. The Qt calls block in a modal event
 * loop, so such a test first arms whenShown or typeIntoFileDialog and then calls the dialog; a
 * poll timer acts from inside that loop. A dialog that no handler is armed for would block the
 * test. Functions ending in _data supply rows to the test of the same name, which runs once per
 * row.
 */
#include "platform/widgets/application.h"
#include "platform/widgets/qtdialogs.h"
#include "platform/widgets/scripteddialogs.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

// The Qt dialogs are driven as a user would: keys on the message box, a name typed into
// the file dialog's name field followed by Return.
class TestUserDialogs : public QObject
{
    Q_OBJECT
private slots:
    void qtFilter_data();
    void qtFilter();
    void defaultExtension_data();
    void defaultExtension();
    void scriptedDialogsAnswerAndRecord();
    void confirmCountsOnlyYes_data();
    void confirmCountsOnlyYes();
    void saveDialogAddsExtensionAndReplacesWithoutAskingWhenTold();
    void replacingAsksFirst_data();
    void replacingAsksFirst();
    void qtReplaceQuestionDefaultsToNoAndReturnsToTheDialog();
    void qtReplaceQuestionYesReplaces();
    void saveDialogRefusesAMissingFolder();
    void openDialogTakesNamesOfMissingFiles();
    void cancelGivesNothing();

private:
    // Runs action on the modal widget that shows up next.
    template<class Widget> void whenShown(std::function<void(Widget *)> action);
    void typeIntoFileDialog(const QString &text);
    static void confirmName(QLineEdit *name);
};

// Polls every 10 ms and acts once, on the first active modal widget of type Widget. Modal widgets
// of another type are passed over, so handlers for a file dialog and a message box can be armed
// together. Two handlers for the same type could both act on the first dialog, so one meant for a
// later dialog is armed from inside an earlier action. Whatever the action captures by reference
// must live until the blocking call returns.
template<class Widget> void TestUserDialogs::whenShown(std::function<void(Widget *)> action)
{
    auto *poll = new QTimer(this);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, this, [poll, action] {
        if (auto *widget = qobject_cast<Widget *>(QApplication::activeModalWidget())) {
            // Stopped before the action runs, because the action may process events or open
            // further dialogs, and another timeout would run it again. The timer is deleted later
            // and not at once, as this lambda belongs to its connection.
            poll->deleteLater();
            poll->stop();
            action(widget);
        }
    });
    poll->start();
}

// Arms the answer to the next file dialog and returns at once; the typing happens while the dialog
// call that follows is blocking. The text may be a bare name, taken in the dialog's folder, or
// hold a folder, as in nofolder/Sol.
void TestUserDialogs::typeIntoFileDialog(const QString &text)
{
    whenShown<QFileDialog>([text](QFileDialog *dialog) {
        // This is the field's object name inside Qt's own widget dialog; a native platform dialog
        // has no such child.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(text);
        confirmName(name);
    });
}

// Return in the name field; a completion list the dialog may have opened for a name it
// knows from before would take the key instead, so it goes first, as Escape would close it.
void TestUserDialogs::confirmName(QLineEdit *name)
{
    if (QCompleter *completer = name->completer(); completer && completer->popup())
        completer->popup()->hide();
    QTest::keyClick(name, Qt::Key_Return);
}

// The input holds pairs of description and masks split by |; the result puts the masks in brackets
// and joins entries with ;;. Masks within one entry are split by ; on the way in and by a space on
// the way out. Brackets already in a description stay as they are.
void TestUserDialogs::qtFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("one entry") << QStringLiteral("Планетарные системы (Orbivex - 2)|*.orv")
                               << QStringLiteral("Планетарные системы (Orbivex - 2) (*.orv)");
    QTest::newRow("two entries") << QStringLiteral("Systems|*.orv|All files|*.*")
                                 << QStringLiteral("Systems (*.orv);;All files (*.*)");
    QTest::newRow("two masks") << QStringLiteral("Texts|*.txt;*.log")
                               << QStringLiteral("Texts (*.txt *.log)");
    QTest::newRow("empty") << QString() << QString();
}

void TestUserDialogs::qtFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(UserDialogs::qtFilter(filter), qt);
}

void TestUserDialogs::defaultExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    QTest::newRow("added") << "/home/u/Saved/Sol"
                           << "/home/u/Saved/Sol.orv";
    QTest::newRow("kept") << "/home/u/Saved/Sol.txt"
                          << "/home/u/Saved/Sol.txt";
    // Only a dot in the last path component counts as an extension; the one in u.v must not keep
    // .orv from being added.
    QTest::newRow("dot in folder only") << "/home/u.v/Saved/Sol"
                                        << "/home/u.v/Saved/Sol.orv";
    // An empty path stays empty instead of turning into a file named .orv.
    QTest::newRow("empty") << ""
                           << "";
}

void TestUserDialogs::defaultExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, result);
    QCOMPARE(UserDialogs::withDefaultExtension(path, QStringLiteral("orv")), result);
}

void TestUserDialogs::scriptedDialogsAnswerAndRecord()
{
    ScriptedDialogs dialogs;
    UserDialogs::setInstance(&dialogs);
    // One answer and one path are queued, so the second question and the second file dialog find
    // their lists used up and show the fallback.
    dialogs.answers = {true};
    dialogs.paths = {QStringLiteral("/tmp/a.orv")};
    UserDialogs &in = UserDialogs::instance();
    QVERIFY(in.confirm(QStringLiteral("Do you really want to quit?")));
    QVERIFY(!in.confirm(QStringLiteral("Again?"))); // no answer left: No
    FileDialogOptions options;
    options.defaultExtension = QStringLiteral("orv");
    QCOMPARE(in.saveFileName(options), std::optional<QString>(QStringLiteral("/tmp/a.orv")));
    QCOMPARE(in.openFileName(options), std::nullopt); // no path left: cancelled
    in.error(QStringLiteral("File not found."));
    QCOMPARE(dialogs.questions, (QStringList{QStringLiteral("Do you really want to quit?"),
                                             QStringLiteral("Again?")}));
    QCOMPARE(dialogs.errors, QStringList{QStringLiteral("File not found.")});
    QCOMPARE(dialogs.saveDialogs.size(), std::size_t(1));
    // A dialog is recorded with the options it was given even when it ends cancelled.
    QCOMPARE(dialogs.openDialogs.front().defaultExtension, QStringLiteral("orv"));
    // With the instance cleared, instance() must fall back to a QtDialogs.
    UserDialogs::setInstance(nullptr);
    QVERIFY(dynamic_cast<QtDialogs *>(&UserDialogs::instance()));
}

void TestUserDialogs::confirmCountsOnlyYes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Return is Yes") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape is No") << int(Qt::Key_Escape) << false;
}

void TestUserDialogs::confirmCountsOnlyYes()
{
    QFETCH(int, key);
    QFETCH(bool, answer);
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Title, text and icon are copied while the box is open, as the test cannot reach it once
    // confirm has returned.
    whenShown<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        QTest::keyClick(box, Qt::Key(key));
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.confirm(QStringLiteral("Do you want to create new planet?")), answer);
    QCOMPARE(title, Application::title());
    QCOMPARE(text, QStringLiteral("Do you want to create new planet?"));
    QCOMPARE(icon, QMessageBox::Question);
}

void TestUserDialogs::saveDialogAddsExtensionAndReplacesWithoutAskingWhenTold()
{
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("old.orv")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    FileDialogOptions options;
    options.filter = QStringLiteral("Планетарные системы (Orbivex - 2)|*.orv");
    options.defaultExtension = QStringLiteral("orv");
    options.initialDir = dir.path();
    options.pathMustExist = true;
    options.askBeforeReplacing = false;
    QtDialogs dialogs;

    typeIntoFileDialog(QStringLiteral("Sol"));
    QCOMPARE(dialogs.saveFileName(options), std::optional<QString>(dir.filePath("Sol.orv")));

    // No message box handler is armed here: a question would wait for a key that does not come.
    typeIntoFileDialog(QStringLiteral("old.orv")); // no question before replacing
    QCOMPARE(dialogs.saveFileName(options), std::optional<QString>(dir.filePath("old.orv")));
}

// The scripted user answers the question; No shows the dialog again in the refused file's
// folder with its name, and the next path given there is taken.
void TestUserDialogs::replacingAsksFirst_data()
{
    // first is the path the scripted user gives; chosen is the one expected back, empty for
    // cancelled. In the row that answers No and then gives other.orv, the dialog is shown twice
    // but the question asked once, because other.orv does not exist.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("dialogsShown");
    QTest::addColumn<int>("questionsAsked");
    QTest::newRow("a new file: no question") << "new.orv" << QList<bool>{} << "new.orv" << 1 << 0;
    QTest::newRow("Yes replaces") << "old.orv" << QList<bool>{true} << "old.orv" << 1 << 1;
    QTest::newRow("No, then another name") << "old.orv" << QList<bool>{false} << "other.orv" << 2
                                           << 1;
    QTest::newRow("No, then cancel") << "old.orv" << QList<bool>{false} << QString() << 2 << 1;
    // Not a file: nothing to replace; the writer refuses it and says why.
    QTest::newRow("a pipe: no question") << "pipe" << QList<bool>{} << "pipe" << 1 << 0;
    QTest::newRow("a folder: no question") << "folder" << QList<bool>{} << "folder" << 1 << 0;
}

void TestUserDialogs::replacingAsksFirst()
{
    QFETCH(QString, first);
    QFETCH(QList<bool>, answers);
    QFETCH(QString, chosen);
    QFETCH(int, dialogsShown);
    QFETCH(int, questionsAsked);
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("old.orv")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QVERIFY(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600) == 0);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ScriptedDialogs dialogs;
    dialogs.answers.assign(answers.begin(), answers.end());
    dialogs.paths.push_back(dir.filePath(first));
    // A second path is queued only when the row expects a different name. When chosen equals
    // first, one path is enough; when chosen is empty, the used-up list stands for Cancel.
    if (chosen != first && !chosen.isEmpty())
        dialogs.paths.push_back(dir.filePath(chosen));
    FileDialogOptions options;
    // Differs from the temporary folder on purpose, so a second dialog that starts in dir.path()
    // must have taken it from the refused file.
    options.initialDir = QStringLiteral("/somewhere/else");

    const std::optional<QString> result = dialogs.saveFileName(options);
    QCOMPARE(result.value_or(QString()), chosen.isEmpty() ? QString() : dir.filePath(chosen));
    QCOMPARE(int(dialogs.saveDialogs.size()), dialogsShown);
    QCOMPARE(dialogs.questions.size(), questionsAsked);
    // The question names the file without its folder.
    if (questionsAsked > 0)
        QCOMPARE(dialogs.questions.front(),
                 QStringLiteral("\"old.orv\" already exists.\nDo you want to replace it?"));
    if (dialogsShown > 1) {
        QCOMPARE(dialogs.saveDialogs[1].initialDir, dir.path());
        QCOMPARE(dialogs.saveDialogs[1].initialName, QStringLiteral("old.orv"));
    }
}

void TestUserDialogs::qtReplaceQuestionDefaultsToNoAndReturnsToTheDialog()
{
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("old.orv")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    FileDialogOptions options;
    options.defaultExtension = QStringLiteral("orv");
    options.initialDir = dir.path();
    QString text, nameShownAgain, folderShownAgain;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Typed without an extension: a question about old.orv shows that the extension is added
    // before the check for an existing file.
    typeIntoFileDialog(QStringLiteral("old"));
    whenShown<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        icon = box->icon();
        // Armed here and not at the start of the test, where it could have acted on the first file
        // dialog.
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // Without the field the dialog is still closed, so saveFileName returns and the test
            // fails on the empty name instead of hanging.
            if (!name) {
                dialog->reject();
                return;
            }
            nameShownAgain = name->text();
            folderShownAgain = dialog->directory().path();
            // Cancelled: the dialog may still select the proposed file once it has read its
            // folder, and a typed name could lose to it.
            dialog->reject();
        });
        QTest::keyClick(box, Qt::Key_Return); // the default answer: No
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.saveFileName(options), std::optional<QString>());
    QCOMPARE(text, QStringLiteral("\"old.orv\" already exists.\nDo you want to replace it?"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(nameShownAgain, QStringLiteral("old.orv"));
    // Compared with symbolic links resolved, since a temporary folder reached through a link has
    // two spellings.
    QCOMPARE(folderShownAgain, QDir(dir.path()).canonicalPath());
}

void TestUserDialogs::qtReplaceQuestionYesReplaces()
{
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("old.orv")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    FileDialogOptions options;
    options.initialDir = dir.path();
    typeIntoFileDialog(QStringLiteral("old.orv"));
    // Yes has to be clicked, because Return picks No in this question, unlike in confirm.
    whenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    QtDialogs dialogs;
    QCOMPARE(dialogs.saveFileName(options), std::optional<QString>(dir.filePath("old.orv")));
}

void TestUserDialogs::saveDialogRefusesAMissingFolder()
{
    QTemporaryDir dir;
    FileDialogOptions options;
    options.defaultExtension = QStringLiteral("orv");
    options.initialDir = dir.path();
    options.pathMustExist = true;
    QString warning;
    // The typed folder does not exist, so with pathMustExist set the dialog has to warn instead of
    // returning the path.
    typeIntoFileDialog(QStringLiteral("nofolder/Sol"));
    whenShown<QMessageBox>([&](QMessageBox *box) {
        warning = box->text();
        // The dialog comes back for another name; the user gives up.
        whenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
        QTest::keyClick(box, Qt::Key_Return);
    });
    QtDialogs dialogs;
    // The result is empty because of the later Cancel; the warning naming the folder is what
    // proves the refusal.
    QCOMPARE(dialogs.saveFileName(options), std::nullopt);
    QVERIFY(warning.contains(QStringLiteral("nofolder")));
}

void TestUserDialogs::openDialogTakesNamesOfMissingFiles()
{
    QTemporaryDir dir;
    FileDialogOptions options;
    options.filter = QStringLiteral("Планетарные системы (Orbivex-2)|*.orv");
    options.defaultExtension = QStringLiteral("orv");
    options.initialDir = dir.path();
    // No such file is created, so the dialog must return the completed name and leave the missing
    // file to its caller. A warning box would block here, as no handler is armed for one.
    typeIntoFileDialog(QStringLiteral("missing"));
    QtDialogs dialogs;
    QCOMPARE(dialogs.openFileName(options), std::optional<QString>(dir.filePath("missing.orv")));
}

void TestUserDialogs::cancelGivesNothing()
{
    whenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    QtDialogs dialogs;
    // Cancelling gives no value at all, which is distinct from an empty path.
    QCOMPARE(dialogs.openFileName(FileDialogOptions()), std::nullopt);
}

// Written out in place of QTEST_MAIN, because Application::prepare() is called before the
// QApplication exists and the macro has no place for such a call.
int main(int argc, char **argv)
{
    Application::prepare();
    QApplication app(argc, argv);
    TestUserDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userdialogs.moc"
