#pragma once

#include <QLabel>
#include <QRgb>

// A text on a window, in its own font and colour, on a transparent background.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(const QString &text = QString(), QWidget *parent = nullptr);
    void setColor(QRgb color);
};
