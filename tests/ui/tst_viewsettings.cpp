// The view's choices as the settings remember them.

#include "ui/viewsettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Each test works on an ini file in its own temporary directory, so neither the user's stored
// settings nor another test's values can reach it.
class TestViewSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWhenNothingIsStored()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("view.ini")), QSettings::IniFormat);
        const ViewSettings read = ViewSettings::read(settings);
        QCOMPARE(read, ViewSettings());
        // The comparison above only shows that both sides agree. These checks pin the defaults
        // themselves: three options off, window fitting on.
        QVERIFY(!read.view.orbitPaths && !read.view.nameLabels && !read.view.brightMarker);
        QVERIFY(read.fitWindow);
    }

    // Every choice comes back as written, alone and together, across a new settings object.
    void choicesComeBack_data()
    {
        QTest::addColumn<bool>("paths");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<bool>("bright");
        QTest::addColumn<bool>("fit");
        // The first four rows each move one choice away from its default, so two settings stored
        // under each other's key would show up.
        QTest::newRow("paths") << true << false << false << true;
        QTest::newRow("labels") << false << true << false << true;
        QTest::newRow("bright marker") << false << false << true << true;
        QTest::newRow("not fitted") << false << false << false << false;
        QTest::newRow("all on, not fitted") << true << true << true << false;
    }
    void choicesComeBack()
    {
        QFETCH(bool, paths);
        QFETCH(bool, labels);
        QFETCH(bool, bright);
        QFETCH(bool, fit);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("view.ini"));
        ViewSettings written;
        written.view = ViewOptions{paths, labels, bright};
        written.fitWindow = fit;
        {
            QSettings settings(file, QSettings::IniFormat);
            written.write(settings);
        }
        QSettings settings(file, QSettings::IniFormat);
        QCOMPARE(ViewSettings::read(settings), written);
    }

    // A value edited by hand into something else leaves that choice at its default.
    void anUnreadableValueKeepsTheDefault()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("view.ini"));
        {
            QSettings settings(file, QSettings::IniFormat);
            // QVariant::toBool would turn "maybe" into true, so the reader has to reject the text
            // itself for orbitPaths to stay false.
            settings.setValue(QStringLiteral("view/orbitPaths"), QStringLiteral("maybe"));
            settings.setValue(QStringLiteral("view/fitWindow"), 7);
            // Spaces and capitals are tolerated. The default is false, so reading true shows that
            // the stored text was accepted.
            settings.setValue(QStringLiteral("view/nameLabels"), QStringLiteral(" TRUE "));
        }
        QSettings settings(file, QSettings::IniFormat);
        const ViewSettings read = ViewSettings::read(settings);
        QVERIFY(!read.view.orbitPaths);
        QVERIFY(read.fitWindow);
        QVERIFY(read.view.nameLabels);
    }
};

QTEST_MAIN(TestViewSettings)
#include "tst_viewsettings.moc"
