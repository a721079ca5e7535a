#include "ui/main/mainwindow.h"

#include "model/planettypes.h"
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "platform/widgets/application.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"

#include <QTimer>

using namespace MainButton;
using Picture = ButtonTable::Picture;

namespace
{
// What the fields that have no meaning for the sun show.
const QString NoValue = QString(31, QLatin1Char('-'));
const QString SunClip = QStringLiteral("Movie\\Sun.avi");
} // namespace

void MainWindow::fillPanel()
{
    const SystemState &state = m_system.state();
    if (const TPlanet *planet = state.activePlanet()) {
        showText(m_name, planet->Name);
        showText(m_orbit, generalText(planet->Orbit));
        showText(m_year, generalText(planet->Year));
        showText(m_mass, generalText(planet->Mass));
        showText(m_speed, generalText(planet->Speed));
        showText(m_radius, generalText(planet->Radius));
        // A planet of a type none of the known ones keeps the clip shown before.
        const int type = PlanetTypes::indexOf(planet->PlanetType);
        if (type >= 0)
            playClip(PlanetTypes::Table[std::size_t(type)].clip);
        m_clip->setActive(true);
        m_buttons.show(SpeedDown, Picture::Rest);
        m_buttons.show(SpeedUp, Picture::Rest);
        m_buttons.show(Type, Picture::Rest);
    } else {
        showText(m_name, state.Sun.Name);
        showText(m_orbit, NoValue);
        showText(m_year, NoValue);
        showText(m_mass, generalText(state.Sun.Mass));
        showText(m_speed, NoValue);
        showText(m_radius, generalText(state.Sun.Radius));
        playClip(SunClip);
        m_clip->setActive(true);
        m_buttons.show(SpeedDown, Picture::Locked);
        m_buttons.show(SpeedUp, Picture::Locked);
        m_buttons.show(Type, Picture::Locked);
    }
    m_buttons.refreshNames();
    emit m_system.activeBodyShown();
    reportClipFailure();
}

void MainWindow::playClip(const QString &name)
{
    try {
        m_clip->setClip(name);
        m_clipFailures.isNew(std::nullopt);
    } catch (const Exception &e) {
        m_clipFailure = Application::errorText(e.message());
    }
}

// A clip that cannot be opened must not leave the panel, or the handler that filled it,
// half done: the box comes once the handler is over, and a clip that keeps failing the
// same way (a held speed button refills the panel every tick) is reported only once. The
// mouse's release may go to the box, so no button stays held behind it.
void MainWindow::reportClipFailure()
{
    if (!m_clipFailure || m_creating)
        return;
    const QString text = *m_clipFailure;
    m_clipFailure.reset();
    if (!m_clipFailures.isNew(text))
        return;
    QTimer::singleShot(0, this, [this, text] {
        m_buttons.releaseHeld();
        Application::showError(text);
    });
}
