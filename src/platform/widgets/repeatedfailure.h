#pragma once

#include <QString>
#include <optional>

// Remembers the failure reported last, so that one repeating the same way (a timer tick, a
// paint or a panel refill failing again and again) is shown once: a failure is to be shown
// when its text differs from the one before, and a success forgets it.
class RepeatedFailure
{
public:
    // Records an attempt's outcome (nothing when it succeeded); true when it is a failure to
    // show now.
    bool isNew(const std::optional<QString> &failure)
    {
        const bool show = failure && failure != m_last;
        m_last = failure;
        return show;
    }
    // Records a failure that was shown by other means (among others in one box).
    void shown(const QString &text) { m_last = text; }

private:
    std::optional<QString> m_last;
};
