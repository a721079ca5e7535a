/*
 * Checks the help window against fixed expectations: its geometry, labels, focus order and the
 * full wording of its three memos. Further tests check the word wrapping of TextWrap on its own.
 * One shown HelpWindow is built in initTestCase() and then read by the tests, so none of them may
 * change it; the test of modal results makes a window of its own. Since the memos hold text
 * already cut into lines, the helpers columns() and unwrapped() turn those lines back into table
 * cells and paragraphs before they are compared.
 */
#include "../uifixture.h"
#include "platform/bitmap.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/okbutton.h"
#include "ui/help/helptexts.h"
#include "ui/help/helpwindow.h"
#include "ui/help/textwrap.h"
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <memory>

using Rows = QList<QStringList>;
// Lets a list of break points be stored in a QVariant, which the "points" column of
// breakPoints_data() relies on.
Q_DECLARE_METATYPE(QList<TextWrap::BreakPoint>)

namespace
{

// The texts of a memo line's columns: the pieces between runs of two or more spaces.
QStringList columns(const QString &line)
{
    // A single space belongs to the text, so "Орбита -- 58*10E6 км" stays one piece while the
    // wider gap before the right-hand block splits the line.
    static const QRegularExpression gap(QStringLiteral(" {2,}"));
    // Trimming first keeps the indent of a centred block from counting as a column. An empty line
    // gives an empty list, which is what the {} rows in referenceData() stand for.
    return line.trimmed().split(gap, Qt::SkipEmptyParts);
}

// The width in pixels that a line of text may take. The viewport already leaves out the scroll bar
// and frame, and the document margin is lost on both sides.
int availableWidth(const Memo *memo)
{
    // The margin is a qreal; rounding it up makes the result err on the narrow side, so a line
    // that passes here does fit. A margin of 4 takes 8 px.
    return memo->viewport()->width() - 2 * qCeil(memo->document()->documentMargin());
}

// Rebuilds a paragraph from wrapped lines: a line ending in a hyphen joins the next one (a
// dash standing alone at the end of a line is a word of its own).
QString unwrapped(const QStringList &lines)
{
    // Joins with one space where a line ended between words and with nothing where a word was
    // split: "плане-", "ты и", "вид" becomes "планеты и вид". The line-end hyphen is dropped
    // without asking whether wrapping put it there, so the texts compared this way must not have a
    // word broken at a hyphen of its own.
    QString text;
    bool joinNext = false;
    for (const QString &line : lines) {
        // joinNext still describes the line before this one here; it must be read before the next
        // statement overwrites it.
        if (!text.isEmpty() && !joinNext)
            text += QLatin1Char(' ');
        // A line such as "группа «Orbits» -" ends in a dash with a space before it, so the dash is
        // kept and the next line follows after a space.
        joinNext = line.endsWith(QLatin1Char('-')) && !line.endsWith(QLatin1String(" -"));
        text += joinNext ? line.chopped(1) : line;
    }
    return text;
}

} // namespace

// The fixture for the help window in its source language. QTest runs each slot once per row of the
// slot with the same name and the suffix _data, or just once where there is no such slot.
class TestHelp : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Form> m_mainForm; // the first form made is the main one
    // Shared by the tests and shown for the whole run; declared after m_mainForm so that it would
    // also be destroyed before it.
    std::unique_ptr<HelpWindow> m_form;

