#include "platform/widgets/okbutton.h"
#include "platform/widgets/application.h"
#include <QStyle>

OkButton::OkButton(QWidget *parent) : QPushButton(parent)
{
    setText(QStringLiteral("OK"));
    setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(this, &QPushButton::clicked, this, [this] {
        Application::guard([this] {
            if (onClick)
                onClick();
        });
    });
}
