// The program's typefaces come from named files of the font packages the project installs,
// and a text fitted to a box keeps the largest size at which it fits.

#include "platform/fontfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QtTest>

// Registers the enum with the meta-type system, through which the face column of the data table
// stores its values and QFETCH reads them back. The macro has to stand at global scope, outside
// the namespace below.
Q_DECLARE_METATYPE(FontFiles::Face)

namespace
{

// Takes a path relative to the source tree. A file that can't be opened gives an empty string,
// just like an empty file, so callers have to check for the content they expect.
QString sourceFile(const char *path)
{
    QFile file(QStringLiteral(ORBIVEX_SOURCE_DIR "/") + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Measures the text as a single line, independently of FontFiles::fitted(). Both limits are
// inclusive: a text exactly as wide as the box still fits.
bool fits(const QFont &font, const QString &text, QSize box)
{
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height();
}

} // namespace

class TestFontFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyFileIsReadFromItsPackage()
    {
        // The returned list has to be empty; comparing it with an empty list rather than testing
        // isEmpty() makes a failure print its entries.
        QCOMPARE(FontFiles::load(), QStringList());
        for (const FontFiles::FontFile &row : FontFiles::table()) {
            for (const char *path : {row.regular, row.bold}) {
                QVERIFY2(QFileInfo(QString::fromUtf8(path)).isFile(), path);
                QVERIFY2(QString::fromUtf8(path).startsWith(QStringLiteral("/usr/share/fonts/")),
                         path);
            }
        }
    }

    void facesResolveToTheirFiles_data()
    {
        QTest::addColumn<FontFiles::Face>("face");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");
        QTest::newRow("sans") << FontFiles::Face::Sans << false << "DejaVu Sans";
        QTest::newRow("sans bold") << FontFiles::Face::Sans << true << "DejaVu Sans";
        QTest::newRow("narrow") << FontFiles::Face::SansNarrow << false
                                << "Liberation Sans Narrow";
        // The bold flag has its own column because a family name alone doesn't tell the weight:
        // both sans rows expect "DejaVu Sans".
        QTest::newRow("serif bold") << FontFiles::Face::Serif << true << "Liberation Serif";
        QTest::newRow("mono") << FontFiles::Face::Mono << false << "DejaVu Sans Mono";
    }
    void facesResolveToTheirFiles()
    {
        QFETCH(FontFiles::Face, face);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        const QFont font = FontFiles::font(face, 16, bold);
        // QFontInfo describes the font that was really matched, not the one requested, so a silent
        // substitution shows up here as another family, weight or size.
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.pixelSize(), 16);
        QCOMPARE(FontFiles::families(face).first(), family);
        // A machine without the file still gets a like family and then a generic one.
        QVERIFY(FontFiles::families(face).size() >= 2);
    }

    void fittedKeepsTheLargestSizeThatFits_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("keepsItsSize");
        const QString heading = QStringLiteral("Свойства планет сол. системы:");
        // The first two rows share text and box and differ only in family, so the typeface alone
        // decides whether 16 pixels can stay.
        QTest::newRow("the heading in its own serif") << "Liberation Serif" << heading
                                                      << QSize(270, 19) << true;
        QTest::newRow("the heading in a wider serif") << "DejaVu Serif" << heading
                                                      << QSize(270, 19) << false;
        QTest::newRow("a short heading") << "DejaVu Serif" << QStringLiteral("Помощь:")
                                         << QSize(78, 19) << false;
        // Here the width is ample and the height of 12 is what forces a smaller size.
        QTest::newRow("a low box") << "Liberation Serif" << QStringLiteral("Помощь:")
                                   << QSize(200, 12) << false;
    }
    void fittedKeepsTheLargestSizeThatFits()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFETCH(QSize, box);
        QFETCH(bool, keepsItsSize);
        QFont font(family);
        font.setPixelSize(16);
        font.setBold(true);
        // Bold and underline are set only to see that they survive the fitting.
        font.setUnderline(true);
        const QFont result = FontFiles::fitted(font, text, box);
        QVERIFY(fits(result, text, box));
        QCOMPARE(result.pixelSize() == 16, keepsItsSize);
        QVERIFY(result.bold() && result.underline());
        // A reduced size must be the largest possible: if the result were 13, the text at 14 would
        // have to overflow. A font that kept its 16 is not tried at 17, because the starting size
        // is the upper limit.
        if (!keepsItsSize) {
            QFont larger = result;
            larger.setPixelSize(result.pixelSize() + 1);
            QVERIFY(!fits(larger, text, box));
        }
    }

    void fittedStopsAtItsSmallestSize()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        // 500 letters in 40 pixels leave 0.08 pixel for each, so no size can fit. The result is
        // then the lower limit of 6, with the text still too wide, which is why fits() is not
        // asked here.
        const QFont result = FontFiles::fitted(font, QString(500, QLatin1Char('W')), {40, 19});
        QCOMPARE(result.pixelSize(), 6);
    }

    // The packages whose files the table names are installed by the project's script and
    // required by its Debian package.
    void packagesAreInstalledAndRequired()
    {
        // The comparison includes the order of the packages, not just their names.
        QCOMPARE(FontFiles::packages(),
                 (QStringList{QStringLiteral("fonts-dejavu-core"), QStringLiteral("fonts-liberation")}));
        const QString installer = sourceFile("scripts/install-deps.sh");
        const QString packaging = sourceFile("packaging/CMakeLists.txt");
        static const QRegularExpression depends(
            QStringLiteral("CPACK_DEBIAN_PACKAGE_DEPENDS \"([^\"]*)\""));
        // Captures what stands between the quotes of the dependency setting. A missing file or
        // setting leaves it empty, which the next check reports before the packages are compared.
        const QString required = depends.match(packaging).captured(1);
        QVERIFY(!required.isEmpty());
        for (const QString &package : FontFiles::packages()) {
            // The word boundaries keep a name from matching inside a longer word:
            // "fonts-liberation" is not found in "fonts-liberation2".
            QVERIFY2(installer.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(package))),
                     qPrintable(package));
            // Entries are compared whole after splitting at a comma and a space, so the packaging
            // file must keep that separator and list these packages without a version condition.
            QVERIFY2(required.split(QStringLiteral(", ")).contains(package), qPrintable(package));
        }
    }
};

// Fonts and their metrics need a GUI application object, which this main function creates before
// the tests run.
QTEST_MAIN(TestFontFiles)
#include "tst_fontfiles.moc"
