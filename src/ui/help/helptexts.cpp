/*
 * Turns the help window's texts into finished lines, built anew on each call with no state kept. A
 * text is looked up in the "HelpWindow" translation context first and laid out afterwards, because
 * a translation can be longer or shorter than its source. Running text goes through wrapped() and
 * section headings through TextWrap::centredLine, both measuring with the font's metrics against
 * the pixel width. The reference data is laid out by character count instead: one block of lines
 * per body, joined in pairs by sideBySide and padded with spaces.
 */
#include "ui/help/helptexts.h"
#include "model/solarsystem.h"
#include "ui/help/textwrap.h"
#include <QCoreApplication>
#include <algorithm>

namespace HelpTexts
{
namespace
{

// The names of the reference's bodies, translated only where the window shows them: the
// model and the system files keep them as they are.
[[maybe_unused]] constexpr const char *BodyNames[] = {
    QT_TRANSLATE_NOOP("HelpWindow", "Солнце"), QT_TRANSLATE_NOOP("HelpWindow", "Меркурий"),
    QT_TRANSLATE_NOOP("HelpWindow", "Венера"), QT_TRANSLATE_NOOP("HelpWindow", "Земля"),
    QT_TRANSLATE_NOOP("HelpWindow", "Марс"),   QT_TRANSLATE_NOOP("HelpWindow", "Юпитер"),
    QT_TRANSLATE_NOOP("HelpWindow", "Сатурн"), QT_TRANSLATE_NOOP("HelpWindow", "Уран"),
    QT_TRANSLATE_NOOP("HelpWindow", "Нептун"), QT_TRANSLATE_NOOP("HelpWindow", "Плутон")};

// "МЕРКУРИЙ:", a body's heading in the reference.
QString bodyHeading(const QString &name)
{
    // translate() takes its source text as UTF-8 and finds it only if it matches an entry of
    // BodyNames exactly; a name without a translation comes back unchanged. The capitals are made
    // after the lookup, since the entries are in normal case.
    return QCoreApplication::translate("HelpWindow", name.toUtf8().constData()).toUpper() +
           QLatin1Char(':');
}

QStringList wrapped(const QStringList &paragraphs, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    for (const QString &paragraph : paragraphs) {
        // An empty paragraph stands for exactly one blank line, which is how callers ask for a gap
        // between paragraphs. It is handled here so that the gap does not depend on the wrapping.
        if (paragraph.isEmpty())
            lines << QString();
        else
            lines << TextWrap::wrapParagraph(paragraph, metrics, width);
    }
    return lines;
}

// One body's lines: its heading, then "property -- value unit" lines.
QStringList planetBlock(const ReferenceBody &body)
{
    // The year is text, and only the exact text "1" takes "год"; a value such as "1.5" takes
    // "года".
    const QString yearWord = body.year == QLatin1String("1")
                                 ? QCoreApplication::translate("HelpWindow", "год")
                                 : QCoreApplication::translate("HelpWindow", "года");
    // Every planet gives the same seven lines in the same order, so in a side-by-side pair each
    // property stands level with its counterpart. A line added for some planets only would break
    // that.
    return {bodyHeading(body.name),
            QCoreApplication::translate("HelpWindow", "Орбита -- %1*10E6 км").arg(body.orbit),
            QCoreApplication::translate("HelpWindow", "Год -- %1 %2").arg(body.year, yearWord),
            QCoreApplication::translate("HelpWindow", "Радиус -- %1 км").arg(body.radius),
            QCoreApplication::translate("HelpWindow", "Масса -- %1*10E24 кг").arg(body.mass),
            QCoreApplication::translate("HelpWindow", "Скорость -- %1 км/с").arg(body.speed),
            QCoreApplication::translate("HelpWindow", "Тип -- Планета")};
}

QStringList sunBlock()
{
    // The sun has no orbit, year or speed line, and its mass uses the factor 10E30 where the
    // planets use 10E24.
    return {
        bodyHeading(SolarReference::SunName),
        QCoreApplication::translate("HelpWindow", "Радиус -- %1 км").arg(SolarReference::SunRadius),
        QCoreApplication::translate("HelpWindow", "Масса -- %1*10E30 кг")
            .arg(SolarReference::SunMass),
        QCoreApplication::translate("HelpWindow", "Тип -- Звезда")};
}

qsizetype widestLine(const QStringList &lines)
{
    // Counts characters, not pixels, which equals the visible width only in a monospace font. An
    // empty block gives 0.
    qsizetype widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, line.size());
    return widest;
}

// The block's lines shifted right so that the block stands in the middle of `columns`.
QStringList centredBlock(const QStringList &block, qsizetype columns)
{
    // One indent serves the whole block, so its lines keep a common left edge instead of being
    // centred one by one. A block 18 characters wide in 43 columns gets (43 - 18) / 2 = 12 spaces,
    // rounded down.
    const QString indent((columns - widestLine(block)) / 2, QLatin1Char(' '));
    QStringList lines;
    for (const QString &line : block)
        lines << indent + line;
    return lines;
}

QStringList sideBySide(const QStringList &left, const QStringList &right, qsizetype rightColumn)
{
    QStringList lines;
    // Runs to the end of the longer block; the shorter one supplies empty strings for the rows it
    // lacks.
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const QString l = i < left.size() ? left.at(i) : QString();
        const QString r = i < right.size() ? right.at(i) : QString();
        // With rightColumn at 23, a left line of 15 characters gets 8 spaces before the right
        // text. leftJustified does not cut a longer line, so rightColumn must exceed the left
        // block's width to keep the column straight. A row without right text gets no padding.
        lines << (r.isEmpty() ? l : l.leftJustified(rightColumn, QLatin1Char(' ')) + r);
    }
    return lines;
}

} // namespace

