#include "mainwindow/form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.5.5"));
    Form1 form;
    form.show();
    return app.exec();
}
