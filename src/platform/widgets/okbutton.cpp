/*
 * Passes Qt's clicked signal to a guarded callback, which may be left unset.
 */
#include "platform/widgets/okbutton.h"
#include "platform/widgets/application.h"
#include <QCoreApplication>
#include <QStyle>

OkButton::OkButton(QWidget *parent) : QPushButton(parent)
{
    setText(QCoreApplication::translate("Dialogs", "OK"));
    connect(this, &QPushButton::clicked, this, [this] {
        Application::guard([this] {
            if (onClick)
                onClick();
        });
    });
}

void OkButton::showEvent(QShowEvent *event)
{
    // An icon that is already set stays, so showing the button again looks nothing up.
    if (icon().isNull())
        setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    QPushButton::showEvent(event);
}
