#include "mainwindow/frm_thanks.h"

#include "languages/window_texts.h"
#include "mainwindow/form1.h"
#include "mainwindow/frm_about.h"
#include "platform/text_editor_box.h"
#include "platform/twips.h"
#include "platform/window_order.h"
#include "platform/window_registry.h"

#include <QPalette>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The people who helped: testers, translators and those who sent lists that broke the program.
constexpr const char16_t* kNames[] = {
    u"Anja Brenner",     u"Bas de Wit",       u"Carla Mendes",    u"Daniel Ortmann",  u"Eva Lindqvist",
    u"Fernando Queiroz", u"Gerrit Hoekstra",  u"Hanna Vogt",      u"Ines Saraiva",    u"Jan Peeters",
    u"Karin Mollenhauer", u"Lucas Barbosa",   u"Marco Teixeira",  u"Nina Albers",     u"Oliver Kranz",
    u"Paula Reis",       u"Ruben Smits",      u"Sabine Hartl",    u"Tom Verhoeven",
};

} // namespace

frm_thanks::frm_thanks(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frm_thanks"));
    setFixedSize(Twips::TwipsToPixelsX(2580, this), Twips::TwipsToPixelsY(3885, this));
    text_thanks = new TextEditorBox(this);
    text_thanks->setObjectName(QStringLiteral("text_thanks"));
    text_thanks->setFont(font());
    text_thanks->setText(Names());
    // The list is longer than the fixed window: a disabled box would not scroll, so the box stays enabled
    // for its scroll bar and the wheel, and is made to look and act disabled (greyed, neither editable nor
    // selectable). The names fit its width.
    text_thanks->setReadOnly(true);
    text_thanks->setTextInteractionFlags(Qt::NoTextInteraction);
    text_thanks->setFocusPolicy(Qt::NoFocus);
    text_thanks->setContextMenuPolicy(Qt::NoContextMenu);
    text_thanks->viewport()->setCursor(Qt::ArrowCursor);
    text_thanks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_thanks->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette greyed = text_thanks->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base}) {
        greyed.setColor(QPalette::Active, role, greyed.color(QPalette::Disabled, role));
        greyed.setColor(QPalette::Inactive, role, greyed.color(QPalette::Disabled, role));
    }
    text_thanks->setPalette(greyed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_thanks);
    setWindowTitle(QStringLiteral("Special Thanks to"));
}

QString frm_thanks::Names()
{
    QString names;
    for (const char16_t* name : kNames)
        names += QString::fromUtf16(name) + QStringLiteral("\r\n");
    return names;
}

void frm_thanks::Load()
{
    WindowOrder::SetTopmost(this, true);
    PlaceOverMainWindow(this);
    SetTextsAbout(Languages::CurrentLanguageIndex());
    // Without a Qt parent it would outlive the main window; it goes with it, as the program's end took it.
    if (Form1* main = WindowRegistry::Instance().ifLoaded<Form1>())
        connect(main, &QObject::destroyed, this, &QWidget::close);
}

void frm_thanks::ShowOwnedBy(QWidget* owner)
{
    create();
    if (owner && owner->windowHandle() && windowHandle())
        windowHandle()->setTransientParent(owner->windowHandle());
    WindowRegistry::Instance().show<frm_thanks>();
}