private slots:
    // The main form has to exist before the help window is made, or the help window would itself
    // be the first form. Waiting for exposure matters because later tests measure viewports, whose
    // sizes are settled once the window is really on screen.
    void initTestCase()
    {
        m_mainForm = std::make_unique<Form>();
        m_form = std::make_unique<HelpWindow>();
        m_form->create();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    // Takes the windows down in the reverse of the order they were made, the main form last.
    void cleanupTestCase()
    {
        m_form.reset();
        m_mainForm.reset();
    }

    // Pins the layout to the pixel. The reference memo ends at 293 + 111 = 404, the button starts
    // at 410 and ends at 434, inside the height of 436; a change of one rectangle has to be
    // checked against its neighbours in the same way.
    void windowLayout()
    {
        QCOMPARE(m_form->caption(), QStringLiteral("Окно помоши/об авторе."));
        QCOMPARE(m_form->frameStyle(), Form::FrameStyle::Dialog);
        QCOMPARE(m_form->size(), QSize(302, 436));
        QCOMPARE(fixtures::child<Memo>(*m_form, "about")->geometry(), QRect(2, 21, 165, 110));
        QCOMPARE(fixtures::child<QLabel>(*m_form, "portrait")->geometry(), QRect(174, 16, 119, 121));
        QCOMPARE(fixtures::child<Memo>(*m_form, "help")->geometry(), QRect(2, 150, 298, 124));
        QCOMPARE(fixtures::child<Memo>(*m_form, "reference")->geometry(), QRect(2, 293, 298, 111));
        QCOMPARE(fixtures::child<OkButton>(*m_form, "ok")->geometry(), QRect(88, 410, 137, 24));
        QCOMPARE(fixtures::child<OkButton>(*m_form, "ok")->text(), QStringLiteral("OK"));
        // The portrait is stretched to the label's fixed 119 by 121 px whatever the size of the
        // picture.
        QVERIFY(fixtures::child<QLabel>(*m_form, "portrait")->hasScaledContents());
    }

    // The rectangles are expected values for the three captions; the number picks the label in
    // labels() and counts from 1.
    void labels_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Label1") << 1 << QStringLiteral("Об авторе:") << QRect(4, 2, 91, 19);
        QTest::newRow("Label2") << 2 << QStringLiteral("Помощь:") << QRect(4, 130, 78, 19);
        QTest::newRow("Label3") << 3 << QStringLiteral("Свойства планет сол. системы:")
                                << QRect(5, 272, 270, 19);
    }

    void labels()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        // The array is in the order of the rows, so number 1 is at index 0. A new row needs a new
        // entry here as well, or the index runs past the end.
        const Label *label = std::array{fixtures::child<Label>(*m_form, "aboutCaption"), fixtures::child<Label>(*m_form, "helpCaption"), fixtures::child<Label>(*m_form, "referenceCaption")}[number - 1];
        QCOMPARE(label->text(), text);
        QCOMPARE(label->geometry(), geometry);
        // QFontInfo describes the font the system actually matched, while label->font() would
        // merely repeat what was asked for. A machine without a suitable serif font therefore
        // fails here.
        const QFontInfo font(label->font());
        QVERIFY(font.bold());
        QVERIFY(font.underline());
        QCOMPARE(font.pixelSize(), 16);
        QVERIFY2(font.family().contains(QStringLiteral("Serif")), qPrintable(font.family()));
        QCOMPARE(label->palette().color(QPalette::WindowText).rgb(), Green);
        // The geometry is fixed, so a text wider or taller than it would be cut off. The advance
        // is measured in the label's own bold font.
        QVERIFY(label->fontMetrics().horizontalAdvance(text) <= geometry.width());
        QVERIFY(label->fontMetrics().height() <= geometry.height());
    }

    // The scroll bar being always on keeps the viewport at one width however long the text is, and
    // the lines were wrapped for that width.
    void memosAreReadOnlyWithAVerticalBar()
    {
        for (const Memo *memo : {fixtures::child<Memo>(*m_form, "about"), fixtures::child<Memo>(*m_form, "help"), fixtures::child<Memo>(*m_form, "reference")}) {
            QVERIFY(memo->isReadOnly());
            QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QVERIFY(!memo->accessibleName().isEmpty());
        }
        QCOMPARE(fixtures::child<Memo>(*m_form, "about")->font(), m_form->font());
        QCOMPARE(fixtures::child<Memo>(*m_form, "help")->font(), m_form->font());
        QCOMPARE(m_form->font().pixelSize(), 10);
        // The size asked for is checked above; this checks that the matched font really has 10 px,
        // since the line widths depend on it.
        QCOMPARE(QFontInfo(fixtures::child<Memo>(*m_form, "about")->font()).pixelSize(), 10);
        // The table in this memo is lined up with spaces, which works just with characters of
        // equal width.
        QVERIFY(QFontInfo(fixtures::child<Memo>(*m_form, "reference")->font()).fixedPitch());
    }

    // Walks the focus chain from the first memo and notes each stop the Tab key would make.
    void focusGoesFromMemoToMemoToOkToLanguage()
    {
        QList<QWidget *> order;
        QWidget *widget = fixtures::child<Memo>(*m_form, "about");
        // Five stops are noted, and after the fifth the walk has moved on once more. The widget
        // must then be the first memo again, which proves that the ring is closed and has no sixth
        // stop.
        for (int i = 0; i < 5; ++i) {
            order << widget;
            // The chain also holds widgets that Tab passes over, such as labels and viewports. The
            // step comes before the test so that the current widget, which does take Tab, is left
            // behind.
            do
                widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus));
        }
        const QList<QWidget *> expected = {
            fixtures::child<Memo>(*m_form, "about"), fixtures::child<Memo>(*m_form, "help"),
            fixtures::child<Memo>(*m_form, "reference"), fixtures::child<OkButton>(*m_form, "ok"),
            fixtures::child<QComboBox>(*m_form, "language")};
        QCOMPARE(order, expected);
        QCOMPARE(widget, fixtures::child<Memo>(*m_form, "about"));
    }

    // Every line is laid out as one line of the memo and nothing reaches past its width.
    void everyLineFitsItsMemo_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("about") << 1;
        QTest::newRow("help") << 2;
        QTest::newRow("solar system") << 3;
    }

    // Measures each text block twice: by the lines the layout made of it and by the advance of its
    // text. The first shows that the memo did not wrap a line again, the second that nothing is
    // hidden at the right.
    void everyLineFitsItsMemo()
    {
        QFETCH(int, number);
        const Memo *memo = std::array{fixtures::child<Memo>(*m_form, "about"), fixtures::child<Memo>(*m_form, "help"), fixtures::child<Memo>(*m_form, "reference")}[number - 1];
        auto *layout = qobject_cast<QPlainTextDocumentLayout *>(memo->document()->documentLayout());
        QVERIFY(layout);
        const int width = availableWidth(memo);
        // The about memo is 165 px wide in all and cannot reach 200. The other two are 298 px
        // wide, and after scroll bar and margins more than 200 must be left.
        QVERIFY(width > 200 || number == 1);
        int lines = 0;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            // A plain text document lays its blocks out on demand. Without this call a block
            // outside the visible part could report no lines at all.
            layout->ensureBlockLayout(block);
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
            QVERIFY2(memo->fontMetrics().horizontalAdvance(block.text()) <= width,
                     qPrintable(block.text()));
            ++lines;
        }
        // Guards against an empty or nearly empty memo, for which the loop above would pass
        // without testing much.
        QVERIFY(lines > 10);
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    }

    // The text is searched with its line breaks in place, so each of these names must also stand
    // whole within one line.
    void aboutTextNamesThisProgram()
    {
        const QString text = fixtures::child<Memo>(*m_form, "about")->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Orbivex - 2")));
        QVERIFY(text.contains(QStringLiteral("C++")));
        QVERIFY(text.contains(QStringLiteral("Qt")));
        QVERIFY(fixtures::child<Memo>(*m_form, "about")->lines().size() >= 12);
    }

    // Finds the headings in order, measures how well each is centred and then looks for the
    // closing paragraph. A missing heading gives -1, which fails the comparison with the previous
    // position.
    void helpHasItsSectionsWithCentredHeadings()
    {
        const QStringList lines = fixtures::child<Memo>(*m_form, "help")->lines();
        const QStringList headings = {QStringLiteral("ГЛАВНОЕ ОКНО."),
                                      QStringLiteral("ОКНО ПРОПОРЦИЙ."),
                                      QStringLiteral("ОКНО ОПЦИЙ.")};
        const QFontMetrics metrics = fixtures::child<Memo>(*m_form, "help")->fontMetrics();
        const int width = availableWidth(fixtures::child<Memo>(*m_form, "help"));
        qsizetype previous = 0; // the introduction comes first
        for (const QString &heading : headings) {
            // The pattern asks for leading spaces and nothing after the heading, so the same words
            // inside a sentence do not count. The heading is escaped because its full stop would
            // otherwise match any character.
            const qsizetype at = lines.indexOf(QRegularExpression(
                QStringLiteral("^ +") + QRegularExpression::escape(heading) + QLatin1Char('$')));
            QVERIFY2(at > previous, qPrintable(heading));
            const int left =
                metrics.horizontalAdvance(lines.at(at)) - metrics.horizontalAdvance(heading);
            const int right = width - metrics.horizontalAdvance(lines.at(at));
            // Centring is done with whole spaces, and one more space moves the difference by two
            // space widths, so the nearest fit is off by at most one; the extra pixel allows for
            // rounding. With 3 px spaces and 170 px to share out, 28 spaces leave 84 px at the
            // left and 86 px at the right.
            QVERIFY2(qAbs(left - right) <= metrics.horizontalAdvance(QLatin1Char(' ')) + 1,
                     qPrintable(QStringLiteral("%1: %2 px left, %3 px right")
                                    .arg(lines.at(at))
                                    .arg(left)
                                    .arg(right)));
            previous = at;
        }
        // The closing paragraph follows an empty line after the last section.
        const qsizetype empty = lines.indexOf(QString(), previous);
        // Demands at least one line of text between the last heading and the empty line; it also
        // fails when there is no empty line, as the index is then -1.
        QVERIFY(empty > previous + 1);
        QVERIFY(empty + 1 < lines.size());
        QVERIFY(!lines.last().isEmpty());
        // The phrase looked for may be split over two lines, so the lines are joined first.
        const QString closing = unwrapped(lines.mid(empty + 1));
        QVERIFY2(closing.contains(QStringLiteral("Солнечную систему")), qPrintable(closing));
    }

    // Each section of the help, unwrapped, reads as a whole: a word lost, changed or moved to
    // another section shows here, not only a heading.
    void helpSectionsReadInFull_data()
    {
        QTest::addColumn<QString>("heading"); // empty: the introduction; "-": the closing
        QTest::addColumn<QString>("text");
        QTest::newRow("introduction")
            << QString()
            << QStringLiteral("Эта программа позволяет построить модель планетной системы и "
                              "наблюдать за движением её планет в ускоренном времени. На первый "
                              "взгляд она кажется сложной, но на самом деле это не так.");
        QTest::newRow("main window")
            << QStringLiteral("ГЛАВНОЕ ОКНО.")
            << QStringLiteral(
                   "Существующие планеты делаются активными, то есть доступными для изменений, "
                   "кнопками группы «Properties» панели «Name». Чтобы дать активной планете "
                   "новое имя, щёлкните по её старому имени и наберите новое. Чтобы создать "
                   "новую планету, выберите последнюю созданную планету и нажмите кнопку выбора "
                   "следующей планеты ещё раз. Свойства планеты определяют её место, вид и "
                   "движение. В группе «Properties» можно изменять «Mass» (массу, в кг), "
                   "«Speed» (скорость, в км/с), «Radius» (радиус, в км) и «Planet type» (тип "
                   "планеты, от которого зависит её вид), но не зависящие от них «Orbit» "
                   "(расстояние от солнца, в км) и «Year» (период обращения, в земных годах). "
                   "Чтобы изменить свойство, нажмите кнопку его изменения и держите её, пока "
                   "значение не станет нужным. Свойства меняются, пока модель стоит на паузе. "
                   "Группа «Time» показывает время, разбитое на разряды: «Миллиарды», "
                   "«Миллионы», «Тысячи», «Годы» и «Тысячные». Группа «Options» открывает окна "
                   "«Proportions» и «Disk options», включает и выключает паузу и завершает "
                   "работу программы.");
        QTest::newRow("proportions window")
            << QStringLiteral("ОКНО ПРОПОРЦИЙ.")
            << QStringLiteral("Здесь меняются пропорции модели: группа «Time» задаёт скорость, "
                              "с которой идёт время, группа «Orbits» - размер видимой части "
                              "пространства, группа «Radiuses» - масштаб, в котором нарисованы "
                              "все планеты, кроме солнца, группа «Angle» - угол поворота "
                              "активной планеты.");
        QTest::newRow("disk options window")
            << QStringLiteral("ОКНО ОПЦИЙ.")
            << QStringLiteral("Здесь можно создать новую систему, сохранить систему в файл, "
                              "загрузить её из файла или открыть это окно помощи.");
        QTest::newRow("closing")
            << QStringLiteral("-")
            << QStringLiteral("Вы можете, например, смоделировать нашу Солнечную систему и "
                              "посмотреть, как она работает. Для этого ниже приведены свойства "
                              "всех её планет, а готовая модель лежит в папке «Saved» в файле "
                              "«Solar system.orv».");
    }

    // Cuts the memo into sections and compares the one that belongs to the row. The whole memo is
    // cut again for each row, so every row also checks the order of the headings.
    void helpSectionsReadInFull()
    {
        QFETCH(QString, heading);
        QFETCH(QString, text);
        // The memo's lines cut into sections at the centred headings and the empty line.
        QList<QStringList> sections{{}};
        QStringList headings{QString()};
        for (const QString &line : fixtures::child<Memo>(*m_form, "help")->lines()) {
            // The indent is what marks a heading, so a line of body text must not begin with a
            // space.
            if (line.startsWith(QLatin1Char(' '))) {
                headings << line.trimmed();
                sections.append(QStringList());
            } else if (line.isEmpty()) {
                headings << QStringLiteral("-");
                sections.append(QStringList());
            } else {
                sections.last() << line;
            }
        }
        // Has to come before the lookup below: once the headings are known to be complete,
        // indexOf() cannot return -1 for a heading of the data rows.
        QCOMPARE(headings, (QStringList{QString(), "ГЛАВНОЕ ОКНО.", "ОКНО ПРОПОРЦИЙ.",
                                         "ОКНО ОПЦИЙ.", "-"}));
        QCOMPARE(unwrapped(sections.at(headings.indexOf(heading))), text);
    }

    void referenceData()
    {
        const Rows expected = {{"СОЛНЦЕ:"},
                               {"Радиус -- 700 000 км"},
                               {"Масса -- 1.989*10E30 кг"},
                               {"Тип -- Звезда"},
                               {},
                               {"МЕРКУРИЙ:", "ВЕНЕРА:"},
                               {"Орбита -- 58*10E6 км", "Орбита -- 108*10E6 км"},
                               {"Год -- 0.241 года", "Год -- 0.616 года"},
                               {"Радиус -- 2439 км", "Радиус -- 6051 км"},
                               {"Масса -- 0.33*10E24 кг", "Масса -- 4.87*10E24 кг"},
                               {"Скорость -- 47.83 км/с", "Скорость -- 34.25 км/с"},
                               {"Тип -- Планета", "Тип -- Планета"},
                               {},
                               {"ЗЕМЛЯ:", "МАРС:"},
                               {"Орбита -- 149*10E6 км", "Орбита -- 228*10E6 км"},
                               {"Год -- 1 год", "Год -- 1.88 года"},
                               {"Радиус -- 6378 км", "Радиус -- 3397 км"},
                               {"Масса -- 5.97*10E24 кг", "Масса -- 0.64*10E24 кг"},
                               {"Скорость -- 29.16 км/с", "Скорость -- 23.58 км/с"},
                               {"Тип -- Планета", "Тип -- Планета"},
                               {},
                               {"ЮПИТЕР:", "САТУРН:"},
                               {"Орбита -- 778*10E6 км", "Орбита -- 1427*10E6 км"},
                               {"Год -- 11.82 года", "Год -- 29.49 года"},
                               {"Радиус -- 71900 км", "Радиус -- 60000 км"},
                               {"Масса -- 1898*10E24 кг", "Масса -- 568*10E24 кг"},
                               {"Скорость -- 12.76 км/с", "Скорость -- 9.423 км/с"},
                               {"Тип -- Планета", "Тип -- Планета"},
                               {},
                               {"УРАН:", "НЕПТУН:"},
                               {"Орбита -- 2870*10E6 км", "Орбита -- 4497*10E6 км"},
                               {"Год -- 84 года", "Год -- 164.8 года"},
                               {"Радиус -- 25500 км", "Радиус -- 24500 км"},
                               {"Масса -- 86.8*10E24 кг", "Масса -- 102*10E24 кг"},
                               {"Скорость -- 6.645 км/с", "Скорость -- 5.309 км/с"},
                               {"Тип -- Планета", "Тип -- Планета"},
                               {},
                               {"ПЛУТОН:"},
                               {"Орбита -- 5900*10E6 км"},
                               {"Год -- 247.66 года"},
                               {"Радиус -- 1500 км"},
                               {"Масса -- 0.01*10E24 кг"},
                               {"Скорость -- 4.742 км/с"},
                               {"Тип -- Планета"},
                               {},
                               {"2000.345 года (5 мая 2000) - дата парада планет."}};
        const QStringList lines = fixtures::child<Memo>(*m_form, "reference")->lines();
        // Keeps lines.at(i) within range below and makes sure that something is left for the
        // remark after the table.
        QVERIFY(lines.size() > expected.size());
        Rows rows;
        // The last expected row is a sentence and is compared as it stands, without trimming or
        // splitting; the rows before it go through columns().
        for (qsizetype i = 0; i < expected.size(); ++i)
            rows << (i + 1 == expected.size() ? QStringList{lines.at(i)} : columns(lines.at(i)));
        QCOMPARE(rows, expected);
        const QString remark = unwrapped(lines.mid(expected.size()));
        QVERIFY2(remark.contains(QStringLiteral("положение планет")), qPrintable(remark));
    }

    // In the memo's monospace font, characters are columns: the right blocks of the pairs
    // start in one column and the single blocks stand in the middle of the pairs' width.
    void referenceColumnsLineUp()
    {
        const QStringList lines = fixtures::child<Memo>(*m_form, "reference")->lines();
        QSet<qsizetype> rightStarts;
        qsizetype pairsWidth = 0;
        // Collects the start of the right-hand cell from each line with two cells, and the length
        // of the longest such line.
        for (const QString &line : lines) {
            if (columns(line).size() == 2) {
                // The search runs from the end because both cells can hold the same text: in a
                // line with "Тип -- Планета" twice, a search from the start would find the left
                // one.
                rightStarts.insert(line.lastIndexOf(columns(line).last()));
                pairsWidth = std::max(pairsWidth, line.size());
            }
        }
        // A set holds equal positions once, so one entry means that all the pairs agree. No pairs
        // at all would give 0 and fail too.
        QCOMPARE(rightStarts.size(), 1);
        for (const auto &[first, count] : {std::pair{0, 4}, std::pair{37, 7}}) {
            const QStringList block = lines.mid(first, count);
            qsizetype indent = -1, widest = 0;
            for (const QString &line : block) {
                // Counts the leading spaces, provided the line has none at its end. All lines of a
                // block must share this indent, so the block is moved to the middle as a whole.
                const qsizetype lead = line.size() - line.trimmed().size();
                QVERIFY(indent < 0 || lead == indent);
                indent = lead;
                widest = std::max(widest, line.trimmed().size());
            }
            // The difference between the right and left margins, where 1 is left over when the
            // space is odd. For a pairs' width of 50 and a widest line of 23, an indent of 13
            // leaves 14 at the right: 2 * 13 + 23 - 50 = -1.
            QVERIFY2(qAbs(2 * indent + widest - pairsWidth) <= 1, qPrintable(block.first()));
        }
    }

    // Uses its own window, as the shared one must stay open for the other tests.
    void okClosesWithTheOkResult()
    {
        HelpWindow form;
        bool iconShown = false;
        // showModal() does not return until the window closes, so the click has to be queued
        // beforehand; the timer fires once the modal loop runs. The icon's state is stored and
        // checked later because a QVERIFY inside the lambda would leave the lambda alone, not the
        // test.
        QTimer::singleShot(0, &form, [&] {
            iconShown = !fixtures::child<OkButton>(form, "ok")->icon().isNull();
            QTest::mouseClick(fixtures::child<OkButton>(form, "ok"), Qt::LeftButton);
        });
        QCOMPARE(form.showModal(), HelpWindow::OkResult);
        QVERIFY2(iconShown, "the OK button shows the standard OK icon");
        QVERIFY(!form.isVisible());
        // The same window is shown again and closed without the button, which must give 0.
        QTimer::singleShot(0, &form, [&] { form.close(); });
        QCOMPARE(form.showModal(), 0);
    }

    // A point holds the number of characters before the break and whether a hyphen must be added
    // there. For "планетарной" the breaks after 3, 5 and 8 characters give пла-не-тар-ной.
    void breakPoints_data()
    {
        using Points = QList<TextWrap::BreakPoint>;
        QTest::addColumn<QString>("word");
        QTest::addColumn<Points>("points");
        QTest::newRow("пла-не-тар-ной")
            << QStringLiteral("планетарной") << Points{{3, true}, {5, true}, {8, true}};
        QTest::newRow("дви-же-ние") << QStringLiteral("движение") << Points{{3, true}, {5, true}};
        QTest::newRow("ус-ко-рен-ном, no single letter")
            << QStringLiteral("ускоренном") << Points{{2, true}, {4, true}, {7, true}};
        QTest::newRow("подъ-езд after the hard sign")
            << QStringLiteral("подъезд") << Points{{4, true}};
        // Positions count from the start of the whole string, quotation mark included, so the
        // first break of «Мил-ли-ар-ды», is at 4 and not at 3.
        QTest::newRow("punctuation around")
            << QStringLiteral("«Миллиарды»,") << Points{{4, true}, {6, true}, {8, true}};
        // "программа-" is 10 characters long and already ends in a hyphen, so the break there is
        // marked false. There is no break at 9, which would part the word from its hyphen.
        QTest::newRow("after a hyphen of the word")
            << QStringLiteral("программа-генератор")
            << Points{{4, true}, {7, true}, {10, false}, {12, true}, {14, true}, {16, true}};
        QTest::newRow("short word") << QStringLiteral("окно") << Points{{2, true}};
        QTest::newRow("two letters") << QStringLiteral("он") << Points{};
        QTest::newRow("Latin") << QStringLiteral("«Properties»") << Points{};
        QTest::newRow("number") << QStringLiteral("2000.345") << Points{};
    }

    void breakPoints()
    {
        QFETCH(QString, word);
        QFETCH(QList<TextWrap::BreakPoint>, points);
        QCOMPARE(TextWrap::breakPoints(word), points);
    }

    void wrappingKeepsEveryWord_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("60 px") << 60;
        QTest::newRow("100 px") << 100;
        QTest::newRow("170 px") << 170;
        QTest::newRow("wider than the text") << 5000;
    }

    // Wraps one paragraph at several widths, checks each line against the width and puts the
    // paragraph together again. The paragraph has no hyphen of its own, so each one that
    // unwrapped() removes was added by the wrapping.
    void wrappingKeepsEveryWord()
    {
        QFETCH(int, width);
        const QString paragraph = QStringLiteral(
            "Свойства планеты определяют её место, вид и движение в ускоренном времени.");
        const QFontMetrics metrics(fixtures::child<Memo>(*m_form, "help")->font());
        const QStringList lines = TextWrap::wrapParagraph(paragraph, metrics, width);
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        QCOMPARE(unwrapped(lines), paragraph);
        // Compares two conditions, so it works both ways: the text must stay on one line at 5000
        // px and must be broken at each smaller width.
        QCOMPARE(lines.size() == 1, width == 5000);
    }

    // A Latin word has no break points, so it cannot be made to fit 20 px. It is then put on a
    // line by itself, too wide but whole, and the short words around it keep their own lines.
    void wordTooLongForAnyLineStandsAlone()
    {
        const QFontMetrics metrics(fixtures::child<Memo>(*m_form, "help")->font());
        const QStringList lines =
            TextWrap::wrapParagraph(QStringLiteral("и Orbivex и"), metrics, 20);
        QCOMPARE(lines, (QStringList{"и", "Orbivex", "и"}));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it, as
// done below.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
