#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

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
    // The place is one of the layout: drawn at a scale, the control lies at toClient of it.
    template<class Control> Control *place(Control *control, int x, int y, int width, int height)
    {
        placeControl(control, x, y, width, height);
        return control;
    }

    // Drawing the window's content at a scale. The content is the client area as laid out
    // (setClientSize and place()); drawn at a scale, every control lies and draws at the
    // scaled place of its layout, its font scaled alike, so a mouse click or a key reaches the
    // control drawn under it at any scale, and the form's colour lies round the content.
    enum class Scaling {
        None,      // the layout at its own size at the top-left, as laid out (the default)
        FitWindow, // the largest scale at which the content fits the client area, centred
        Fixed      // the scale given by setContentScale; the client area is the scaled content
    };
    void setScaling(Scaling scaling);
    Scaling scaling() const { return m_scaling; }
    // The scale of a Fixed form (the client area follows it); ignored in the other modes.
    void setContentScale(double scale);
    double contentScale() const { return m_scale; }
    // The client area as laid out, and where it lies, scaled, in the client area now.
    QSize contentSize() const { return m_contentSize; }
    QRect contentRect() const;
    // A rectangle of the layout in client coordinates: scaled and moved to the content.
    QRect toClient(const QRect &laidOut) const;
    // The scale the content of the form holding `control` is drawn at; 1 outside a form.
    static double scaleOf(const QWidget *control);

protected:
    // Handlers for the window classes; the defaults do nothing.
    virtual void FormCreate() {}
    virtual void FormShow() {}  // each time the form becomes visible
    virtual void FormClose() {} // when the form closes (it is hidden afterwards)

    // Called after the content's scale or place has changed (the window may redraw pictures
    // that depend on them); the default does nothing.
    virtual void contentScaleChanged() {}

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void placeControl(QWidget *control, int x, int y, int width, int height);
    void applyWindowFlags();
    void applyFixedSize();

    void applyScale();

    struct Placed {
        QPointer<QWidget> control;
        QRect laidOut;
        std::optional<QFont> font; // its own font as laid out, kept while it is scaled
    };
    std::vector<Placed> m_placed;
    Scaling m_scaling = Scaling::None;
    QSize m_contentSize;
    double m_scale = 1.0;
    double m_fixedScale = 1.0;
    QPoint m_origin;

    FrameStyle m_frameStyle = FrameStyle::Sizeable;
    bool m_stayOnTop = false;
    bool m_centre = false;
    QEventLoop *m_modalLoop = nullptr;
    int m_modalResult = 0;
};
