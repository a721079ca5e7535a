#pragma once

#include <QRgb>
#include <QString>
#include <QWidget>

class QEventLoop;

// Base class of the program's top-level windows. A window class derives from it, builds
// its controls in its constructor (place()), and overrides the handlers FormCreate,
// FormShow and FormClose; each handler runs through the application's error guard.
//
// Life cycle: construct, then create() runs FormCreate once (a failure is reported and the
// program goes on with the next window). Closing a form (close(), the close box) runs
// FormClose and hides it; closing the main form then ends the program.
class Form : public QWidget
{
    Q_OBJECT
public:
    enum class FrameStyle {
        Sizeable, // caption, system menu, minimize and maximize boxes
        Dialog,   // caption and close box only, fixed size
        None      // no frame at all
    };

    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // Runs FormCreate through the guard. Call once, right after construction.
    void create();

    void setCaption(const QString &caption);
    QString caption() const;
    // The size of the client area (the frame lies outside it).
    void setClientSize(int width, int height);
    // The position of the window's outer top-left corner on the screen.
    void moveTo(int x, int y);
    // Centres the window on the screen each time it is shown.
    void centreOnScreen();
    // The client area's background colour.
    void setColor(QRgb color);
    QRgb color() const;
    // Frame and stacking take effect when the window is next shown; set them before showing.
    void setFrameStyle(FrameStyle style);
    FrameStyle frameStyle() const { return m_frameStyle; }
    void setStayOnTop(bool onTop);
    bool stayOnTop() const { return m_stayOnTop; }

    // Shows the form application-modally and waits in a nested event loop (timers keep
    // ticking) until it is hidden; returns the modal result (setModalResult), 0 otherwise.
    int showModal();
    // Records the modal result and closes the form.
    void setModalResult(int result);
    bool isShownModal() const { return m_modalLoop != nullptr; }

    // Centring happens here, before the window appears.
    void setVisible(bool visible) override;

signals:
    // The form has closed (after FormClose): another window may show it.
    void closed();

public:

    // Makes control a child of the client area at (x, y) with the given size and returns it,
    // so a window can write: Image3 = place(new ImageButton, 246, 60, 35, 20);
    template<class Control> Control *place(Control *control, int x, int y, int width, int height)
    {
        placeControl(control, x, y, width, height);
        return control;
    }

protected:
    // Handlers for the window classes; the defaults do nothing.
    virtual void FormCreate() {}
    virtual void FormShow() {}  // each time the form becomes visible
    virtual void FormClose() {} // when the form closes (it is hidden afterwards)

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void placeControl(QWidget *control, int x, int y, int width, int height);
    void applyWindowFlags();
    void applyFixedSize();

    FrameStyle m_frameStyle = FrameStyle::Sizeable;
    bool m_stayOnTop = false;
    bool m_centre = false;
    QEventLoop *m_modalLoop = nullptr;
    int m_modalResult = 0;
};
