#pragma once

// A main window made for one test: opened in the start directory (where Images/ and Movie/
// lie) with scripted dialogs, shown offscreen, its timers left to the test
// (frameTimer->tick(), heldTimer->tick()) and the random generator seeded for repeatable
// planets. Its controls are found by their roles.

#include "../../support/onscreen.h"
#include "../uifixture.h"
#include "model/systemstate.h"
#include "platform/assetpath.h"
#include "platform/random.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/paintbox.h"
#include "platform/widgets/readout.h"
#include "platform/widgets/scaledpicture.h"
#include "platform/widgets/scripteddialogs.h"
#include "platform/widgets/timer.h"
#include "render/scene.h"
#include "ui/main/mainwindow.h"

#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <array>
#include <memory>

#define REQUIRE_ASSETS()                                                                           \
    do {                                                                                           \
        if (!MainWindowFixture::haveAssets())                                                      \
            QSKIP("the start directory holds no Images folder yet");                               \
    } while (false)

class MainWindowFixture
{
public:
    static bool haveAssets()
    {
        return QDir(QStringLiteral(ORBIVEX_START_DIR "/Images")).exists() &&
               QDir(QStringLiteral(ORBIVEX_START_DIR "/Movie")).exists();
    }

    explicit MainWindowFixture(const QString &startDir = QStringLiteral(ORBIVEX_START_DIR))
        : m_previousDir(currentDir())
    {
        setCurrentDir(startDir);
        UserDialogs::setInstance(&dialogs);
        form = std::make_unique<MainWindow>();
        findControls();
        frameTimer->setEnabled(false);
        heldTimer->setEnabled(false);
        form->create();
        Random::setSeed(20240601u);
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
    }

    ~MainWindowFixture()
    {
        form.reset();
        UserDialogs::setInstance(nullptr);
        setCurrentDir(m_previousDir);
    }

    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    PlanetSystem &system() { return form->system(); }
    SystemState &state() { return form->system().state(); }
    SceneBitmaps &scene() { return form->system().scene(); }
    const ArrowPictures &arrows() { return form->system().arrows(); }
    const MainPictures &pictures() { return form->pictures(); }

    static void click(ImageButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void press(ImageButton *button) { QTest::mousePress(button, Qt::LeftButton); }
    static void release(ImageButton *button) { QTest::mouseRelease(button, Qt::LeftButton); }

    // Creates planets with the select-next button, answering Yes each time.
    void createPlanets(int count)
    {
        for (int i = 0; i < count; ++i) {
            while (state().ActivePlanet < state().PlanetCount)
                click(next);
            dialogs.answers.push_back(true);
            click(next);
        }
    }

    // The panel shown afresh for the active body, as selecting it does: the previous body
    // and back, or the next body and back for the sun.
    void refillPanel()
    {
        if (state().ActivePlanet > 0) {
            click(previous);
            click(next);
        } else if (state().PlanetCount > 0) {
            click(next);
            click(previous);
        }
    }

    bool shows(const ImageButton *button, const Bitmap &picture) const
    {
        return button->picture() == picture.image();
    }

    // What the paint box shows on the screen: its part of the window's backing store once
    // the pending paints are done. In a window drawn at a scale the box stretches the scene:
    // when what it shows is the scene buffer stretched, the scene buffer is returned.
    QImage screen() const
    {
        const PaintBox *box = sceneBox;
        const QImage shown = onScreen(*box);
        const QImage &scene = form->system().scene().SceneBuffer.image();
        if (shown.size() == scene.size())
            return shown;
        QImage stretched(shown.size(), QImage::Format_RGB32);
        stretched.fill(0);
        {
            QPainter painter(&stretched);
            ScaledPicture().draw(painter, stretched.rect(), scene, Form::scaleOf(box));
        }
        return stretched == shown ? scene.copy() : shown;
    }

    // The scene composed afresh from the backdrop: no marker.
    QImage composedScene() const
    {
        SceneBitmaps copy = form->system().scene();
        composeScene(copy, form->system().state());
        return copy.SceneBuffer.image();
    }

    // The scene buffer with the marker of body `index` toggled once more.
    QImage sceneToggled(int index) const
    {
        Bitmap copy = form->system().scene().SceneBuffer;
        toggleMarker(copy, form->system().state(), index);
        return copy.image();
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> form;

    // The controls, by role.
    ImageButton *background = nullptr;
    ImageButton *type = nullptr, *previous = nullptr, *next = nullptr;
    ImageButton *massDown = nullptr, *massUp = nullptr, *speedDown = nullptr, *speedUp = nullptr;
    ImageButton *radiusDown = nullptr, *radiusUp = nullptr;
    ImageButton *proportions = nullptr, *pause = nullptr, *disk = nullptr, *quit = nullptr;
    Edit *name = nullptr, *orbit = nullptr, *year = nullptr, *mass = nullptr, *speed = nullptr,
         *radius = nullptr;
    std::array<Readout *, 5> clock{};
    ClipPlayer *clip = nullptr;
    PaintBox *sceneBox = nullptr;
    Timer *frameTimer = nullptr, *heldTimer = nullptr;

    // The clock's five fields as they read.
    QStringList clockFields() const
    {
        QStringList fields;
        for (const Readout *r : clock)
            fields << r->text();
        return fields;
    }

private:
    void findControls()
    {
        using fixtures::child;
        const MainWindow &w = *form;
        background = child<ImageButton>(w, "background");
        type = child<ImageButton>(w, MainButton::Type);
        previous = child<ImageButton>(w, MainButton::Previous);
        next = child<ImageButton>(w, MainButton::Next);
        massDown = child<ImageButton>(w, MainButton::MassDown);
        massUp = child<ImageButton>(w, MainButton::MassUp);
        speedDown = child<ImageButton>(w, MainButton::SpeedDown);
        speedUp = child<ImageButton>(w, MainButton::SpeedUp);
        radiusDown = child<ImageButton>(w, MainButton::RadiusDown);
        radiusUp = child<ImageButton>(w, MainButton::RadiusUp);
        proportions = child<ImageButton>(w, MainButton::Proportions);
        pause = child<ImageButton>(w, MainButton::Pause);
        disk = child<ImageButton>(w, MainButton::Disk);
        quit = child<ImageButton>(w, MainButton::Quit);
        name = child<Edit>(w, "name");
        orbit = child<Edit>(w, "orbit");
        year = child<Edit>(w, "year");
        mass = child<Edit>(w, "mass");
        speed = child<Edit>(w, "speed");
        radius = child<Edit>(w, "radius");
        clock = {child<Readout>(w, "clockThousandMillions"), child<Readout>(w, "clockMillions"),
                 child<Readout>(w, "clockThousands"), child<Readout>(w, "clockYears"),
                 child<Readout>(w, "clockThousandths")};
        clip = child<ClipPlayer>(w, "activeBody");
        sceneBox = child<PaintBox>(w, "scene");
        frameTimer = child<Timer>(w, "frameTimer");
        heldTimer = child<Timer>(w, "heldTimer");
    }

    QString m_previousDir;
};
