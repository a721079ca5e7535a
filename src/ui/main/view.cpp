#include "ui/main/mainwindow.h"

#include "model/proportionadjust.h"
#include "model/proportions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/paintbox.h"
#include "platform/widgets/timer.h"
#include "render/hittest.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

namespace
{

// One notch of a common mouse wheel, in the units of QWheelEvent::angleDelta.
constexpr int WheelNotch = 120;
// How long the wheel rests before the planets take their places at the new range.
constexpr int WheelRestMs = 200;
// The scene's own size, whatever size its box is drawn at.
constexpr int SceneWidth = 720, SceneHeight = 348;

} // namespace

void MainWindow::buildView()
{
    m_sceneBox->installEventFilter(this);
    m_sceneBox->setMouseTracking(true);

    m_viewMenu = new QMenu(this);
    m_viewMenu->setObjectName(QStringLiteral("viewMenu"));
    const auto option = [this](const char *role, const QString &text, Qt::Key key,
                               std::function<void(ViewSettings &, bool)> set) {
        QAction *action = m_viewMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(role));
        action->setCheckable(true);
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action); // the shortcut works with the menu closed
        connect(action, &QAction::toggled, this, [this, set](bool on) {
            ViewSettings settings = m_viewSettings;
            set(settings, on);
            setViewSettings(settings);
        });
        return action;
    };
    m_viewActions.paths = option("orbitPaths", tr("Orbit paths"), Qt::Key_F5,
                                 [](ViewSettings &s, bool on) { s.view.orbitPaths = on; });
    m_viewActions.labels = option("nameLabels", tr("Name labels"), Qt::Key_F6,
                                  [](ViewSettings &s, bool on) { s.view.nameLabels = on; });
    m_viewActions.bright = option("brightMarker", tr("Marker always visible"), Qt::Key_F7,
                                  [](ViewSettings &s, bool on) { s.view.brightMarker = on; });
    m_viewMenu->addSeparator();
    m_viewActions.zoom = m_viewMenu->addAction(tr("Zoom to fit"));
    m_viewActions.zoom->setObjectName(QStringLiteral("zoomToFit"));
    m_viewActions.zoom->setShortcut(QKeySequence(Qt::Key_F8));
    m_viewActions.zoom->setShortcutContext(Qt::WindowShortcut);
    addAction(m_viewActions.zoom);
    connect(m_viewActions.zoom, &QAction::triggered, this,
            [this] { Application::guard([this] { zoomToFit(); }); });
    m_viewMenu->addSeparator();
    m_viewActions.fit = option("fitWindow", tr("Scale to the window"), Qt::Key_F9,
                               [](ViewSettings &s, bool on) { s.fitWindow = on; });

    m_wheelRest = new Timer(this);
    m_wheelRest->setObjectName(QStringLiteral("wheelRestTimer"));
    m_wheelRest->setInterval(WheelRestMs);
    m_wheelRest->stop();
    m_wheelRest->onTimer = [this] { wheelRested(); };

    showViewSettings();
    applyScaling();
}

void MainWindow::useSettings(std::unique_ptr<QSettings> settings)
{
    m_settings = std::move(settings);
    if (m_settings)
        setViewSettings(ViewSettings::read(*m_settings));
}

void MainWindow::setViewSettings(const ViewSettings &settings)
{
    const ViewSettings previous = m_viewSettings;
    m_viewSettings = settings;
    if (m_settings && !(settings == previous)) {
        settings.write(*m_settings);
        m_settings->sync();
    }
    showViewSettings();
    if (settings.fitWindow != previous.fitWindow)
        applyScaling();
    if (settings.view == previous.view)
        return;
    SceneView &view = m_system.view();
    const SystemState &state = m_system.state();
    // A marker on the scene is taken off by the kind that drew it; the scene composed afresh
    // then shows the layers now chosen, and a paused model its active body marked anew.
    if (!m_system.isReleased() && state.Paused && !m_creating) {
        view.options = settings.view;
        m_system.redrawStill();
    } else {
        view.options = settings.view;
    }
}

// The menu's ticks follow the choices, whichever way they were made.
void MainWindow::showViewSettings()
{
    if (!m_viewMenu)
        return;
    const std::pair<QAction *, bool> ticks[] = {
        {m_viewActions.paths, m_viewSettings.view.orbitPaths},
        {m_viewActions.labels, m_viewSettings.view.nameLabels},
        {m_viewActions.bright, m_viewSettings.view.brightMarker},
        {m_viewActions.fit, m_viewSettings.fitWindow}};
    for (const auto &[action, on] : ticks) {
        const QSignalBlocker quiet(action);
        action->setChecked(on);
    }
}

