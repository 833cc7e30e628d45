#pragma once
// A command button whose caption wraps onto further lines when it is wider than the button, as the
// old window buttons did: the layouts give buttons fixed sizes, and some captions need two lines.

#include <QPushButton>

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

    // The font the old forms used for their controls; Liberation Sans has Arial's metrics.
    static QFont FormFont();

protected:
    void paintEvent(QPaintEvent* event) override;
};
