#include "ui/help/tform5.h"
#include "ui/help/helptexts.h"
#include "platform/bitmap.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/okbutton.h"
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QtMath>

TForm5 *Form5 = nullptr;

namespace
{

// The 10-pixel text of the program's other windows.
QFont windowFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    return font;
}

QFont captionFont()
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(16);
    font.setBold(true);
    font.setUnderline(true);
    return font;
}

// The reference data is laid out in character columns, so its memo needs a monospace font;
// at this size its two columns and the closing note fit the memo without a horizontal bar.
QFont referenceFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(9);
    return font;
}

Label *captionLabel(const QString &text)
{
    auto *label = new Label(text);
    label->setFont(captionFont());
    label->setColor(Green);
    return label;
}

Memo *readOnlyMemo(const QString &accessibleName)
{
    auto *memo = new Memo;
    memo->setAccessibleName(accessibleName);
    memo->setFocusPolicy(Qt::StrongFocus);
    // Keyboard users move through the read-only text as they would with the mouse.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return memo;
}

} // namespace

TForm5::TForm5()
{
    setCaption(QStringLiteral("Окно помоши/об авторе."));
    setClientSize(302, 436);
    setFrameStyle(FrameStyle::Dialog);
    centreOnScreen();
    setFont(windowFont());

    Label1 = place(captionLabel(HelpTexts::aboutCaption()), 4, 2, 91, 19);
    Memo1 = place(readOnlyMemo(QStringLiteral("About the program")), 2, 21, 165, 110);
    Image1 = place(new QLabel, 174, 16, 119, 121);
    Image1->setScaledContents(true);
    Image1->setPixmap(
        QPixmap::fromImage(readPicture(QStringLiteral(":/pictures/portrait.png"), "PNG")));
    Image1->setAccessibleName(QStringLiteral("Portrait"));
    Label2 = place(captionLabel(HelpTexts::helpCaption()), 4, 130, 78, 19);
    Memo2 = place(readOnlyMemo(QStringLiteral("Help")), 2, 150, 298, 124);
    Label3 = place(captionLabel(HelpTexts::referenceCaption()), 5, 272, 270, 19);
    Memo3 = place(readOnlyMemo(QStringLiteral("Properties of the solar system's planets")), 2, 293,
                  298, 111);
    Memo3->setFont(referenceFont());
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    BitBtn1 = place(new OkButton, 88, 410, 137, 24);
    BitBtn1->onClick = [this] { setModalResult(OkResult); };

    Memo1->setLines(HelpTexts::aboutLines(Memo1->fontMetrics(), textWidth(Memo1)));
    Memo2->setLines(HelpTexts::helpLines(Memo2->fontMetrics(), textWidth(Memo2)));
    Memo3->setLines(HelpTexts::referenceLines(Memo3->fontMetrics(), textWidth(Memo3)));

    setTabOrder(Memo1, Memo2);
    setTabOrder(Memo2, Memo3);
    setTabOrder(Memo3, BitBtn1);
}

TForm5::~TForm5()
{
    if (Form5 == this)
        Form5 = nullptr;
}

int TForm5::textWidth(const Memo *memo)
{
    const int scrollBar =
        memo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo->verticalScrollBar());
    // The layout keeps one more pixel free for the text cursor.
    return memo->width() - 2 * memo->frameWidth() - scrollBar -
           2 * qCeil(memo->document()->documentMargin()) - 1;
}
