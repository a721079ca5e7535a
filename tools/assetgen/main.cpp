// assetgen: draws every picture and clip Orbivex - 2 opens at run time, and the pictures its
// windows keep with their layout. The same build always writes the same bytes.
//
//   assetgen START_DIR PICTURES_DIR [CODE=TRANSLATION.qm]...
//
// writes START_DIR/Images/*.bmp and START_DIR/Movie/*.avi, and PICTURES_DIR/*.png; then, for
// each translation given, the pictures that carry words once more in that language, into
// START_DIR/Images/CODE/ and PICTURES_DIR/CODE/.

#include "aviwriter.h"
#include "backgrounds.h"
#include "bodies.h"
#include "buttons.h"
#include "clips.h"
#include "dib.h"
#include "paintkit.h"
#include "pictures.h"
#include "splash.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTranslator>
#include <cstdio>

namespace
{

using Bodies::Planet;
using Buttons::State;
using Buttons::Symbol;

// Set on a failure and not cleared again: the run carries on with the remaining files, and main()
// turns the flag into exit code 1.
bool failed = false;

// QSaveFile writes to a temporary file and replaces the target only in commit(). If opening,
// writing or committing fails, a file already at `path` keeps its old contents.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
        failed = true;
    }
}

// Encodes in memory, so that writeFile handles the disk and its errors for PNG, BMP and AVI alike.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Needs at least one frame, since the clip's size is taken from the first.
QByteArray avi(const std::vector<QImage> &frames)
{
    AviWriter writer(frames.front().size(), Clips::MicroSecondsPerFrame);
    for (const QImage &frame : frames)
        writer.addFrame(frame);
    return writer.finish();
}

// The captions of the Disk options window's plates, which also name their files.
const char *const DiskCaptions[] = {
    QT_TRANSLATE_NOOP("DiskOptionsWindow", "New"), QT_TRANSLATE_NOOP("DiskOptionsWindow", "Save"),
    QT_TRANSLATE_NOOP("DiskOptionsWindow", "Load"), QT_TRANSLATE_NOOP("DiskOptionsWindow", "Help")};

// The pictures that carry words, in the language of the translator installed (the source
// words when none is): `image` writes a file of Images/, `kept` one the windows keep.
template <typename Image, typename Kept>
void drawWordPictures(Image image, Kept kept)
{
    // Drawn once and written twice, as Panel.Bmp and as main-type.png, so the two stay identical
    // within a language.
    const QImage typeInactive = Buttons::typePlate(State::Locked);
    image("Panel.Bmp", typeInactive);
    image("B-PTp-1.Bmp", Buttons::typePlate(State::Released));
    image("B-PTp-2.Bmp", Buttons::typePlate(State::Pressed));
    image("LOgo.bmp", Splash::logo());
    image("Tutorial.bmp", Splash::tutorial());
    for (int i = 0; i < 4; ++i) {
        // File names come from the untranslated caption and so are the same in all languages:
        // "New" gives B-New-1.bmp, B-New-2.bmp and diskoptions-new.png. The qPrintable() pointers
        // below last only until the end of the call, so `image` and `kept` must not store them.
        const QString caption = QLatin1String(DiskCaptions[i]);
        const QImage plate = Buttons::diskPlate(caption, false);
        image(qPrintable(QStringLiteral("B-%1-1.bmp").arg(caption)), plate);
        image(qPrintable(QStringLiteral("B-%1-2.bmp").arg(caption)),
              Buttons::diskPlate(caption, true));
        kept(qPrintable(QStringLiteral("diskoptions-%1.png").arg(caption.toLower())), plate);
    }
    kept("main-background.png", Backgrounds::main());
    kept("main-type.png", typeInactive);
    kept("proportions-background.png", Backgrounds::proportions());
    kept("diskoptions-background.png", Backgrounds::diskOptions());
}

} // namespace

