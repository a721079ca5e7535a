/*
 * Lays out controls in unscaled coordinates and maps them to the window. applyScale() is the
 * centre of this: it works out scale and origin for the current mode and places every control
 * again from its stored rectangle. Showing and closing run the form's handlers through the error
 * guard. A modal form waits in a local event loop, which hiding or destroying the form ends;
 * closing the main form ends the program.
 */
#include "platform/widgets/form.h"
#include "platform/widgets/application.h"
#include "platform/widgets/imagebutton.h"
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window)
{
    Application::registerForm(this);
    applyWindowFlags();
}

Form::~Form()
{
    // The loop lives on the stack of showModal(), which is still waiting in it; it is told to
    // return before the form is gone.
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
    m_contentSize = QSize(width, height);
    // The limits of a fixed-size form would hold resize() to the old size, so they are lifted here
    // and applyFixedSize() sets them again at the new one.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (m_scaling == Scaling::Fixed)
        resize(int(std::lround(width * m_fixedScale)), int(std::lround(height * m_fixedScale)));
    else
        resize(width, height);
    applyFixedSize();
    // Called directly because resizeEvent() rescales only in FitWindow mode.
    applyScale();
}

void Form::setScaling(Scaling scaling)
{
    if (scaling == m_scaling)
        return;
    // Noted before the mode is overwritten: leaving Fixed also has to bring the window back to its
    // unscaled size.
    const bool wasFixed = m_scaling == Scaling::Fixed;
    m_scaling = scaling;
    // A fixed scale sizes the window; the other modes take the window as it is.
    if ((wasFixed || scaling == Scaling::Fixed) && m_contentSize.isValid())
        setClientSize(m_contentSize.width(), m_contentSize.height());
    else
        applyScale();
}

void Form::setContentScale(double scale)
{
    // The lower bound keeps the scale above zero. In the other modes the value is only stored,
    // until Fixed is chosen.
    m_fixedScale = std::max(scale, 0.1);
    if (m_scaling == Scaling::Fixed && m_contentSize.isValid())
        setClientSize(m_contentSize.width(), m_contentSize.height());
}

QRect Form::contentRect() const
{
    return toClient(QRect(QPoint(0, 0), m_contentSize));
}

QRect Form::toClient(const QRect &laidOut) const
{
    if (m_scaling == Scaling::None)
        return laidOut;
    const auto scaled = [this](int v) { return int(std::lround(v * m_scale)); };
    // Edges are rounded rather than sizes, so controls that touch still touch. At scale 1.5 a
    // control at x 1, width 1, runs from 2 to 3 and its neighbour at x 2 starts at 3; a width
    // rounded by itself would be 2 and overlap it.
    const int left = scaled(laidOut.x()), top = scaled(laidOut.y());
    const int right = scaled(laidOut.x() + laidOut.width());
    const int bottom = scaled(laidOut.y() + laidOut.height());
    return QRect(m_origin.x() + left, m_origin.y() + top, right - left, bottom - top);
}

double Form::scaleOf(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->parentWidget())
        if (const auto *form = qobject_cast<const Form *>(w))
            return form->m_scale;
    return 1.0;
}

