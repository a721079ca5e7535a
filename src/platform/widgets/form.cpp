#include "platform/widgets/form.h"
#include "platform/widgets/application.h"
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window)
{
    Application::registerForm(this);
    applyWindowFlags();
}

Form::~Form()
{
    if (m_modalLoop)
        m_modalLoop->exit(0);
    Application::unregisterForm(this);
}

void Form::create()
{
    Application::guard([this] { FormCreate(); });
}

void Form::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

QString Form::caption() const
{
    return windowTitle();
}

void Form::setClientSize(int width, int height)
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(width, height);
    applyFixedSize();
}

void Form::moveTo(int x, int y)
{
    m_centre = false;
    move(x, y);
}

void Form::centreOnScreen()
{
    m_centre = true;
}

void Form::setColor(QRgb color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgb(color));
    setPalette(p);
    setAutoFillBackground(true);
}

QRgb Form::color() const
{
    return palette().color(QPalette::Window).rgb();
}

void Form::setFrameStyle(FrameStyle style)
{
    m_frameStyle = style;
    applyWindowFlags();
    applyFixedSize();
}

void Form::setStayOnTop(bool onTop)
{
    m_stayOnTop = onTop;
    applyWindowFlags();
}

void Form::applyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window;
    switch (m_frameStyle) {
    case FrameStyle::Sizeable:
        break;
    case FrameStyle::Dialog:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
        break;
    case FrameStyle::None:
        flags |= Qt::FramelessWindowHint;
        break;
    }
    if (m_stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (flags != windowFlags()) {
        const bool visible = isVisible();
        setWindowFlags(flags); // hides the window
        if (visible)
            show();
    }
}

void Form::applyFixedSize()
{
    if (m_frameStyle == FrameStyle::Sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size());
    }
}

void Form::setVisible(bool visible)
{
    if (visible && m_centre && !isVisible()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // The frame is not known before the first show; the client area is centred then.
            const QSize outer = frameGeometry().size().expandedTo(size());
            move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
        }
    }
    QWidget::setVisible(visible);
}

int Form::showModal()
{
    if (m_modalLoop)
        return 0;
    m_modalResult = 0;
    if (isVisible())
        hide(); // the modality takes effect when the window is shown
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QPointer<Form> self(this);
    if (isVisible() && !Application::isTerminated()) {
        QEventLoop loop;
        m_modalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        if (!self)
            return 0;
        m_modalLoop = nullptr;
    }
    setWindowModality(Qt::NonModal);
    return m_modalResult;
}

void Form::setModalResult(int result)
{
    m_modalResult = result;
    close();
}

void Form::placeControl(QWidget *control, int x, int y, int width, int height)
{
    control->setParent(this);
    control->setGeometry(x, y, width, height);
    control->show();
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Application::guard([this] { FormShow(); });
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_modalLoop && !event->spontaneous())
        m_modalLoop->exit(0);
}

void Form::closeEvent(QCloseEvent *event)
{
    Application::guard([this] { FormClose(); });
    event->accept();
    emit closed();
    if (Application::mainForm() == this)
        Application::terminate();
}
