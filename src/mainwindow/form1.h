#pragma once

#include <QMainWindow>

// The main window. Its controls, menus and start-up come with the main window's own work.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
};
