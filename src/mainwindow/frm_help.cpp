/*
 * Shows the help file that belongs to the interface language in a read-only, monospaced box. Load
 * asks HelpFileOf for the relative path, reads the file from the program folder and puts a short
 * message in its place when there is no text. The window has no owner, so Load also links its
 * closing to the end of the main window.
 */
#include "mainwindow/frm_help.h"

#include "languages/language.h"
#include "mainwindow/form1.h"
#include "platform/menu_item.h"
#include "platform/program_info.h"
#include "platform/text_editor_box.h"
#include "platform/text_files.h"
#include "platform/twips.h"
#include "platform/window_order.h"
#include "platform/window_place.h"
#include "platform/window_registry.h"

#include <QDir>
#include <QFont>
#include <QVBoxLayout>

frm_help::frm_help(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frm_help"));
    resize(Twips::TwipsToPixelsX(9000, this), Twips::TwipsToPixelsY(4410, this));
    text_help = new TextEditorBox(this);
    text_help->setObjectName(QStringLiteral("text_help"));
    text_help->setReadOnly(true);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSizeF(9.75);
    text_help->setFont(courier);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_help);
}

QString frm_help::HelpFileOf(const QString& language)
{
    using namespace Languages;
    // Both Portuguese variants share one file. A language that matches no case gives an empty
    // path, which Load takes as "no file" and does not try to read.
    switch (IndexOfLanguage(language)) {
    case LangEnglish:
        return QStringLiteral("help/help_eng.txt");
    case LangGerman:
        return QStringLiteral("help/help_deu.txt");
    case LangDutch:
        return QStringLiteral("help/help_dut.txt");
    case LangPortuguese:
    case LangBrazilPortuguese:
        return QStringLiteral("help/help_por.txt");
    default:
        return {};
    }
}

void frm_help::Load()
{
    WindowOrder::SetTopmost(this, true);
    Form1* main = WindowRegistry::Instance().ifLoaded<Form1>();
    // The "&" marks the menu's access key and would show up in a title: "&Help" becomes "Help".
    if (main)
        setWindowTitle(main->menu_help->caption().remove(QLatin1Char('&')));
    const QString file = HelpFileOf(Languages::Language);
    QString text;
    if (!file.isEmpty())
        text = TextFiles::ReadTextFile(QDir(ProgramInfo::ProgramFolder()).filePath(file));
    // One test covers both a language without a file and a file with nothing in it.
    text_help->setText(text.isEmpty() ? QStringLiteral("Help file not available") : text);
    WindowPlace::CentreOnScreen(this);
    // It has no owner, yet it goes with the main window, as the program's end took it.
    if (main)
        connect(main, &QObject::destroyed, this, &QWidget::close);
}
