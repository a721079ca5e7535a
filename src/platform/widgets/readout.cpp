/*
 * Paints a single text in its own two colours and keeps what is costly to build between draws. A
 * changed text goes through textChanged(), which either writes the pixels to the screen at once or
 * asks for a paint event; both ways end in draw(). Glyphs, the text's top and the off-screen
 * picture with its painter are cached, so a new font or size must drop whatever depended on the
 * old one.
 */
#include "platform/widgets/readout.h"
#include "platform/widgets/focusframe.h"
#include <QAccessible>
#include <algorithm>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

// The room a borderless line edit leaves between its left edge and its text.
constexpr int TextIndent = 2;

// One character's finished layout, kept so that a redraw can place it without laying out text
// again.
struct Readout::Glyph {
    QList<QGlyphRun> runs; // positions relative to the top left of the character's line
    qreal advance = 0;
};

namespace
{
// What assistive technology reads: a static text named by the field's accessible name, whose
// value is the text shown.
class ReadoutAccessible : public QAccessibleWidget
{
public:
    explicit ReadoutAccessible(Readout *readout)
        : QAccessibleWidget(readout, QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const Readout *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *readoutAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("Readout") && object && object->isWidgetType())
        return new ReadoutAccessible(static_cast<Readout *>(object));
    return nullptr;
}
} // namespace

Readout::Readout(QWidget *parent) : QWidget(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(readoutAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Defined here, where Glyph is complete, because destroying the cached glyphs needs the full type.
Readout::~Readout() = default;

void Readout::setText(QLatin1String text)
{
    if (m_text == text)
        return;
    m_text = text; // reuses the text's own storage when it has room
    textChanged();
}

void Readout::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    textChanged();
}

void Readout::textChanged()
{
    // When the surface is direct but cannot be written yet, nothing is drawn now; a later paint
    // event draws the text as it is then.
    if (!m_screen.direct())
        update();
    else if (m_screen.canWrite())
        writeToScreen();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void Readout::setColors(QRgb background, QRgb text)
{
    m_background = background;
    m_foreground = text;
    update();
}

const Readout::Glyph &Readout::glyph(char16_t c) const
{
    // The mask keeps the index within 0 to 255. draw() passes only 0x20 to 0xff, so no two
    // characters share a slot; without that limit 0x141 would land on the slot of 0x41.
    auto &slot = m_glyphs[c & 0xff];
    if (!slot) {
        slot = std::make_unique<Glyph>();
        QTextLayout layout(QString(QChar(c)), font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        slot->runs = layout.glyphRuns();
        slot->advance = line.horizontalAdvance();
    }
    return *slot;
}

void Readout::paintEvent(QPaintEvent *)
{
    if (m_screen.direct()) {
        writeToScreen();
        return;
    }
    QPainter painter(this);
    draw(painter);
}

QPaintEngine *Readout::paintEngine() const
{
    // With direct writing Qt gets no paint engine for the widget, so paintEvent() must return
    // before it opens a QPainter on it.
    return m_screen.direct() ? nullptr : QWidget::paintEngine();
}

void Readout::writeToScreen()
{
    const qreal ratio = devicePixelRatio();
    if (!m_picturePainter || m_picture.size() != size() * ratio) {
        // The old painter goes first, since a QPainter must not outlive the image it paints on. A
        // box of 100 by 20 at ratio 1.5 gets a picture of 150 by 30, and the ratio set on it lets
        // draw() keep using widget coordinates.
        m_picturePainter.reset();
        m_picture = QImage(size() * ratio, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
        m_picturePainter = std::make_unique<QPainter>(&m_picture);
    }
    draw(*m_picturePainter);
    m_screen.write(m_picture, m_picture.rect(), QPoint());
    m_screen.flush();
}

void Readout::draw(QPainter &painter)
{
    // Font and pen are set only when they differ: setting them allocates.
    if (painter.font() != font())
        painter.setFont(font());
    if (painter.pen().style() != Qt::SolidLine || painter.pen().widthF() != 1.0 ||
        painter.pen().color().rgb() != m_foreground)
        painter.setPen(QColor::fromRgb(m_foreground));
    painter.fillRect(rect(), QColor::fromRgb(m_background));
    // Negative means not worked out yet. With a height of 20 and a font height of 15, (20 - 15 +
    // 1) / 2 gives 3, so the odd pixel goes above the text.
    if (m_textTop < 0)
        m_textTop = (height() - QFontMetrics(font()).height() + 1) / 2;
    const int top = m_textTop;
    // A single character outside this range sends the whole text to drawText(), past the glyph
    // cache.
    const bool latin1 = std::all_of(m_text.begin(), m_text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x100;
    });
    if (latin1) {
        // Kept fractional so that no rounding adds up: with advances of 7.5 the characters start
        // at 2, 9.5 and 17.
        qreal x = TextIndent;
        for (const QChar c : m_text) {
            const Glyph &g = glyph(c.unicode());
            for (const QGlyphRun &run : g.runs)
                painter.drawGlyphRun(QPointF(x, top), run);
            x += g.advance;
        }
    } else {
        // drawText() takes the baseline, hence the added ascent; the glyph runs already hold it in
        // their positions.
        painter.drawText(QPointF(TextIndent, top + QFontMetrics(font()).ascent()), m_text);
    }
    if (m_frameShown && hasFocus())
        drawFocusFrame(painter, rect());
}

bool Readout::event(QEvent *event)
{
    // The text is fetched just before the base class shows the tip, so the tip is current each
    // time it is asked for.
    if (event->type() == QEvent::ToolTip && toolTipText) {
        const QString text = toolTipText();
        if (text != toolTip())
            setToolTip(text);
    }
    return QWidget::event(event);
}

void Readout::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(m_text);
        return;
    }
    QWidget::keyPressEvent(event);
}

void Readout::changeEvent(QEvent *event)
{
    // Glyphs and top were measured with the old font. Without a painter the next writeToScreen()
    // builds both picture and painter anew.
    if (event->type() == QEvent::FontChange) {
        for (auto &g : m_glyphs)
            g.reset();
        m_textTop = -1;
        m_picturePainter.reset();
    }
    QWidget::changeEvent(event);
}

void Readout::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The top depends on the height; the picture needs no reset here because writeToScreen()
    // compares its size itself.
    m_textTop = -1;
}

void Readout::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_frameShown = showsFocusFrameAfter(*event, m_frameShown);
    update();
}

void Readout::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Repainting removes the frame, as draw() asks for the focus as well as m_frameShown.
    update();
}