void MainWindow::applyScaling()
{
    setScaling(m_viewSettings.fitWindow ? Scaling::FitWindow : Scaling::None);
    fitBackground();
    followScale();
}

// The Proportions window is drawn at the main window's scale; at 1:1 it is laid out as ever.
void MainWindow::followScale()
{
    if (!m_proportions)
        return;
    const double scale = Form::scaleOf(this);
    if (scale == 1.0) {
        m_proportions->setScaling(Scaling::None);
    } else {
        m_proportions->setContentScale(scale);
        m_proportions->setScaling(Scaling::Fixed);
    }
}

void MainWindow::contentScaleChanged()
{
    fitBackground();
    followScale();
}

// A point of the scene box in the scene's own pixels, however large the box is drawn.
QPoint MainWindow::scenePoint(const QPointF &at) const
{
    const double sx = double(SceneWidth) / std::max(1, m_sceneBox->width());
    const double sy = double(SceneHeight) / std::max(1, m_sceneBox->height());
    return QPoint(int(std::floor(at.x() * sx)), int(std::floor(at.y() * sy)));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_sceneBox || m_system.isReleased())
        return Form::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const QPoint at = scenePoint(mouse->position());
        Application::guard([this, at] { selectBodyAt(at); });
        return true;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        showNameAt(scenePoint(mouse->position()), mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::ToolTip:
        return true; // the names come from the mouse's moves
    case QEvent::Leave:
        QToolTip::hideText();
        m_hovered = NoBody;
        break;
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const int delta = wheel->angleDelta().y();
        Application::guard([this, delta] { wheelTurned(delta); });
        return true;
    }
    case QEvent::ContextMenu: {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        m_viewMenu->popup(menu->globalPos());
        return true;
    }
    default:
        break;
    }
    return Form::eventFilter(watched, event);
}

// The body under the pointer becomes the active one as the Previous and Next arrows would
// make it: only while the model is paused, the markers moved, the panel filled anew.
void MainWindow::selectBodyAt(QPoint at)
{
    const int body = bodyAt(m_system.scene(), m_system.state(), at.x(), at.y());
    if (body != NoBody)
        selectBody(body);
}

void MainWindow::selectBody(int index)
{
    SystemState &state = m_system.state();
    if (!state.Paused || index == state.ActivePlanet || (index > 0 && !state.planet(index)))
        return;
    const int previous = state.ActivePlanet;
    state.ActivePlanet = index;
    m_system.mark(previous);
    m_system.mark(index);
    present();
    fillPanel();
}

void MainWindow::showNameAt(QPoint at, QPoint global)
{
    const SystemState &state = m_system.state();
    const int body = bodyAt(m_system.scene(), state, at.x(), at.y());
    if (body == m_hovered)
        return;
    m_hovered = body;
    if (body == NoBody) {
        QToolTip::hideText();
        return;
    }
    const TPlanet *planet = state.planet(body);
    QToolTip::showText(global, planet ? planet->Name : state.Sun.Name, m_sceneBox);
}

// The wheel steps the visible range as the Orbits arrows do, a step a notch (away from the
// user nearer, towards the user farther); the range field and marker of the Proportions
// window follow each step, and the planets take their places once the wheel rests.
void MainWindow::wheelTurned(int delta)
{
    m_wheelDelta += delta;
    const int notches = m_wheelDelta / WheelNotch;
    m_wheelDelta -= notches * WheelNotch;
    if (notches == 0)
        return;
    SystemState &state = m_system.state();
    const int from = Proportions::rangeMarkerX(state.OrbitScale);
    if (WheelRangeSteps(state, notches) == 0)
        return;
    m_wheelMoved = true;
    m_system.showRangeMoved(from);
    m_wheelRest->stop();
    m_wheelRest->setEnabled(true);
}

void MainWindow::wheelRested()
{
    m_wheelRest->stop();
    if (!m_wheelMoved)
        return;
    m_wheelMoved = false;
    m_wheelDelta = 0;
    m_system.finishRangeChange();
}

void MainWindow::zoomToFit()
{
    SystemState &state = m_system.state();
    const Real48 fitted = Proportions::zoomToFitScale(state);
    if (fitted.value() == state.OrbitScale.value())
        return;
    const int from = Proportions::rangeMarkerX(state.OrbitScale);
    state.OrbitScale = fitted;
    m_system.showRangeMoved(from);
    m_system.finishRangeChange();
}