void Form::applyScale()
{
    // These values stand for None, and for FitWindow while the content or the window is empty,
    // which also avoids a division by zero.
    double scale = 1.0;
    QPoint origin;
    if (m_scaling == Scaling::Fixed) {
        scale = m_fixedScale;
    } else if (m_scaling == Scaling::FitWindow && !m_contentSize.isEmpty() && !size().isEmpty()) {
        // The smaller ratio lets the whole content fit: 400 by 300 in a window of 1000 by 600
        // gives min(2.5, 2.0) = 2.0, and the 800 pixels of width are centred with an origin of
        // 100, 0.
        scale = std::max(0.1, std::min(double(width()) / m_contentSize.width(),
                                       double(height()) / m_contentSize.height()));
        origin = QPoint((width() - int(std::lround(m_contentSize.width() * scale))) / 2,
                        (height() - int(std::lround(m_contentSize.height() * scale))) / 2);
    }
    const bool changed = scale != m_scale || origin != m_origin;
    m_scale = scale;
    m_origin = origin;
    for (Placed &placed : m_placed) {
        QWidget *control = placed.control;
        if (!control)
            continue;
        // Unscaled, a window background covers the whole client area, as it always has.
        const auto *button = qobject_cast<const ImageButton *>(control);
        if (button && button->isFill() && m_scaling == Scaling::None)
            control->setGeometry(rect());
        else
            control->setGeometry(toClient(placed.laidOut));
        // The unscaled font is saved once, and only for a control with a font of its own. Later
        // calls scale from that copy, so rounding does not add up: 11 pixels at 1.5 become 17.
        if (m_scale != 1.0 && !placed.font && control->testAttribute(Qt::WA_SetFont))
            placed.font = control->font();
        if (placed.font) {
            QFont font = *placed.font;
            if (font.pixelSize() > 0)
                font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * m_scale))));
            else if (font.pointSizeF() > 0)
                font.setPointSizeF(font.pointSizeF() * m_scale);
            control->setFont(font);
            // The original font has just been put back; dropping the copy lets a font set later
            // become the new starting point.
            if (m_scale == 1.0)
                placed.font.reset();
        }
    }
    // Runs after the loop, so contentScaleChanged() finds every control in its new place.
    if (changed) {
        for (Placed &placed : m_placed)
            if (placed.control)
                placed.control->update();
        contentScaleChanged();
    }
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_scaling == Scaling::FitWindow)
        applyScale();
}

void Form::moveTo(int x, int y)
{
    m_centre = false;
    move(x, y);
}

void Form::centreOnScreen()
{
    // Only notes the wish; setVisible() moves the window each time it is shown from hidden, until
    // moveTo() cancels it.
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
    // Built afresh from both the frame style and the on-top setting, so changing one does not lose
    // the other.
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
        // This is an ordinary show, so FormShow() runs again for a window that was visible.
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
    // Showing a window that is already visible must not pull it back to the centre.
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
    // A program that has ended opens no more windows: no loop would wait for this one, and a
    // modal window left up would block the input of every other window.
    if (m_modalLoop || Application::isTerminated())
        return 0;
    // Reset before show(), because FormShow() may already set a result; a form closed without one
    // returns 0.
    m_modalResult = 0;
    if (isVisible())
        hide(); // the modality takes effect when the window is shown
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // A handler run inside the loop may delete the form, and after that no member may be touched.
    QPointer<Form> self(this);
    // FormShow() may have closed the form already; no hide event would then come to end the loop.
    if (isVisible()) {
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
    // Stored before close(), whose hide event ends the loop that returns this value.
    m_modalResult = result;
    close();
}

void Form::placeControl(QWidget *control, int x, int y, int width, int height)
{
    control->setParent(this);
    // Keeps the unscaled rectangle, from which applyScale() starts each time.
    m_placed.push_back(Placed{control, QRect(x, y, width, height), std::nullopt});
    control->setGeometry(toClient(QRect(x, y, width, height)));
    // setParent() hides a widget, so it has to be shown again.
    control->show();
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored,
    // and does not count as showing the form.
    if (!event->spontaneous())
        Application::guard([this] { FormShow(); });
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimising a modal form must not end its loop, so spontaneous hides are ignored.
    if (m_modalLoop && !event->spontaneous())
        m_modalLoop->exit(0);
}

void Form::closeEvent(QCloseEvent *event)
{
    // The guard swallows what FormClose() throws, so a failing handler does not keep the window
    // open.
    Application::guard([this] { FormClose(); });
    event->accept();
    emit closed();
    if (Application::mainForm() == this)
        Application::terminate();
}
