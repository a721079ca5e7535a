/*
 * Colours a label's text by changing only the WindowText role of its palette.
 */
#include "platform/widgets/label.h"

Label::Label(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void Label::setColor(QRgb color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(color));
    setPalette(p);
}