// Runs in a fixed order: platform, application object, folders, fonts, wordless pictures, then the
// pictures with words once per language. Returns 2 for missing arguments, 1 when some file or
// translation failed, and 0 otherwise.
int main(int argc, char **argv)
{
    // Must precede QGuiApplication, which picks its platform plugin while being constructed.
    // Offscreen lets the tool run on a machine without a display; a value already set in the
    // environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: assetgen START_DIR PICTURES_DIR [CODE=TRANSLATION.qm]...\n");
        return 2;
    }
    const QDir start(QString::fromLocal8Bit(argv[1]));
    const QDir pictures(QString::fromLocal8Bit(argv[2]));
    // QSaveFile does not create folders, so they must exist before the first write. mkpath() makes
    // missing parents too and accepts a folder that is already there.
    for (const QString &dir : {start.filePath("Images"), start.filePath("Movie"), pictures.path()})
        QDir().mkpath(dir);
    // Has to come before any text is drawn, and after the application object, which Qt's font
    // database needs.
    Kit::loadFonts();

    auto image = [&](const char *name, const QImage &picture) {
        writeFile(start.filePath(QStringLiteral("Images/") + QLatin1String(name)),
                  Dib::bmpFile24(picture));
    };
    auto clip = [&](const char *name, const std::vector<QImage> &frames) {
        writeFile(start.filePath(QStringLiteral("Movie/") + QLatin1String(name)), avi(frames));
    };
    auto kept = [&](const char *name, const QImage &picture) {
        writeFile(pictures.filePath(QLatin1String(name)), png(picture));
    };

    // The type pictures and the sun.
    image("Earth.Bmp", Bodies::typePicture(Planet::Earth));
    image("Mars.Bmp", Bodies::typePicture(Planet::Mars));
    image("Mirkuree.Bmp", Bodies::typePicture(Planet::Mercury));
    image("Pluton.Bmp", Bodies::typePicture(Planet::Pluto));
    image("Saturn.Bmp", Bodies::typePicture(Planet::Saturn));
    // File names count from 1 and frames from 0: Sun1.bmp holds frame 0, Sun8.bmp frame 7.
    for (int k = 1; k <= 8; ++k)
        image(qPrintable(QStringLiteral("Sun%1.bmp").arg(k)), Bodies::sunFrame(k - 1));
    image("Space.Bmp", Pictures::space());

    // The main window's buttons.
    const QImage leftLocked = Buttons::arrow(false, State::Locked);
    const QImage rightLocked = Buttons::arrow(true, State::Locked);
    const QImage left = Buttons::arrow(false, State::Released);
    const QImage right = Buttons::arrow(true, State::Released);
    const QImage proportionsButton = Buttons::option(Symbol::Clock, false);
    const QImage pausedButton = Buttons::option(Symbol::Play, false);
    const QImage diskButton = Buttons::option(Symbol::Disk, false);
    const QImage quitButton = Buttons::option(Symbol::Power, false);
    image("BCl-Lef.Bmp", leftLocked);
    image("BCl-Rit.Bmp", rightLocked);
    image("BLeft1.bmp", left);
    image("BLeft2.Bmp", Buttons::arrow(false, State::Pressed));
    image("BRight1.Bmp", right);
    image("BRight2.Bmp", Buttons::arrow(true, State::Pressed));
    image("B-Clk-1.Bmp", proportionsButton);
    image("B-Clk-2.Bmp", Buttons::option(Symbol::Clock, true));
    // This pair differs by symbol, not by a pressed look: 1 shows Pause and 2 shows Play.
    // main-pause.png below is the Play picture, the same as B-Pus-2.Bmp.
    image("B-Pus-1.Bmp", Buttons::option(Symbol::Pause, false));
    image("B-Pus-2.Bmp", pausedButton);
    image("B-Dsk-1.Bmp", diskButton);
    image("B-Dsk-2.Bmp", Buttons::option(Symbol::Disk, true));
    image("B-Svh-1.Bmp", quitButton);
    image("B-Svh-2.Bmp", Buttons::option(Symbol::Power, true));

    // The Proportions window's range scale and the Disk options window's back button.
    image("Vdispl.bmp", Pictures::rangeScale());
    const QImage backButton = Buttons::back(false);
    image("B-Back-1.bmp", backButton);
    image("B-Back-2.bmp", Buttons::back(true));

    // The panel clips and the clocks.
    clip("Sun.avi", Clips::body(std::nullopt));
    clip("Merkuree.avi", Clips::body(Planet::Mercury));
    clip("Earth.avi", Clips::body(Planet::Earth));
    clip("Mars.avi", Clips::body(Planet::Mars));
    clip("Saturn.avi", Clips::body(Planet::Saturn));
    clip("Pluton.avi", Clips::body(Planet::Pluto));
    clip("clock1.avi", Clips::clock(false));
    clip("clock2.avi", Clips::clock(true));

    // Pictures the windows keep with their layout.
    kept("main-arrow-left.png", left);
    kept("main-arrow-right.png", right);
    kept("main-arrow-left-locked.png", leftLocked);
    kept("main-arrow-right-locked.png", rightLocked);
    kept("main-proportions.png", proportionsButton);
    kept("main-pause.png", pausedButton);
    kept("main-disk.png", diskButton);
    kept("main-quit.png", quitButton);
    // The Proportions window gets the same released arrows as the main window, so a change to
    // Buttons::arrow shows in both.
    kept("proportions-left-arrow.png", left);
    kept("proportions-right-arrow.png", right);
    kept("diskoptions-back.png", backButton);
    kept("portrait.png", Pictures::portrait());
    // The 32-pixel icon has no size in its name; the larger ones do, as in icon-48.png.
    kept("icon.png", Pictures::icon(32));
    for (int size : {48, 64, 128, 256})
        kept(qPrintable(QStringLiteral("icon-%1.png").arg(size)), Pictures::icon(size));

    // The pictures with words, in the source words and then in each language given.
    drawWordPictures(image, kept);
    for (int i = 3; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // Splits at the first '=' only, so the path may contain more of them: "de=lang/a=b.qm"
        // gives the code "de" and the file "lang/a=b.qm".
        const QString code = argument.section(QLatin1Char('='), 0, 0);
        const QString file = argument.section(QLatin1Char('='), 1);
        QTranslator translator;
        // A bad argument costs only its own language; the others are still drawn, and the exit
        // code becomes 1.
        if (code.isEmpty() || !translator.load(file)) {
            std::fprintf(stderr, "assetgen: cannot read the translation %s\n", qPrintable(argument));
            failed = true;
            continue;
        }
        // Installed just for this round. It must be removed again before the next, or words
        // lacking in a later translation would be looked up in this one.
        QCoreApplication::installTranslator(&translator);
        const QString images = QStringLiteral("Images/") + code + QLatin1Char('/');
        QDir().mkpath(start.filePath(images));
        QDir().mkpath(pictures.filePath(code));
        // Same pictures and names as the source set, with the language code as an extra folder in
        // the path.
        drawWordPictures(
            [&](const char *name, const QImage &picture) {
                writeFile(start.filePath(images + QLatin1String(name)), Dib::bmpFile24(picture));
            },
            [&](const char *name, const QImage &picture) {
                writeFile(pictures.filePath(code + QLatin1Char('/') + QLatin1String(name)),
                          png(picture));
            });
        QCoreApplication::removeTranslator(&translator);
    }

    return failed ? 1 : 0;
}
