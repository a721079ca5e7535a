#pragma once

#include "platform/widgets/repeatedfailure.h"
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

// A repeating timer whose tick handler runs through the error guard, with two rules that
// keep a failing tick from flooding the screen: a tick that fails with the same message as
// the tick before it is not shown again (until a tick succeeds), and while an error box
// from this timer is open its further ticks are skipped.
// A new timer is enabled with an interval of 1000 ms; it ticks only while enabled and
// while the event loop (or a modal loop) runs.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);
    ~Timer() override;

    void setInterval(int milliseconds);
    int interval() const { return m_interval; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void stop() { setEnabled(false); }

    std::function<void()> onTimer;

    // Runs one tick now, with the same error rules (tests call this instead of waiting).
    void tick();

    // Stops every timer of the program (the main form has closed).
    static void stopAll();

private:
    void restart();

    QTimer m_timer;
    int m_interval = 1000;
    bool m_enabled = true;
    bool m_showingError = false;
    RepeatedFailure m_failures;
};
