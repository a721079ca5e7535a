/*
 * Wraps a QTimer and keeps each live instance in one set, through which all of them can be stopped
 * together. A new interval or enabled state goes through restart(), which begins a full interval
 * afresh or stops the QTimer. Each timeout leads to tick(), which runs the handler and decides
 * whether its failure is shown.
 */
#include "platform/widgets/timer.h"
#include "platform/widgets/application.h"
#include <QPointer>
#include <set>

namespace
{
std::set<Timer *> &allTimers()
{
    static std::set<Timer *> timers;
    return timers;
}
} // namespace

Timer::Timer(QObject *parent) : QObject(parent)
{
    allTimers().insert(this);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_enabled)
            tick();
    });
    restart();
}

Timer::~Timer()
{
    allTimers().erase(this);
}

void Timer::setInterval(int milliseconds)
{
    m_interval = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    restart();
}

void Timer::restart()
{
    // Zero must stop the timer here, because a QTimer started with 0 fires on every pass of the
    // event loop.
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}

void Timer::tick()
{
    if (m_showingError)
        return;
    const auto failure = Application::attempt(onTimer);
    if (!m_failures.isNew(failure))
        return;
    // This timer may be deleted while the error box is open; the QPointer is then null and the
    // member is left alone.
    QPointer<Timer> self(this);
    m_showingError = true;
    Application::showError(*failure);
    if (self)
        m_showingError = false;
}

void Timer::stopAll()
{
    for (Timer *timer : allTimers())
        timer->stop();
}
