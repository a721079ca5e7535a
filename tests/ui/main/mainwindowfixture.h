#pragma once

// A main window made for one test: opened in the start directory (where Images/ and Movie/
// lie) with scripted dialogs, shown offscreen, its timers left to the test (Timer1->tick(),
// Timer2->tick()) and the random generator seeded for repeatable planets.

#include "model/systemstate.h"
#include "platform/assetpath.h"
#include "platform/random.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/paintbox.h"
#include "platform/widgets/scripteddialogs.h"
#include "platform/widgets/timer.h"
#include "render/scene.h"
#include "ui/main/tform1.h"

#include <QDir>
#include <QScreen>
#include <QTest>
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
        form = std::make_unique<TForm1>();
        form->Timer1->setEnabled(false);
        form->Timer2->setEnabled(false);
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

    SystemState &system() { return form->System; }

    static void click(ImageButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void press(ImageButton *button) { QTest::mousePress(button, Qt::LeftButton); }
    static void release(ImageButton *button) { QTest::mouseRelease(button, Qt::LeftButton); }

    // Creates planets with the select-next button, answering Yes each time.
    void createPlanets(int count)
    {
        for (int i = 0; i < count; ++i) {
            while (system().ActivePlanet < system().PlanetCount)
                click(form->Image4);
            dialogs.answers.push_back(true);
            click(form->Image4);
        }
    }

    bool shows(const ImageButton *button, const Bitmap &picture) const
    {
        return button->picture() == picture.image();
    }

    // What the paint box shows on the screen: its part of the window's backing store once
    // the pending paints are done.
    QImage screen() const
    {
        QCoreApplication::processEvents();
        const PaintBox *box = form->PaintBox1;
        const QPoint at = box->mapTo(form.get(), QPoint(0, 0));
        return form->screen()
            ->grabWindow(form->winId(), at.x(), at.y(), box->width(), box->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The scene composed afresh from the backdrop: no marker.
    QImage composedScene() const
    {
        SceneBitmaps copy = form->Scene;
        composeScene(copy, form->System);
        return copy.SceneBuffer.image();
    }

    // The scene buffer with the marker of body `index` toggled once more.
    QImage sceneToggled(int index) const
    {
        Bitmap copy = form->Scene.SceneBuffer;
        toggleMarker(copy, form->System, index);
        return copy.image();
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;

private:
    QString m_previousDir;
};
