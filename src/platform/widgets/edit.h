#pragma once

#include <QChar>
#include <QFont>
#include <QLineEdit>
#include <QRgb>
#include <functional>

// A one-line text field. Its change handler runs whenever the text changes, whether the
// user typed it or the program set it (setText), and runs through the error guard.
// An optional character filter keeps refused characters out of the field, typed, pasted
// or set by the program alike. A field that loses the focus shows the start of its text
// again, as a number or name longer than the field reads from its start.
class Edit : public QLineEdit
{
    Q_OBJECT
public:
    explicit Edit(QWidget *parent = nullptr);

    std::function<void()> onChange;

    // A field without a border, as the program's panels draw their own frames.
    void setBorderless(bool borderless) { setFrame(!borderless); }
    void setColors(QRgb background, QRgb text);
    // Characters for which the filter returns false never enter the field; an empty
    // function accepts everything.
    void setCharacterFilter(std::function<bool(QChar)> accepts);
    const std::function<bool(QChar)> &characterFilter() const { return m_accepts; }

    // The tooltip's text, asked for each time the tooltip is about to show (a field whose
    // value changes every tick builds no text until then); none when empty.
    std::function<QString()> toolTipText;

protected:
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    std::function<bool(QChar)> m_accepts;
};
