#pragma once

// The clock field as the main window makes it, for the tests that compare a readout with the
// read-only Edit it replaces.
#include "platform/widgets/edit.h"
#include <QFont>
#include <QRgb>

// The clock's font: a narrow sans at `pixels` (9 on a form at its own size), scaled as a form
// scales its fonts.
inline QFont clockFont(int pixels)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A borderless read-only Edit in the field's colours and font, its text from the left edge.
inline void makeReadOnlyField(Edit &edit, QRgb background, QRgb text, const QFont &font)
{
    edit.setBorderless(true);
    edit.setReadOnly(true);
    edit.setColors(background, text);
    edit.setFont(font);
    edit.setTextMargins(0, 0, 0, 0);
    edit.setContentsMargins(0, 0, 0, 0);
}
