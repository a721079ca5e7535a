#pragma once

#include <QPlainTextEdit>

// A read-only multi-line text with a vertical scroll bar that is always shown.
class Memo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);
    void setLines(const QStringList &lines);
    QStringList lines() const;
};
