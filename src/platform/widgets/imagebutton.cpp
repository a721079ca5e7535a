/*
 * Draws a picture stretched over a widget and turns mouse, keyboard and screen-reader input into
 * guarded callbacks. Releasing the left button or a pressing key, or a screen reader's press,
 * leads to click(). Mouse and key keep separate held flags, so a release without a press of its
 * own kind makes no click. A callback may destroy the button, so the release paths hold a QPointer
 * to it and stop once it is gone.
 */
#include "platform/widgets/imagebutton.h"
#include "platform/bitmap.h"
#include "platform/widgets/application.h"
#include "platform/imagecopy.h"
#include "platform/widgets/focusframe.h"
#include "platform/widgets/form.h"
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace
{
// Screen readers see a picture button as a push button they can press.
class ImageButtonAccessible : public QAccessibleWidget
{
public:
    explicit ImageButtonAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Button)
    {
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // Other action names are ignored. The cast holds because the factory below makes this
        // interface only for the class name ImageButton.
        if (name == pressAction())
            static_cast<ImageButton *>(widget())->click();
    }
};

QAccessibleInterface *imageButtonAccessible(const QString &className, QObject *object)
{
    // Qt asks with the object's class name and then with those of its base classes; null lets that
    // search go on.
    if (className == QLatin1String("ImageButton") && object && object->isWidgetType())
        return new ImageButtonAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
bool pressesButton(const QKeyEvent *event)
{
    // Enter on the keypad arrives with KeypadModifier set, so that bit is masked out; Shift, Ctrl
    // or Alt held with the key still makes the test fail.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier &&
           (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter);
}
} // namespace

ImageButton::ImageButton(QWidget *parent) : QWidget(parent)
{
    // A static initialiser runs once, so the first button installs the factory and later ones do
    // not install it again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(imageButtonAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Tab reaches the button; a click does not move the focus, so the mouse behaves as before.
    setFocusPolicy(Qt::TabFocus);
}

void ImageButton::setPicture(const Bitmap &bitmap)
{
    copyImage(m_picture, bitmap.image());
    update();
}

void ImageButton::setPicture(const QImage &image)
{
    m_picture = image;
    update();
}

void ImageButton::setFill(bool fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    // A window's background is no control: Tab passes it by.
    setFocusPolicy(fill ? Qt::NoFocus : Qt::TabFocus);
    // The event filter tells the background of later resizes of the parent, while setGeometry()
    // covers the size it has now. Without a parent only the flag and the focus policy change.
    if (QWidget *parent = parentWidget()) {
        if (fill) {
            parent->installEventFilter(this);
            setGeometry(parent->rect());
            lower();
        } else {
            parent->removeEventFilter(this);
        }
    }
}

bool ImageButton::eventFilter(QObject *watched, QEvent *event)
{
    // A form drawn at a scale lays the background over its scaled content itself.
    const auto *form = qobject_cast<const Form *>(parentWidget());
    const bool scaled = form && form->scaling() != Form::Scaling::None;
    // The parent already has its new size when this event is sent, so rect() is up to date. The
    // event is only watched and still reaches the parent.
    if (m_fill && !scaled && watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void ImageButton::click()
{
    Application::guard([this] {
        if (onClick)
            onClick();
    });
}

void ImageButton::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    m_scaled.draw(painter, rect(), m_picture, Form::scaleOf(this));
    if (showsFocusFrame())
        drawFocusFrame(painter, rect());
}

void ImageButton::mousePressEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton)
        m_leftDown = true;
    Application::guard([&] {
        if (onMouseDown)
            onMouseDown(button);
    });
}

void ImageButton::mouseReleaseEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    // The release must lie inside the control: on a button of 35 by 20, (34, 19) clicks and (35,
    // 19) does not.
    const bool clicked =
        button == Qt::LeftButton && m_leftDown && rect().contains(event->position().toPoint());
    if (button == Qt::LeftButton)
        m_leftDown = false;
    // The click may open a modal box (and its loop) or even close the window; the mouse-up
    // handler runs afterwards only if the control still exists.
    QPointer<ImageButton> self(this);
    if (clicked)
        click();
    if (!self)
        return;
    Application::guard([&] {
        if (onMouseUp)
            onMouseUp(button);
    });
}

void ImageButton::keyDown()
{
    // A second press while the key is held is dropped, so one hold reports one mouse-down.
    if (m_keyDown)
        return;
    m_keyDown = true;
    Application::guard([&] {
        if (onMouseDown)
            onMouseDown(Qt::LeftButton);
    });
}

void ImageButton::keyUp()
{
    keyRelease(true);
}

void ImageButton::keyCancel()
{
    keyRelease(false);
}

void ImageButton::keyRelease(bool withClick)
{
    if (!m_keyDown)
        return;
    // Cleared before the click: a box opened by the handler takes the focus, and the keyCancel()
    // from focusOutEvent() then finds nothing held and reports no second mouse-up.
    m_keyDown = false;
    QPointer<ImageButton> self(this);
    if (withClick)
        click();
    if (!self)
        return;
    Application::guard([&] {
        if (onMouseUp)
            onMouseUp(Qt::LeftButton);
    });
}

void ImageButton::keyPressEvent(QKeyEvent *event)
{
    // Whatever key arrives, even one that does not press the button, brings up the frame.
    if (!m_frameShown) {
        m_frameShown = true;
        update();
    }
    if (!pressesButton(event)) {
        // The base class ignores the key, which lets it travel on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    // Repeats are accepted too, although they do nothing, since otherwise they would go on to the
    // parent.
    event->accept();
    if (!event->isAutoRepeat())
        keyDown();
}

void ImageButton::keyReleaseEvent(QKeyEvent *event)
{
    if (!pressesButton(event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        keyUp();
}

void ImageButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_frameShown = showsFocusFrameAfter(*event, m_frameShown);
    update();
}

void ImageButton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // m_frameShown keeps its value; the repaint drops the frame because showsFocusFrame() also
    // asks for the focus.
    update();
    // A box that takes the focus while the key is down would get its release.
    keyCancel();
}
