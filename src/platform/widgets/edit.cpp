#include "platform/widgets/edit.h"
#include "platform/widgets/application.h"
#include <QFocusEvent>
#include <QValidator>
#include <limits>

namespace
{
// Drops the characters the field's filter refuses, wherever they come from: typed, pasted
// or set by the program.
class CharacterFilterValidator : public QValidator
{
public:
    explicit CharacterFilterValidator(const Edit *edit) : QValidator(nullptr), m_edit(edit) {}

    State validate(QString &input, int &pos) const override
    {
        const auto &accepts = m_edit->characterFilter();
        if (!accepts)
            return Acceptable;
        QString kept;
        kept.reserve(input.size());
        int newPos = pos;
        for (int i = 0; i < input.size(); ++i) {
            if (accepts(input.at(i)))
                kept.append(input.at(i));
            else if (i < pos)
                --newPos;
        }
        input = kept;
        pos = newPos;
        return Acceptable;
    }

private:
    const Edit *m_edit;
};
} // namespace

Edit::Edit(QWidget *parent) : QLineEdit(parent)
{
    // A field holds whatever text it is given: a name read from a file may be far longer
    // than QLineEdit's default limit of 32767 characters, and a field that cut it would
    // hand the shorter text back to its change handler.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        Application::guard([this] {
            if (onChange)
                onChange();
        });
    });
}

bool Edit::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTipText) {
        const QString text = toolTipText();
        if (text != toolTip())
            setToolTip(text);
    }
    return QLineEdit::event(event);
}

void Edit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu borrows the focus and gives it back: the place stays for it.
    if (event->reason() != Qt::PopupFocusReason)
        setCursorPosition(0);
}

void Edit::setColors(QRgb background, QRgb text)
{
    QPalette p = palette();
    for (const auto role : {QPalette::Base, QPalette::Window})
        p.setColor(role, QColor::fromRgb(background));
    p.setColor(QPalette::Text, QColor::fromRgb(text));
    setPalette(p);
}

void Edit::setCharacterFilter(std::function<bool(QChar)> accepts)
{
    m_accepts = std::move(accepts);
    if (m_accepts && !validator()) {
        auto *filter = new CharacterFilterValidator(this);
        filter->setParent(this);
        setValidator(filter);
    }
    if (m_accepts) {
        QString current = text();
        int pos = cursorPosition();
        validator()->validate(current, pos);
        if (current != text())
            setText(current);
    }
}
