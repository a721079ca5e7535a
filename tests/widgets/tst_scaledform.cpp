// A window's content drawn at a scale: the controls' places, fonts and pictures, and the
// mouse and the keyboard reaching the control drawn under them.

#include "platform/bitmap.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/paintbox.h"
#include "platform/widgets/scaledpicture.h"
#include <QPainter>
#include <QtTest>

namespace
{

// A 200 x 100 layout: a background, two buttons side by side and a field.
class LaidOutForm : public Form
{
public:
    ImageButton *background = nullptr;
    ImageButton *left = nullptr;
    ImageButton *right = nullptr;
    Edit *field = nullptr;
    QStringList clicks;

    LaidOutForm()
    {
        setClientSize(200, 100);
        background = place(new ImageButton, 0, 0, 200, 100);
        background->setFill(true);
        left = place(new ImageButton, 10, 10, 30, 20);
        right = place(new ImageButton, 41, 10, 30, 20);
        field = place(new Edit, 100, 60, 60, 12);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(9);
        field->setFont(font);
        left->onClick = [this] { clicks << QStringLiteral("left"); };
        right->onClick = [this] { clicks << QStringLiteral("right"); };
    }
};

// Clicks the form's client area at `point` as the mouse would: the event goes to the control
// under the point.
void clickAt(Form &form, QPoint point)
{
    QWidget *target = form.childAt(point);
    QVERIFY2(target, "nothing under the point");
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&form, point));
}

QImage twoColours(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(Qt::red));
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

} // namespace

class TestScaledForm : public QObject
{
    Q_OBJECT

private slots:
    void unscaledFormKeepsItsLayout()
    {
        LaidOutForm form;
        form.show();
        form.resize(400, 300);
        QCOMPARE(form.scaling(), Form::Scaling::None);
        QCOMPARE(form.contentScale(), 1.0);
        QCOMPARE(form.left->geometry(), QRect(10, 10, 30, 20));
        QCOMPARE(form.background->geometry(), QRect(0, 0, 400, 300));
        QCOMPARE(form.field->font().pixelSize(), 9);
    }

