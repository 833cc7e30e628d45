/*
 * Builds the About box, fills it on loading, and sets the texts it shares with the credits window.
 * The constructor lays out the controls with their design texts; Load then ties the box to the
 * main window and puts in the current language, the version and the links. SetTextsAbout serves
 * both windows from one table and reaches them through the registry, so loading this box brings in
 * the credits window too. The main window is looked up anew at each use, since it may not be
 * loaded.
 */
#include "mainwindow/frm_about.h"

#include "languages/about_texts.h"
#include "languages/window_texts.h"
#include "mainwindow/form1.h"
#include "mainwindow/frm_thanks.h"
#include "mainwindow/functions.h"
#include "mainwindow/hyperlink.h"
#include "platform/grid_keys.h"
#include "platform/program_info.h"
#include "platform/twips.h"
#include "platform/window_order.h"
#include "platform/window_place.h"
#include "platform/window_registry.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// Null when the main window is not loaded, so Load and picIcon_KeyDown test the result before they
// use it.
Form1* MainWindow() { return WindowRegistry::Instance().ifLoaded<Form1>(); }

} // namespace

QString AboutLinks::MailTarget()
{
    // A blank may not stand in a URL, so each one in the title is escaped: a title "My Tool" ends
    // the target with "?subject=My%20Tool".
    return QStringLiteral("mailto:") + QString::fromUtf16(MailAddress) + QStringLiteral("?subject=")
           + ProgramInfo::Title().replace(QLatin1Char(' '), QLatin1String("%20"));
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Must be set before the design texts are applied below, as the caption's row is recognised by
    // comparing its name with objectName().
    setObjectName(QStringLiteral("frmAbout"));
    // Positions and sizes are in twips, 1440 to the inch: at 96 dpi 15 twips make a pixel, so the
    // box is 325 by 168 pixels.
    setFixedSize(Twips::TwipsToPixelsX(4875, this), Twips::TwipsToPixelsY(2520, this));

    picIcon = new QLabel(this);
    lblTitle = new QLabel(this);
    lblVersion = new QLabel(this);
    hyper_homepage = new LinkBox(this);
    Line1 = new QFrame(this);
    lblDisclaimer = new QLabel(this);
    hyper_mail = new LinkBox(this);
    cb_thanks = new QPushButton(this);
    cmdOK = new QPushButton(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    hyper_homepage->setObjectName(QStringLiteral("hyper_homepage"));
    Line1->setObjectName(QStringLiteral("Line1"));
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    hyper_mail->setObjectName(QStringLiteral("hyper_mail"));
    cb_thanks->setObjectName(QStringLiteral("cb_thanks"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));

    Twips::Move(picIcon, 240, 240, 540, 540);
    Twips::Move(lblTitle, 1050, 240, 3885, 480);
    Twips::Move(lblVersion, 1050, 780, 3885, 225);
    Twips::Move(hyper_homepage, 1050, 1080, 3135, 285);
    Twips::Move(Line1, 105, 1590, 4575, 45);
    Twips::Move(lblDisclaimer, 240, 1785, 2295, 225);
    Twips::Move(hyper_mail, 240, 2040, 2415, 285);
    Twips::Move(cb_thanks, 3480, 1680, 1260, 345);
    Twips::Move(cmdOK, 3480, 2160, 1260, 345);

    const QIcon icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                           : QApplication::windowIcon();
    // Relies on the size Twips::Move has just given the label: 540 twips are 36 pixels at 96 dpi.
    picIcon->setPixmap(icon.pixmap(picIcon->size()));
    // The hidden switch listens on the icon, which takes the focus by click and by Tab.
    picIcon->setFocusPolicy(Qt::StrongFocus);
    picIcon->installEventFilter(this);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    cmdOK->setText(QStringLiteral("OK"));
    // With autoDefault off, a focused cb_thanks does not take over as the default button, so Enter
    // still means OK.
    cb_thanks->setAutoDefault(false);
    cmdOK->setAutoDefault(false);
    cmdOK->setDefault(true);
    // The caption's row holds only the words before the program's title, which is appended here;
    // the other rows go to the general setter.
    Languages::ApplyDesignTexts(Languages::AboutTexts(), [this](const QString& name, const QString& text) {
        if (name == objectName()) {
            setWindowTitle(text + ProgramInfo::Title());
            return true;
        }
        return Languages::WindowTextSetter(*this)(name, text);
    });

    connect(cb_thanks, &QPushButton::clicked, this, [this] { cb_thanks_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmAbout::Load()
{
    WindowOrder::SetTopmost(this, true);
    if (Form1* main = MainWindow(); main && parentWidget() != main)
        setParent(main, windowFlags());
    PlaceOverMainWindow(this);
    SetTextsAbout(Languages::CurrentLanguageIndex());
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(ProgramInfo::Major)
                            .arg(ProgramInfo::Minor)
                            .arg(ProgramInfo::Revision));
    lblTitle->setText(ProgramInfo::Title());
    const QString homePage = QString::fromUtf16(AboutLinks::HomePage);
    // The home page shows the same string that it opens, while the mail link below shows the bare
    // address but opens the longer "mailto:" target with its subject.
    basHyperlink::MakeHyperlink(*hyper_homepage, homePage, homePage, this);
    basHyperlink::StyleHyperlink(*hyper_homepage);
    basHyperlink::MakeHyperlink(*hyper_mail, QString::fromUtf16(AboutLinks::MailAddress), AboutLinks::MailTarget(),
                                this);
    basHyperlink::StyleHyperlink(*hyper_mail);
}

// The credits window is loaded by get() and not yet shown; ShowOwnedBy first makes this box its
// transient parent, then shows it.
void frmAbout::cb_thanks_Click() { WindowRegistry::Instance().get<frm_thanks>().ShowOwnedBy(this); }

void frmAbout::cmdOK_Click() { close(); }

// Can only switch the hidden features on, never off; without a main window the key does nothing.
// The shift state is not used.
void frmAbout::picIcon_KeyDown(int keyCode, int)
{
    if (keyCode == Grid::Key::Ctrl)
        if (Form1* main = MainWindow())
            functions::ShowHiddenFeatures(*main, true);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only looks on: the event is still passed along afterwards, so Esc and Enter
    // pressed on the icon keep their usual effect in the dialog.
    if (watched == picIcon && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        picIcon_KeyDown(Grid::KeyCodeOf(*key), Grid::ShiftStateOf(*key));
    }
    return QDialog::eventFilter(watched, event);
}

void SetTextsAbout(int language)
{
    // Each row reaches its window through the registry, so a window not loaded yet loads first; the credits
    // window's own Load runs these texts once more, nested, and finds both windows loaded.
    Languages::ApplyTexts(Languages::AboutTexts(), language, [](const QString& name, const QString& text) {
        WindowRegistry& windows = WindowRegistry::Instance();
        // The credits window takes just its caption from this table; the rows that follow the test
        // belong to the About box.
        if (name == u"frm_thanks") {
            windows.get<frm_thanks>().setWindowTitle(text);
            return true;
        }
        frmAbout& about = windows.get<frmAbout>();
        if (name == about.objectName()) {
            about.setWindowTitle(text + ProgramInfo::Title());
            return true;
        }
        return Languages::WindowTextSetter(about)(name, text);
    });
}

void PlaceOverMainWindow(QWidget* window) { WindowPlace::PlaceOverOwner(window, MainWindow()); }
