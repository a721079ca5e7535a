#pragma once

#include <QPushButton>
#include <functional>

// The standard "OK" push button with its icon; its click handler runs through the guard.
class OkButton : public QPushButton
{
    Q_OBJECT
public:
    explicit OkButton(QWidget *parent = nullptr);
    std::function<void()> onClick;

protected:
    // The style's icon is looked up the first time the button shows: finding it reads the
    // icon theme, which start-up, with every window still hidden, can do without.
    void showEvent(QShowEvent *event) override;
};