    // The largest scale that fits, centred; each control where its layout puts it, scaled.
    void fitWindowScalesAndCentres_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("content");
        QTest::addColumn<QRect>("leftButton");
        QTest::newRow("as laid out") << QSize(200, 100) << 1.0 << QRect(0, 0, 200, 100)
                                     << QRect(10, 10, 30, 20);
        QTest::newRow("twice, taller") << QSize(400, 300) << 2.0 << QRect(0, 50, 400, 200)
                                       << QRect(20, 70, 60, 40);
        QTest::newRow("1.8 times, wider") << QSize(500, 180) << 1.8 << QRect(70, 0, 360, 180)
                                          << QRect(88, 18, 54, 36);
        QTest::newRow("smaller than laid out") << QSize(100, 80) << 0.5 << QRect(0, 15, 100, 50)
                                               << QRect(5, 20, 15, 10);
    }
    void fitWindowScalesAndCentres()
    {
        QFETCH(QSize, client);
        QFETCH(double, scale);
        QFETCH(QRect, content);
        QFETCH(QRect, leftButton);
        LaidOutForm form;
        form.setScaling(Form::Scaling::FitWindow);
        form.show();
        form.resize(client);
        QCOMPARE(form.contentScale(), scale);
        QCOMPARE(form.contentRect(), content);
        QCOMPARE(form.left->geometry(), leftButton);
        QCOMPARE(form.background->geometry(), content);
        QCOMPARE(Form::scaleOf(form.left), scale);
        // Neighbouring controls stay apart, whatever the rounding.
        QVERIFY(form.left->geometry().right() < form.right->geometry().left());
    }

    // A click at the scaled place of a control reaches that control, at any scale.
    void clickAtTheScaledPlaceReachesTheControl_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("1:1") << QSize(200, 100);
        QTest::newRow("2") << QSize(400, 300);
        QTest::newRow("1.8") << QSize(500, 180);
        QTest::newRow("0.5") << QSize(100, 80);
        QTest::newRow("3.37") << QSize(674, 400);
    }
    void clickAtTheScaledPlaceReachesTheControl()
    {
        QFETCH(QSize, client);
        LaidOutForm form;
        form.setScaling(Form::Scaling::FitWindow);
        form.show();
        form.resize(client);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The middle of each button as laid out, scaled like the content.
        const auto laidOut = [&form](QPoint p) {
            const QRect r = form.toClient(QRect(p, QSize(1, 1)));
            return r.topLeft();
        };
        clickAt(form, laidOut(QPoint(25, 20)));
        clickAt(form, laidOut(QPoint(56, 20)));
        clickAt(form, laidOut(QPoint(150, 40))); // the background: no button
        QCOMPARE(form.clicks, QStringList({"left", "right"}));
    }

    // Keys reach the focused field as drawn, and its letters grow with the content.
    void fieldsTakeKeysAndScaleTheirLetters()
    {
        LaidOutForm form;
        form.setScaling(Form::Scaling::FitWindow);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(400, 200);
        QCOMPARE(form.field->font().pixelSize(), 18);
        const QPoint middle = form.toClient(QRect(130, 66, 1, 1)).topLeft();
        clickAt(form, middle);
        QCOMPARE(QApplication::focusWidget(), form.field);
        QTest::keyClicks(form.field, QStringLiteral("ABC"));
        QCOMPARE(form.field->text(), QStringLiteral("ABC"));
        form.resize(200, 100);
        QCOMPARE(form.field->font().pixelSize(), 9);
        form.resize(400, 200);
        form.setScaling(Form::Scaling::None);
        QCOMPARE(form.size(), QSize(400, 200)); // the window stays as it is
        QCOMPARE(form.background->geometry(), QRect(0, 0, 400, 200));
        form.resize(600, 300);
        QCOMPARE(form.background->geometry(), QRect(0, 0, 600, 300));
        QCOMPARE(form.field->geometry(), QRect(100, 60, 60, 12));
        QCOMPARE(form.field->font().pixelSize(), 9);
    }

    // A dialog at a given scale: its client area is the scaled content.
    void fixedScaleSizesTheWindow()
    {
        LaidOutForm form;
        form.setFrameStyle(Form::FrameStyle::Dialog);
        form.setScaling(Form::Scaling::Fixed);
        form.setContentScale(1.5);
        QCOMPARE(form.size(), QSize(300, 150));
        QCOMPARE(form.right->geometry(), QRect(62, 15, 45, 30));
        form.setContentScale(1.0);
        QCOMPARE(form.size(), QSize(200, 100));
        QCOMPARE(form.right->geometry(), QRect(41, 10, 30, 20));
    }

    // Whole-number scales draw every picture pixel as a sharp block; between them only the
    // edges between pixels are softened, over at most one screen pixel.
    void picturesStaySharp_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("side");
        QTest::newRow("1") << 1.0 << 10;
        QTest::newRow("2") << 2.0 << 20;
        QTest::newRow("3") << 3.0 << 30;
        QTest::newRow("1.7") << 1.7 << 17;
        QTest::newRow("2.45") << 2.45 << 25;
    }
    void picturesStaySharp()
    {
        QFETCH(double, scale);
        QFETCH(int, side);
        const QImage source = twoColours(10, 10);
        QImage drawn(side, side, QImage::Format_RGB32);
        drawn.fill(Qt::black);
        {
            QPainter painter(&drawn);
            ScaledPicture picture;
            picture.draw(painter, QRect(0, 0, side, side), source, scale);
        }
        int mixedColumns = 0;
        for (int x = 0; x < side; ++x) {
            const QRgb p = drawn.pixel(x, side / 2);
            const bool pure = p == qRgb(255, 0, 0) || p == qRgb(0, 0, 255);
            mixedColumns += !pure;
            for (int y = 0; y < side; ++y) // every row alike
                QCOMPARE(drawn.pixel(x, y), p);
        }
        if (ScaledPicture::isWhole(scale)) {
            QCOMPARE(mixedColumns, 0);
            QCOMPARE(drawn, source.scaled(side, side));
        } else {
            QVERIFY(mixedColumns <= 1);
        }
        QCOMPARE(drawn.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(drawn.pixel(side - 1, 0), qRgb(0, 0, 255));
    }

    // A drawing area at scale 1 shows its picture as it always has; scaled, stretched over
    // the box.
    void paintBoxFollowsTheScale()
    {
        LaidOutForm form;
        form.setScaling(Form::Scaling::FitWindow);
        auto *box = form.place(new PaintBox, 100, 10, 40, 20);
        Bitmap picture(40, 20);
        picture.canvas().brush.color = qRgb(0, 200, 0);
        picture.canvas().fillRect(Rect{20, 0, 40, 20});
        box->present(picture);
        form.show();
        form.resize(400, 200);
        QCOMPARE(box->size(), QSize(80, 40));
        const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(80, 40));
        QCOMPARE(shown.pixel(39, 20), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(40, 20), qRgb(0, 200, 0));
        QCOMPARE(shown.pixel(79, 39), qRgb(0, 200, 0));
    }
};

QTEST_MAIN(TestScaledForm)
#include "tst_scaledform.moc"
