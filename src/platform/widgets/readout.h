#pragma once

#include "platform/widgets/screensurface.h"
#include <QImage>
#include <QLatin1String>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

// A one-line field the program writes and the user only reads, made for a value that changes
// many times a second (the clock). It looks exactly like a borderless read-only Edit with the
// same font and colours, but a new text costs no text layout: each character is drawn from
// glyphs laid out once, and writing the text it already shows does nothing. Tab reaches it
// (a dotted frame shows the focus) and Ctrl+C copies its text. On an X server it writes its
// pixels itself (ScreenSurface): a new text reaches the screen at once, without a paint event.
class Readout : public QWidget
{
    Q_OBJECT
public:
    explicit Readout(QWidget *parent = nullptr);
    ~Readout() override;

    // Writing the text already shown does nothing; a short Latin-1 text (the clock's digits)
    // replaces the old one without allocating.
    void setText(QLatin1String text);
    void setText(const QString &text);
    const QString &text() const { return m_text; }

    void setColors(QRgb background, QRgb text);

    // The tooltip's text, asked for each time the tooltip is about to show; none when empty.
    std::function<QString()> toolTipText;

    QPaintEngine *paintEngine() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void textChanged();
    void draw(QPainter &painter);
    // Draws the field on its own picture and writes that to the screen.
    void writeToScreen();

    QString m_text;
    QRgb m_background = qRgb(255, 255, 255);
    QRgb m_foreground = qRgb(0, 0, 0);
    bool m_frameShown = false;
    int m_textTop = -1; // where the text's line starts, from the font; -1 until measured
    // The glyph run of each printable Latin-1 character in the current font, laid out on
    // first use; a font change forgets them.
    struct Glyph;
    mutable std::array<std::unique_ptr<Glyph>, 256> m_glyphs;
    const Glyph &glyph(char16_t c) const;

    ScreenSurface m_screen{this};
    // The field as written to the screen, with a painter kept open on it so that a new text
    // is drawn without allocating; both are made again for a new size or font.
    QImage m_picture;
    std::unique_ptr<QPainter> m_picturePainter;
};
