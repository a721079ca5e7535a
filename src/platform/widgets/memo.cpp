/*
 * Converts between a list of lines and one text joined by newlines.
 */
#include "platform/widgets/memo.h"

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void Memo::setLines(const QStringList &lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

QStringList Memo::lines() const
{
    // An empty text gives one empty line, not an empty list.
    return toPlainText().split(QLatin1Char('\n'));
}
