#pragma once

#include "model/systemstate.h"
#include "platform/bitmap.h"
#include "render/scenebitmaps.h"
#include "render/scenecomposer.h"
#include "render/viewlayers.h"
#include <QObject>
#include <QString>

// The hold-to-change arrows' pictures: the main window loads them, and the Proportions
// window's arrows show them as well.
struct ArrowPictures {
    Bitmap left, leftPressed, leftLocked;
    Bitmap right, rightPressed, rightLocked;
};

// The planet system the windows share: the model's state, the pictures its scene is made of
// and the start folder the program's files are found from. The main window owns it and hands
// it to the other windows; each changes the system through it and hears of every change
// through its signals, as the views of one model do.
class PlanetSystem : public QObject
{
    Q_OBJECT
public:
    explicit PlanetSystem(QObject *parent = nullptr);

    SystemState &state() { return m_state; }
    const SystemState &state() const { return m_state; }
    SceneBitmaps &scene() { return m_scene; }
    const SceneBitmaps &scene() const { return m_scene; }
    ArrowPictures &arrows() { return m_arrows; }
    const ArrowPictures &arrows() const { return m_arrows; }

    // The folder the program started in, where its pictures, clips and Saved folder lie.
    const QString &startDir() const { return m_startDir; }
    void setStartDir(const QString &dir) { m_startDir = dir; }

    // Shows SceneBuffer as it is (sceneChanged).
    void present();
    // The running frame's scene (compose()): with the view's layers off, only the places that
    // changed since the last composition are drawn again, or the whole scene when something
    // else drew on it since.
    void composeFrame();
    // What the last frame changed in SceneBuffer; while it isLatest(), a screen that showed
    // the scene before that frame is brought up to date by the changed region alone.
    const SceneComposer &composer() const { return m_composer; }
    // Toggles the selection marker of body `index` in the scene, then presents it.
    void mark(int index);
    // The scene composed with the layers the view has on (composeView), not presented.
    void compose();
    // The still redraw of a paused model: positions from the angles, the scene composed
    // with the sprites at their sizes, presented, and the active body marked.
    void redrawStill();

    // The view of the scene: the options the user chose and what its layers keep.
    SceneView &view() { return m_view; }
    const SceneView &view() const { return m_view; }

    // The visible range was moved outside the Proportions window (the mouse wheel, zoom to
    // fit) from the range whose marker stood at `markerFrom`: rangeMoved tells the
    // Proportions window. finishRangeChange then moves the planets onto their new screen
    // orbits, as the Orbits arrows' release does, and redraws a paused model's scene.
    void showRangeMoved(int markerFrom);
    void finishRangeChange();

    // Runs or pauses the model (pausedChanged).
    void setPaused(bool paused);
    // A new system: the model's initial system, a new backdrop and the first scene, the
    // sun alone (restarted).
    void restart();
    // Writes the system to a file (SaveSystemFile).
    void save(const QString &path);
    // Reads and checks a file whole, then makes it the live system (a running model is
    // paused first: pausedChanged, then loaded). A file that fails leaves the system as it was.
    // A file dialog has moved the working directory to the file's folder; a save or a load
    // ends back in the start folder, a failed one too (whose own error is the one reported).
    void load(const QString &path);

    // Frees every picture and planet: the main window has closed. From then on nothing is
    // drawn or presented.
    void release();
    bool isReleased() const { return m_released; }

signals:
    // SceneBuffer holds a new picture for the screen.
    void sceneChanged();
    void pausedChanged(bool paused);
    void restarted(bool wasRunning);
    void loaded();
    // The main window's panel shows the active body anew (another body, or its values).
    void activeBodyShown();
    // A running frame tick has moved the model on (also one that failed part way).
    void frameAdvanced();
    // The visible range has changed outside the Proportions window: its range marker moves
    // from markerFrom to markerTo.
    void rangeMoved(int markerFrom, int markerTo);

private:
    void returnToStartDir();

    SystemState m_state;
    SceneBitmaps m_scene;
    SceneView m_view;
    SceneComposer m_composer;
    ArrowPictures m_arrows;
    QString m_startDir;
    bool m_released = false;
};