QString aboutCaption()
{
    return QCoreApplication::translate("HelpWindow", "Об авторе:");
}

QString helpCaption()
{
    return QCoreApplication::translate("HelpWindow", "Помощь:");
}

QString referenceCaption()
{
    return QCoreApplication::translate("HelpWindow", "Свойства планет сол. системы:");
}

QStringList aboutLines(const QFontMetrics &metrics, int width)
{
    // The empty strings between the paragraphs become the blank lines of the finished text.
    return wrapped(
        {QCoreApplication::translate(
             "HelpWindow", "«Orbivex - 2» — программа для моделирования планетных систем, "
                           "написанная на языке C++ с библиотекой Qt."),
         QString(),
         QCoreApplication::translate(
             "HelpWindow", "Все её картинки и видеоролики нарисованы не вручную: их рисует "
                           "собственная программа-генератор, которая собирается вместе с ней."),
         QString(),
         QCoreApplication::translate("HelpWindow", "Следите за новыми программами нашей команды!")},
        metrics, width);
}

QStringList helpLines(const QFontMetrics &metrics, int width)
{
    // Adjacent literals join into one string, and that whole string is the key of the translation:
    // changing a single character here loses the translated paragraph until its entry is updated
    // too.
    QStringList lines = wrapped(
        {QCoreApplication::translate(
            "HelpWindow", "Эта программа позволяет построить модель планетной системы и наблюдать "
                          "за движением её планет в ускоренном времени. На первый взгляд она "
                          "кажется сложной, но на самом деле это не так.")},
        metrics, width);

    // Centred by pixel width, as this text is shown in a proportional font; centredBlock, which
    // counts characters, would not suit it.
    lines << TextWrap::centredLine(QCoreApplication::translate("HelpWindow", "ГЛАВНОЕ ОКНО."),
                                   metrics, width);
    // No empty strings in this list, so the three paragraphs follow one another without a gap.
    lines << wrapped(
        {QCoreApplication::translate(
             "HelpWindow",
             "Существующие планеты делаются активными, то есть доступными для изменений, "
             "кнопками группы «Properties» панели «Name». Чтобы дать активной планете новое "
             "имя, щёлкните по её старому имени и наберите новое. Чтобы создать новую "
             "планету, выберите последнюю созданную планету и нажмите кнопку выбора "
             "следующей планеты ещё раз."),
         QCoreApplication::translate(
             "HelpWindow",
             "Свойства планеты определяют её место, вид и движение. В группе «Properties» "
             "можно изменять «Mass» (массу, в кг), «Speed» (скорость, в км/с), «Radius» "
             "(радиус, в км) и «Planet type» (тип планеты, от которого зависит её вид), но "
             "не зависящие от них «Orbit» (расстояние от солнца, в км) и «Year» (период "
             "обращения, в земных годах). Чтобы изменить свойство, нажмите кнопку его "
             "изменения и держите её, пока значение не станет нужным. Свойства меняются, "
             "пока модель стоит на паузе."),
         QCoreApplication::translate(
             "HelpWindow",
             "Группа «Time» показывает время, разбитое на разряды: «Миллиарды», "
             "«Миллионы», «Тысячи», «Годы» и «Тысячные». Группа «Options» открывает окна "
             "«Proportions» и «Disk options», включает и выключает паузу и завершает работу "
             "программы.")},
        metrics, width);

    lines << TextWrap::centredLine(QCoreApplication::translate("HelpWindow", "ОКНО ПРОПОРЦИЙ."),
                                   metrics, width);
    lines << wrapped(
        {QCoreApplication::translate(
            "HelpWindow", "Здесь меняются пропорции модели: группа «Time» задаёт скорость, с "
                          "которой идёт время, группа «Orbits» - размер видимой части "
                          "пространства, группа «Radiuses» - масштаб, в котором нарисованы все "
                          "планеты, кроме солнца, группа «Angle» - угол поворота активной "
                          "планеты.")},
        metrics, width);

    lines << TextWrap::centredLine(QCoreApplication::translate("HelpWindow", "ОКНО ОПЦИЙ."),
                                   metrics, width);
    lines << wrapped(
        {QCoreApplication::translate(
            "HelpWindow", "Здесь можно создать новую систему, сохранить систему в файл, загрузить "
                          "её из файла или открыть это окно помощи.")},
        metrics, width);

    // The closing paragraph has no heading of its own, so a blank line sets it apart from the
    // section before.
    lines << QString();
    lines << wrapped(
        {QCoreApplication::translate(
            "HelpWindow", "Вы можете, например, смоделировать нашу Солнечную систему и посмотреть, "
                          "как она работает. Для этого ниже приведены свойства всех её планет, а "
                          "готовая модель лежит в папке «Saved» в файле «Solar system.orv».")},
        metrics, width);
    return lines;
}

