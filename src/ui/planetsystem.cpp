#include "ui/planetsystem.h"

#include "model/planetplace.h"
#include "model/proportionadjust.h"
#include "model/proportions.h"
#include "model/systemops.h"
#include "persist/systemfile.h"
#include "platform/exceptions.h"
#include "platform/assetpath.h"
#include "render/backdrop.h"
#include "render/scene.h"
#include <QDir>
#include <QFileInfo>

PlanetSystem::PlanetSystem(QObject *parent) : QObject(parent) {}

void PlanetSystem::present()
{
    if (!m_released)
        emit sceneChanged();
}

void PlanetSystem::composeFrame()
{
    if (m_released)
        return;
    // The orbit paths and the labels are drawn with the whole scene.
    if (m_view.options.orbitPaths || m_view.options.nameLabels)
        compose();
    else
        m_composer.composeChanges(m_scene, m_state);
}

void PlanetSystem::mark(int index)
{
    if (m_released)
        return;
    toggleViewMarker(m_scene.SceneBuffer, m_state, index, m_view);
    present();
}

void PlanetSystem::compose()
{
    composeView(m_scene, m_state, m_view);
}

void PlanetSystem::showRangeMoved(int markerFrom)
{
    emit rangeMoved(markerFrom, Proportions::rangeMarkerX(m_state.OrbitScale));
}

void PlanetSystem::finishRangeChange()
{
    if (m_released)
        return;
    FinishRangeChange(m_state);
    if (m_state.Paused)
        redrawStill();
}

void PlanetSystem::redrawStill()
{
    if (m_released)
        return;
    UpdatePositions(m_state);
    compose();
    present();
    mark(m_state.ActivePlanet);
}

void PlanetSystem::setPaused(bool paused)
{
    m_state.Paused = paused;
    emit pausedChanged(paused);
}

void PlanetSystem::restart()
{
    const bool wasRunning = !m_state.Paused;
    ResetSystem(m_state);
    m_scene.Sprites.release();
    RenewBackdrop(m_scene);
    drawFirstScene(m_scene);
    emit restarted(wasRunning);
}

void PlanetSystem::returnToStartDir()
{
    setCurrentDir(m_startDir);
}

namespace
{
// A failure to open, read or write a file ("File not found", "Disk full") says which file on
// a line of its own, unless the message names it already.
[[noreturn]] void rethrowNamingFile(const QString &path)
{
    try {
        throw;
    } catch (const InOutError &e) {
        const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        if (e.message().contains(path) || e.message().contains(shown))
            throw;
        throw InOutError(e.message() + QLatin1Char('\n') + shown);
    }
}
} // namespace

void PlanetSystem::save(const QString &path)
{
    try {
        SaveSystemFile(m_state, path);
    } catch (...) {
        // The folder changes back first, so the file's name is taken where it was chosen.
        const QString chosen = QFileInfo(path).absoluteFilePath();
        try {
            returnToStartDir();
        } catch (...) {
        }
        rethrowNamingFile(chosen);
    }
    returnToStartDir();
}

void PlanetSystem::load(const QString &path)
{
    LoadedSystem file;
    try {
        file = ReadSystemFile(path);
    } catch (...) {
        const QString chosen = QFileInfo(path).absoluteFilePath();
        try {
            returnToStartDir();
        } catch (...) {
        }
        rethrowNamingFile(chosen);
    }
    returnToStartDir();

    // The new planets are placed aside first, so a failure leaves the old system whole.
    ApplyLoadedSystem(m_state, file);
    m_scene.Sprites.release();
    if (!m_state.Paused)
        setPaused(true);
    emit loaded();
}

void PlanetSystem::release()
{
    m_released = true;
    m_state.releasePlanets();
    for (Bitmap *b : {&m_scene.SpaceImage, &m_scene.SceneBuffer, &m_scene.Backdrop})
        b->release();
    for (Bitmap &b : m_scene.SunFrames)
        b.release();
    for (Bitmap &b : m_scene.Types.pictures)
        b.release();
    m_scene.Sprites.release();
    m_view.labels.release();
    for (Bitmap *b : {&m_arrows.left, &m_arrows.leftPressed, &m_arrows.leftLocked, &m_arrows.right,
                      &m_arrows.rightPressed, &m_arrows.rightLocked})
        b->release();
}
