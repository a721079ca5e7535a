/*
 * Saves and loads one fixed system while switching the program's language, and expects identical
 * bytes throughout; then feeds in two faulty files and expects the refusal in the language in use.
 * system() builds the state and save() turns it into bytes through a folder the tests share. The
 * language and the decimal separator are global, so init sets the separator before each data row
 * and cleanup puts the language back after it.
 */
#include "../support/modelfixtures.h"
#include "model/systemops.h"
#include "persist/systemfile.h"
#include "platform/exceptions.h"
#include "platform/language.h"
#include "platform/numbers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The language of the texts touches no system file: what one language saves, another loads
// and saves again byte for byte, and the same system saves the same bytes in each. Only the
// messages of a refused file read in the language.
class TestFileLanguages : public QObject
{
    Q_OBJECT

private:
    // Shared by the data rows, which write the same file names again; the folder goes when the
    // test object does.
    QTemporaryDir m_dir;

    static SystemState system()
    {
        // Built from scratch on each call, so two calls give equal systems and a difference in the
        // saved bytes can come only from the language.
        SystemState state;
        ResetSystem(state);
        state.SimYears = 12.345L;
        const QStringList types{PlanetTypes::Earth, PlanetTypes::Mars, PlanetTypes::Saturn};
        // The passes give 10, 17 and 24 as the first argument, radii of 3000, 6000 and 9000, and
        // angles of 0, 0.5 and 1.
        for (int i = 0; i < types.size(); ++i) {
            TPlanet &p =
                fixtures::add(state, fixtures::planet(10 + 7 * i, 3000.0L * (i + 1), types.at(i)));
            // The names are Cyrillic in each language, because a name is the user's data and must
            // not be translated.
            p.Name = QStringLiteral("Планета %1").arg(i + 1);
            p.Angle = 0.5L * i;
        }
        state.ActivePlanet = 2;
        return state;
    }

    QByteArray save(const SystemState &state, const QString &name)
    {
        // Callers choose the name, because savedUnderOneLoadsUnderAnother reads "saved.orv" back
        // later.
        const QString path = m_dir.filePath(name);
        SaveSystemFile(state, path);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init() { setDecimalSeparator(QLatin1Char('.')); }
    // Runs after a failed row too, so a language left on by one row cannot reach the next. The
    // empty code selects the source texts.
    void cleanup() { Language::use({}); }

    void savedUnderOneLoadsUnderAnother_data()
    {
        // The codes are those Language::use takes; the rows cover both directions between
        // translations and the source texts.
        QTest::addColumn<QString>("saving");
        QTest::addColumn<QString>("loading");
        QTest::newRow("en, then ru") << "en"
                                     << "ru";
        QTest::newRow("ru, then en") << "ru"
                                     << "en";
        QTest::newRow("source, then ru") << ""
                                         << "ru";
        QTest::newRow("en, then source") << "en"
                                         << "";
    }

    void savedUnderOneLoadsUnderAnother()
    {
        QFETCH(QString, saving);
        QFETCH(QString, loading);
        QVERIFY(Language::use({}));
        // The reference bytes are made under the source texts, before either language of the row
        // is switched on.
        const QByteArray source = save(system(), QStringLiteral("source.orv"));

        QVERIFY(Language::use(saving));
        const QByteArray saved = save(system(), QStringLiteral("saved.orv"));
        QCOMPARE(saved, source);

        // Switched before reading, so that parsing as well as the second save runs in the other
        // language.
        QVERIFY(Language::use(loading));
        SystemState loaded;
        ResetSystem(loaded);
        ApplyLoadedSystem(loaded, ReadSystemFile(m_dir.filePath(QStringLiteral("saved.orv"))));
        QCOMPARE(loaded.PlanetCount, 3);
        QCOMPARE(loaded.Planets[1]->Name, QStringLiteral("Планета 1"));
        // The type has to come back as the same constant, not as a translated word.
        QCOMPARE(loaded.Planets[3]->PlanetType, PlanetTypes::Saturn);
        // Compared with the first bytes of all, which closes the chain: source, saving language,
        // loading language.
        QCOMPARE(save(loaded, QStringLiteral("again.orv")), source);
    }

    // A refusal names the value, its line and the file in the language in use; the source
    // texts are the messages as they always were.
    void refusalsInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // The source and "en" rows expect the same text, so an English translation that drifts
        // from the source shows up.
        QTest::newRow("source")
            << ""
            << "The number of planets '51' on line 5 of bad.orv lies outside 0 to 50";
        QTest::newRow("en")
            << "en"
            << "The number of planets '51' on line 5 of bad.orv lies outside 0 to 50";
        QTest::newRow("ru") << "ru"
                            << "Число планет '51' в строке 5 файла bad.orv вне пределов от 0 "
                               "до 50";
    }

    void refusalsInTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QVERIFY(Language::use(code));
        try {
            ParseSystemFile("0\r\nSun\r\n700000\r\n1.9E30\r\n51\r\n", QStringLiteral("bad.orv"));
            QFAIL("the file was accepted");
        } catch (const Exception &error) {
            QCOMPARE(error.message(), message);
        }
    }

    void planetValuesNameThePlanet_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("start");
        // Only the beginning is given, since the range that follows is not what this test is
        // about.
        QTest::newRow("source") << ""
                                << "Planet 1's speed '0' on line 8";
        QTest::newRow("ru") << "ru"
                            << "Скорость планеты 1 '0' в строке 8";
    }

    void planetValuesNameThePlanet()
    {
        QFETCH(QString, code);
        QFETCH(QString, start);
        QVERIFY(Language::use(code));
        try {
            ParseSystemFile("0\r\nSun\r\n700000\r\n1.9E30\r\n1\r\nP\r\n3000\r\n0\r\n");
            QFAIL("the file was accepted");
        } catch (const Exception &error) {
            QVERIFY2(error.message().startsWith(start), qPrintable(error.message()));
        }
    }
};

// The guiless form creates a core application only, so these tests need no display.
QTEST_GUILESS_MAIN(TestFileLanguages)
#include "tst_filelanguages.moc"