QStringList referenceLines(const QFontMetrics &metrics, int width)
{
    const auto &planets = SolarReference::planets();
    std::vector<QStringList> blocks;
    for (const ReferenceBody &body : planets)
        blocks.push_back(planetBlock(body));

    // Measured over all planets and after translation, so each pair puts its right block at the
    // same column whatever the language. The sun's block is not measured.
    qsizetype columnWidth = 0;
    for (const QStringList &block : blocks)
        columnWidth = std::max(columnWidth, widestLine(block));
    // Three spaces separate the widest left line from the right block. A widest line of 20
    // characters gives rightColumn 23 and columns 43, the width in which single blocks are
    // centred.
    const qsizetype rightColumn = columnWidth + 3;
    const qsizetype columns = rightColumn + columnWidth;

    QStringList lines = centredBlock(sunBlock(), columns);
    std::size_t i = 0;
    // Written as i + 1 < size() because size() is unsigned, and size() - 1 would wrap round to a
    // huge number for an empty list. Nine blocks make four pairs and leave i at 8.
    for (; i + 1 < blocks.size(); i += 2) {
        lines << QString();
        lines << sideBySide(blocks[i], blocks[i + 1], rightColumn);
    }
    // True only for an odd number of planets: the one left over is centred like the sun's block.
    if (i < blocks.size()) {
        lines << QString();
        lines << centredBlock(blocks[i], columns);
    }
    lines << QString();
    // Only this note follows the width given; the blocks above keep their character columns
    // however narrow the memo is.
    lines << wrapped({QCoreApplication::translate(
                          "HelpWindow", "2000.345 года (5 мая 2000) - дата парада планет."),
                      QCoreApplication::translate(
                          "HelpWindow", "Эта дата нужна, чтобы вычислять положение планет во "
                                        "времени относительно неё.")},
                     metrics, width);
    return lines;
}

} // namespace HelpTexts
