#include "ui/main/tform1.h"

#include "model/planettypes.h"
#include "model/proportions.h"
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "platform/widgets/application.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "ui/proportions/tform2.h"

#include <QTimer>

namespace
{
// What the fields that have no meaning for the sun show.
const QString NoValue = QString(31, QLatin1Char('-'));
const QString SunClip = QStringLiteral("Movie\\Sun.avi");
} // namespace

void TForm1::FillPanel()
{
    if (const TPlanet *planet = System.activePlanet()) {
        showText(Edit1, planet->Name);
        showText(Edit2, generalText(planet->Orbit));
        showText(Edit3, generalText(planet->Year));
        showText(Edit4, generalText(planet->Mass));
        showText(Edit5, generalText(planet->Speed));
        showText(Edit6, generalText(planet->Radius));
        // A planet of a type none of the known ones keeps the clip shown before.
        const int type = PlanetTypes::indexOf(planet->PlanetType);
        if (type >= 0)
            playClip(PlanetTypes::Table[std::size_t(type)].clip);
        Animate1->setActive(true);
        Image7->setPicture(ButtonBitmaps[LeftArrow]);
        Image8->setPicture(ButtonBitmaps[RightArrow]);
        Image2->setPicture(ButtonBitmaps[TypeButton]);
        if (Form2)
            showText(Form2->Edit4, Proportions::angleText(planet->Angle));
    } else {
        showText(Edit1, System.Sun.Name);
        showText(Edit2, NoValue);
        showText(Edit3, NoValue);
        showText(Edit4, generalText(System.Sun.Mass));
        showText(Edit5, NoValue);
        showText(Edit6, generalText(System.Sun.Radius));
        playClip(SunClip);
        Animate1->setActive(true);
        Image7->setPicture(LeftArrowLocked);
        Image8->setPicture(RightArrowLocked);
        Image2->setPicture(ButtonBitmaps[PanelPlain]);
        if (Form2)
            showText(Form2->Edit4, Proportions::NoAngleShownText);
    }
    reportClipFailure();
}

void TForm1::playClip(const QString &name)
{
    try {
        Animate1->setClip(name);
        m_reportedClipFailure.reset();
    } catch (const Exception &e) {
        m_clipFailure = Application::errorText(e.message());
    }
}

// A clip that cannot be opened must not leave the panel, or the handler that filled it,
// half done: the box comes once the handler is over, and a clip that keeps failing the
// same way (a held speed button refills the panel every tick) is reported only once.
void TForm1::reportClipFailure()
{
    if (!m_clipFailure || m_creating)
        return;
    const QString text = *m_clipFailure;
    m_clipFailure.reset();
    if (text == m_reportedClipFailure)
        return;
    m_reportedClipFailure = text;
    QTimer::singleShot(0, this, [text] { Application::showError(text); });
}
